/*
 * Mixes and shades colours taken from the palette, for the area bar's faces.
 */
#include "ui/navigation/bar_colours.h"

namespace morvek::ui {

QColor MixColours(const QColor& from, const QColor& to, qreal amount) {
    // amount 0 gives from and 1 gives to; 0.25 takes 75 % of from and 25 % of to in each channel.
    // The result is always opaque.
    const qreal keep = 1.0 - amount;
    return QColor::fromRgbF(static_cast<float>(from.redF() * keep + to.redF() * amount),
                            static_cast<float>(from.greenF() * keep + to.greenF() * amount),
                            static_cast<float>(from.blueF() * keep + to.blueF() * amount));
}

QLinearGradient FaceGradient(const QRect& rect, const QColor& base) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // 12 % lighter at the top and 8 % darker at the bottom.
    gradient.setColorAt(0.0, base.lighter(112));
    gradient.setColorAt(1.0, base.darker(108));
    return gradient;
}

} // namespace morvek::ui
