#pragma once

#include <QAbstractButton>

namespace morvek::ui {

// A small button that steps a value and repeats while held: an arrow of a spin column or a
// round "−" or "+" beside a slider. It takes no focus and lights up under the mouse.
class RibbonStepButton final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RibbonStepButton)

public:
    enum class Shape { ArrowUp, ArrowDown, Minus, Plus };

    RibbonStepButton(Shape shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintArrow(QPainter& painter) const;
    void PaintRound(QPainter& painter) const;

    Shape shape;
};

} // namespace morvek::ui
