#pragma once

#include "ui/ribbon/ribbon_paint.h"

#include <QToolButton>

class QMenu;

namespace morvek::ui {

// A ribbon button bound to its action: large (32-pixel image over a label of up to two
// lines), small (16-pixel image beside the label, its place kept when there is no image, so
// that the labels of a column align), image only or text only. With a drop menu it either
// opens the menu as a whole or, split, runs its action from the main part and opens the
// menu from the arrow part.
class RibbonButton final : public QToolButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonButton)

public:
    enum class Size { Large, Small, ImageOnly, TextOnly };
    enum class MenuKind { WholeButton, Split };

    RibbonButton(QAction* action, Size size, QWidget* parent);

    void SetDropMenu(QMenu* menu, MenuKind kind, Qt::AlignmentFlag side);
    void ShowDropMenu();
    // A drop arrow also without a menu, for a button that opens a popup of its own.
    void SetShowsArrow(bool shows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    HotState State() const;
    void PaintLarge(QPainter& painter) const;
    void PaintSmall(QPainter& painter) const;
    bool HasArrow() const { return dropMenu != nullptr || showsArrow; }
    QRect ArrowPart() const;
    QStringList LabelLines() const;
    QString LabelText() const;

    Size size;
    QMenu* dropMenu = nullptr;
    MenuKind menuKind = MenuKind::WholeButton;
    Qt::AlignmentFlag menuSide = Qt::AlignLeft;
    bool menuShown = false;
    bool showsArrow = false;
};

} // namespace morvek::ui
