#pragma once

#include "ui/controls/basis_dialog.h"

#include <QColor>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace morvek::ui {

class CMyTitel;
class CShowToolbarCtrl;

// "Icon Anzeige": every area icon and tree icon with its number, once in its own size and
// once in double size. The strips' colour and frames can be changed while it is open; the next
// opening starts again with the look's colour and frames.
class CDlgShowIcon final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgShowIcon)

public:
    // Asks the user for a colour, starting from `initial`; an invalid colour when cancelled.
    using ColourChooser = std::function<QColor(const QColor& initial, QWidget* parent)>;

    explicit CDlgShowIcon(QWidget* parent);
    ~CDlgShowIcon() override;

    // The strips 1011, 1013 (area icons) and 1012, 1014 (tree icons), in this order.
    const std::array<CShowToolbarCtrl*, 4>& Strips() const { return strips; }
    // Replaces the platform's colour dialog behind "Farbe".
    void SetColourChooser(ColourChooser chooser);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ChooseColour();
    void ApplyFrames(bool show);
    void LayOutControls();

    CMyTitel* description;
    QGroupBox* areaGroup;
    QGroupBox* treeGroup;
    std::array<CShowToolbarCtrl*, 4> strips;
    QPushButton* colourButton;
    QCheckBox* framesCheck;
    QPushButton* closeButton;
    ColourChooser chooseColour;
};

} // namespace morvek::ui
