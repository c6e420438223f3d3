/*
 * Builds the "Icon Anzeige" dialog from a fixed template given in dialog units, which are turned
 * into pixels with the dialog's font. It shows a description, two group boxes, four icon strips
 * and a button row with colour, frames and close. The constructor places every control, loads each
 * strip's picture at its scale, starts with frames shown and spreads out the button row. It then
 * sizes the dialog so the description fits on its lines. On every resize only the horizontal
 * extent of the description, groups and strips changes. The colour button goes through a
 * replaceable chooser function and applies the chosen colour to all four strips.
 */
#include "ui/dialogs/dlg_show_icon.h"

#include "ui/controls/my_titel.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/show_toolbar_ctrl.h"
#include "ui/icons/icon_strip.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QPushButton>

namespace morvek::ui {
namespace {

constexpr int kMargin = 8;
// Strips stand this much further in than the group boxes around them.
constexpr int kStripIndent = 8;

// Where a control of template 322 stands, in dialog units.
struct TemplateRect {
    int x;
    int y;
    int width;
    int height;
};

// Only the width and height of this rectangle are used, as the dialog's size.
constexpr TemplateRect kDialog{0, 0, 355, 309};
constexpr TemplateRect kDescription{7, 6, 341, 34};
constexpr TemplateRect kAreaGroup{7, 44, 341, 123};
constexpr TemplateRect kTreeGroup{7, 174, 341, 109};
constexpr TemplateRect kColourButton{7, 288, 50, 14};
constexpr TemplateRect kFramesCheck{67, 290, 53, 10};
constexpr TemplateRect kCloseButton{129, 288, 50, 14};

// One icon strip: its control id, its template rectangle, which picture it loads, and the scale
// passed to LoadStrip (1 for normal size, 2 for double).
struct StripTemplate {
    int id;
    TemplateRect rect;
    IconStrip strip;
    int scale;
};

// The order here is the order of Strips(): 1011, 1013, 1012, 1014.
constexpr std::array<StripTemplate, 4> kStrips{{
    {1011, {17, 56, 317, 42}, IconStrip::Areas, 1},
    {1013, {17, 103, 317, 57}, IconStrip::Areas, 2},
    {1012, {18, 187, 317, 37}, IconStrip::Tree, 1},
    {1014, {17, 230, 317, 46}, IconStrip::Tree, 2},
}};

template <typename Control, typename... Arguments>
Control* PlaceControl(int id, const TemplateRect& at, QWidget* dialog, Arguments&&... arguments) {
    // The extra arguments come before the dialog, so Control's constructor must take them followed
    // by the parent widget.
    auto* control = CreateControl<Control>(id, std::forward<Arguments>(arguments)..., dialog);
    control->setGeometry(DialogUnitRect(dialog->fontMetrics(), at.x, at.y, at.width, at.height));
    return control;
}

// The text a button or check box shows must fit, whatever the font.
template <typename Control>
Control* PlaceButton(int id, const TemplateRect& at, const QString& text, QWidget* dialog) {
    auto* button = PlaceControl<Control>(id, at, dialog, text);
    // Only grows the control, never shrinks it below its template size, in both width and height.
    button->resize(button->size().expandedTo(button->sizeHint()));
    return button;
}

// A wider font than the template's makes the buttons of a row run into each other; each
// keeps at least this gap to the one before it.
constexpr int kButtonGap = 6;

// Works left to right, each control measured against its already-moved predecessor, and only ever
// moves controls right. For example, a colour button ending at x 99 pushes the check box to x 106
// or further.
void KeepApart(std::initializer_list<QWidget*> row) {
    const QWidget* previous = nullptr;
    for (QWidget* control : row) {
        if (previous != nullptr) {
            control->move(qMax(control->x(), previous->geometry().right() + 1 + kButtonGap),
                          control->y());
        }
        previous = control;
    }
}

// Wide enough for every line of the description, so that it opens without wrapping.
int DescriptionWidth(const CMyTitel& description) {
    constexpr int kTextMargin = 5;
    // With flags 0, QFontMetrics::size measures text that contains "\n" line by line, so this is
    // the width of the longest line. Ten pixels of text margin and 16 of dialog margin are added.
    return description.fontMetrics().size(0, description.text()).width() + 2 * kTextMargin +
           2 * kMargin;
}

std::array<CShowToolbarCtrl*, 4> PlaceStrips(QWidget* dialog) {
    std::array<CShowToolbarCtrl*, 4> strips{};
    for (std::size_t i = 0; i < kStrips.size(); ++i) {
        const StripTemplate& strip = kStrips[i];
        // Strips are created after the group boxes, so as later sibling widgets they are painted
        // above the boxes that frame them.
        strips[i] = PlaceControl<CShowToolbarCtrl>(strip.id, strip.rect, dialog);
        strips[i]->LoadStrip(StripPicture(strip.strip), strip.scale);
    }
    return strips;
}

} // namespace

CDlgShowIcon::CDlgShowIcon(QWidget* parent)
    : CBasisDialog(parent), description(PlaceControl<CMyTitel>(1004, kDescription, this)),
      areaGroup(PlaceControl<QGroupBox>(
          1017, kAreaGroup, this,
          QStringLiteral("Mögliche Icons (Symbole) für den Outlookbereich"))),
      treeGroup(PlaceControl<QGroupBox>(
          1018, kTreeGroup, this,
          QStringLiteral("Mögliche Icons (Symbole) für den Treebereich (Baumbereich)"))),
      strips(PlaceStrips(this)),
      colourButton(PlaceButton<QPushButton>(1015, kColourButton, QStringLiteral("Farbe"), this)),
      framesCheck(PlaceButton<QCheckBox>(1016, kFramesCheck, QStringLiteral("Mit Rahmen"), this)),
      closeButton(PlaceButton<QPushButton>(2, kCloseButton, QStringLiteral("Schließen"), this)),
      chooseColour([](const QColor& initial, QWidget* owner) {
          // By default the chooser is QColorDialog::getColor, which returns an invalid colour when
          // the user cancels.
          return QColorDialog::getColor(initial, owner);
      }) {
    setObjectName(QStringLiteral("322"));
    setWindowTitle(QStringLiteral("Icon Anzeige"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    description->SetText(
        QStringLiteral("Angegeben sind die Icons (Symbole) in der normalen Größe und in der "
                       "doppelten Größe.\nDarunter stehen die entsprechenden Nummern zur "
                       "Verwendung in den XML-Dateien."));
    closeButton->setDefault(true);
    // setChecked runs before the toggled signal is connected, so no slot hears it; ApplyFrames is
    // called directly to show the frames.
    framesCheck->setChecked(true);
    ApplyFrames(true);

    connect(colourButton, &QPushButton::clicked, this, &CDlgShowIcon::ChooseColour);
    connect(framesCheck, &QCheckBox::toggled, this, &CDlgShowIcon::ApplyFrames);
    connect(closeButton, &QPushButton::clicked, this, &CDlgShowIcon::reject);

    // Runs after PlaceButton may have widened the buttons to fit their text.
    KeepApart({colourButton, framesCheck, closeButton});

    const QSize size = DialogUnits(fontMetrics(), kDialog.width, kDialog.height);
    // The minimum width ends just after the close button, so the button row is never cut off. The
    // template height becomes both the minimum height and the starting height.
    setMinimumSize(closeButton->geometry().right() + 1 + kMargin, size.height());
    resize(qMax(size.width(), DescriptionWidth(*description)), size.height());
    // Lays the controls out now, so their widths already fit the starting size before any resize
    // event arrives.
    LayOutControls();
}

CDlgShowIcon::~CDlgShowIcon() = default;

void CDlgShowIcon::SetColourChooser(ColourChooser chooser) {
    chooseColour = std::move(chooser);
}

void CDlgShowIcon::resizeEvent(QResizeEvent* event) {
    CBasisDialog::resizeEvent(event);
    LayOutControls();
}

void CDlgShowIcon::ChooseColour() {
    // The current colour of the first strip is the starting colour. All four strips always receive
    // the same colour, so that strip stands for the others.
    const QColor chosen = chooseColour(strips.front()->BackColour(), this);
    // On cancel the invalid colour leaves every strip as it was.
    if (!chosen.isValid()) {
        return;
    }
    for (CShowToolbarCtrl* strip : strips) {
        strip->SetBackColour(chosen);
    }
}

void CDlgShowIcon::ApplyFrames(bool show) {
    for (CShowToolbarCtrl* strip : strips) {
        strip->SetShowFrames(show);
    }
}

// The controls stretch across the dialog; their tops and heights, and the buttons, stay.
void CDlgShowIcon::LayOutControls() {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Tops and heights keep the values set from the template in the constructor.
    for (QWidget* control : std::initializer_list<QWidget*>{description, areaGroup, treeGroup}) {
        control->setGeometry(area.left(), control->y(), area.width(), control->height());
    }
    for (CShowToolbarCtrl* strip : strips) {
        // For a dialog 600 wide, the area starts at x 8 and is 584 wide, so each strip sits at x
        // 16 and is 568 wide.
        strip->setGeometry(area.left() + kStripIndent, strip->y(), area.width() - 2 * kStripIndent,
                           strip->height());
    }
}

} // namespace morvek::ui
