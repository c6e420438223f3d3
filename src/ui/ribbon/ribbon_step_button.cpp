/*
 * A small button that draws one of two looks depending on its shape. Arrow shapes get a hot
 * background and a filled triangle; Minus and Plus get a tinted circle with a bar, and Plus adds a
 * cross bar. The button auto-repeats while held. Hover tracking is turned on so that underMouse
 * changes trigger a repaint.
 */
#include "ui/ribbon/ribbon_step_button.h"

#include "ui/ribbon/ribbon_paint.h"

#include <QPainter>

namespace morvek::ui {
namespace {

bool IsArrow(RibbonStepButton::Shape shape) {
    return shape == RibbonStepButton::Shape::ArrowUp || shape == RibbonStepButton::Shape::ArrowDown;
}

} // namespace

RibbonStepButton::RibbonStepButton(Shape buttonShape, QWidget* parent)
    : QAbstractButton(parent), shape(buttonShape) {
    if (IsArrow(shape)) {
        // Two stacked 13×10 arrows make a 20-pixel column, the same height as the edit box's line
        // edit.
        setFixedSize(13, 10);
    } else {
        setFixedSize(15, 15);
    }
    setFocusPolicy(Qt::NoFocus);
    // Auto-repeat emits clicked repeatedly while the button is held, so a held button keeps
    // stepping.
    setAutoRepeat(true);
    setAttribute(Qt::WA_Hover);
}

void RibbonStepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (IsArrow(shape)) {
        PaintArrow(painter);
    } else {
        PaintRound(painter);
    }
}

void RibbonStepButton::PaintArrow(QPainter& painter) const {
    const QPalette pal = palette();
    // A disabled button shows no background, and pressed takes precedence over hover.
    const HotState state = !isEnabled()   ? HotState::Normal
                           : isDown()     ? HotState::Pressed
                           : underMouse() ? HotState::Hover
                                          : HotState::Normal;
    painter.setRenderHint(QPainter::Antialiasing, false);
    PaintHotBackground(painter, rect(), pal, state);
    const QColor colour =
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QPointF c = QRectF(rect()).center();
    // The tip sets the direction. For ArrowUp, the base corners lie at c.y + 1.67 and the point at
    // c.y − 2; ArrowDown mirrors this.
    const qreal tip = shape == Shape::ArrowUp ? -2.0 : 2.0;
    painter.drawPolygon(QPolygonF{
        {c.x() - 3, c.y() - tip / 1.2}, {c.x() + 3, c.y() - tip / 1.2}, {c.x(), c.y() + tip}});
}

void RibbonStepButton::PaintRound(QPainter& painter) const {
    const QPalette pal = palette();
    const bool enabled = isEnabled();
    const QColor base = pal.color(QPalette::Button);
    const QColor accent = pal.color(QPalette::Highlight);
    const QRectF circle = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // The resting fill is halfway to the light colour. Pressed tints it 45% toward the highlight
    // and hover 20%, but only while the button is enabled.
    QColor fill = Mix(base, pal.color(QPalette::Light), 0.5);
    if (enabled && isDown()) {
        fill = Mix(base, accent, 0.45);
    } else if (enabled && underMouse()) {
        fill = Mix(base, accent, 0.2);
    }
    painter.setPen(FrameColour(pal));
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    const QColor sign =
        pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(QPen(sign, 1.6));
    const QPointF c = circle.center();
    // Every round shape gets the horizontal bar; only Plus adds the vertical one.
    painter.drawLine(QPointF(c.x() - 3, c.y()), QPointF(c.x() + 3, c.y()));
    if (shape == Shape::Plus) {
        painter.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 3));
    }
}

} // namespace morvek::ui
