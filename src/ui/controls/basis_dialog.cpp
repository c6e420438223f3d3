#include "ui/controls/basis_dialog.h"

#include "ui/looks/application_look.h"

namespace morvek::ui {

CBasisDialog::CBasisDialog(QWidget* parent) : QDialog(parent) {
    OnInitDialog();
}

CBasisDialog::~CBasisDialog() = default;

// Runs in the constructor, so the derived dialogs' constructors build on it and may give
// single controls colours of their own. The look's colour is the one current at creation;
// the frame recolours the dialogs it keeps through SetBackgroundColour.
void CBasisDialog::OnInitDialog() {
    // Labels, check boxes, group boxes and sliders draw no background of their own and so
    // show the dialog's Window colour; edits fill with Base. Lists also fill with Base, which
    // is white in every look, or keep a palette their dialog gives them.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    SetBackgroundColour(StyleBackgroundColour(), false);
}

void CBasisDialog::SetBackgroundColour(quint32 colourRef, bool repaint) {
    backgroundColour = colourRef;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColourFromRef(colourRef));
    setPalette(colours);
    if (repaint && isVisible()) {
        QWidget::repaint();
    }
}

quint32 CBasisDialog::BackgroundColour() const {
    return backgroundColour;
}

} // namespace morvek::ui
