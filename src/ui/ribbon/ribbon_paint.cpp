/*
 * Drawing helpers for the ribbon. Every colour comes from the palette passed in, blended by Mix.
 * Each painter-using helper saves the painter's state and restores it afterwards, so callers keep
 * their pen, brush and render hints. Rectangles are inset by half a pixel so that 1-pixel
 * antialiased outlines fall on pixel centres inside the given area.
 */
#include "ui/ribbon/ribbon_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace morvek::ui {

// Blends each channel linearly: share 0 gives a, share 1 gives b. For example, black and white at
// 0.25 give a grey of 0.25. The result is opaque, because alpha is not carried over.
QColor Mix(const QColor& a, const QColor& b, qreal share) {
    const qreal keep = 1.0 - share;
    return QColor::fromRgbF(static_cast<float>(a.redF() * keep + b.redF() * share),
                            static_cast<float>(a.greenF() * keep + b.greenF() * share),
                            static_cast<float>(a.blueF() * keep + b.blueF() * share));
}

QColor FrameColour(const QPalette& palette) {
    // A border 55% of the way from the window colour toward the dark colour.
    return Mix(palette.color(QPalette::Window), palette.color(QPalette::Dark), 0.55);
}

void PaintHotBackground(QPainter& painter, const QRectF& rect, const QPalette& palette,
                        HotState state) {
    if (state == HotState::Normal) {
        return;
    }
    const QColor base = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    // Any state that is neither Hover nor Checked (that is, Pressed) takes the strongest tint.
    const qreal strength = state == HotState::Hover     ? 0.22
                           : state == HotState::Checked ? 0.38
                                                        : 0.5;
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    // The middle of the gradient is the strongest stop. For Hover (0.22) the stops are 0.132 at
    // the top, 0.22 at 45% and 0.165 at the bottom; the border is at 0.52.
    fill.setColorAt(0.0, Mix(base, highlight, strength * 0.6));
    fill.setColorAt(0.45, Mix(base, highlight, strength));
    fill.setColorAt(1.0, Mix(base, highlight, strength * 0.75));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Mix(base, highlight, 0.3 + strength));
    painter.setBrush(fill);
    // The half-pixel inset centres the 1-pixel pen on pixel boundaries, so the outline is crisp
    // and stays inside rect.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

void PaintCategoryBackground(QPainter& painter, const QRectF& rect, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor light = palette.color(QPalette::Light);
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    // The fill is lighter at the top and fades to the plain window colour at the bottom edge.
    fill.setColorAt(0.0, Mix(window, light, 0.7));
    fill.setColorAt(0.75, Mix(window, light, 0.35));
    fill.setColorAt(1.0, window);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(FrameColour(palette));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

void PaintPanelFrame(QPainter& painter, const QRectF& rect, qreal labelHeight,
                     const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor light = palette.color(QPalette::Light);
    const QRectF outline = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(outline, 3, 3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(rect.topLeft(), rect.bottomLeft());
    body.setColorAt(0.0, Mix(window, light, 0.55));
    body.setColorAt(1.0, Mix(window, light, 0.25));
    painter.fillPath(shape, body);
    QPainterPath label;
    // The label strip is the bottom labelHeight pixels; with a height of 0 it is empty and only
    // the body is drawn.
    label.addRect(QRectF(rect.left(), rect.bottom() - labelHeight, rect.width(), labelHeight));
    // Intersecting the strip with the rounded shape keeps the strip's bottom corners rounded like
    // the frame.
    painter.fillPath(shape.intersected(label), Mix(window, palette.color(QPalette::Mid), 0.35));
    painter.setPen(Mix(window, palette.color(QPalette::Dark), 0.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& colour) {
    const QPointF centre = rect.center();
    // A triangle 6 pixels wide and 3 high, with its point downward, around the rect's centre.
    const QPolygonF arrow{{centre.x() - 3, centre.y() - 1.5},
                          {centre.x() + 3, centre.y() - 1.5},
                          {centre.x(), centre.y() + 1.5}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
    painter.restore();
}

} // namespace morvek::ui
