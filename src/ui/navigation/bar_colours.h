#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRect>

namespace morvek::ui {

// The colours of the area bar are mixed from the current palette, so that a change of the
// application look recolours it without any colours of its own.
QColor MixColours(const QColor& from, const QColor& to, qreal amount);
// A vertical gradient around base: lighter at the top, darker at the bottom.
QLinearGradient FaceGradient(const QRect& rect, const QColor& base);

} // namespace morvek::ui
