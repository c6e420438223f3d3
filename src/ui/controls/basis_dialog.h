#pragma once

#include <QDialog>

namespace morvek::ui {

// The base of the program's dialogs: the dialog and its labels, group boxes, check boxes,
// radio buttons, buttons and sliders stand on the look's face colour, edit fields on white;
// lists keep their own colours. Child controls show their toolTip texts.
class CBasisDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CBasisDialog)

public:
    explicit CBasisDialog(QWidget* parent = nullptr);
    ~CBasisDialog() override;

    // The dialog's background (0x00BBGGRR); `repaint` repaints it at once instead of with the
    // next update.
    void SetBackgroundColour(quint32 colourRef, bool repaint);
    quint32 BackgroundColour() const;

private:
    void OnInitDialog();

    quint32 backgroundColour = 0;
};

} // namespace morvek::ui
