#pragma once

#include <QColor>
#include <QPalette>
#include <QRectF>

class QPainter;

// The ribbon's drawing, derived from the current palette only, so that a change of the
// application's look reaches every element without rebuilding the ribbon.
namespace morvek::ui {

QColor Mix(const QColor& a, const QColor& b, qreal share);

enum class HotState { Normal, Hover, Pressed, Checked };

// The background of a button under the mouse, pressed or checked; nothing for Normal.
void PaintHotBackground(QPainter& painter, const QRectF& rect, const QPalette& palette,
                        HotState state);

// The rounded body of a category page and the frame of a panel inside it.
void PaintCategoryBackground(QPainter& painter, const QRectF& rect, const QPalette& palette);
void PaintPanelFrame(QPainter& painter, const QRectF& rect, qreal labelHeight,
                     const QPalette& palette);

// A small downward arrow centred in `rect`.
void PaintDropArrow(QPainter& painter, const QRectF& rect, const QColor& colour);

QColor FrameColour(const QPalette& palette);

} // namespace morvek::ui
