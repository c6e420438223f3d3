/*
 * Converts dialog units to pixels, multiplying before the integer division: an average width of 7
 * and 40 units across give 7*40/4 = 70 pixels.
 */
#include "ui/dialogs/dialog_units.h"

namespace morvek::ui {

QSize DialogUnits(const QFontMetrics& metrics, int width, int height) {
    return {metrics.averageCharWidth() * width / 4, metrics.height() * height / 8};
}

QRect DialogUnitRect(const QFontMetrics& metrics, int x, int y, int width, int height) {
    const QSize topLeft = DialogUnits(metrics, x, y);
    return {QPoint(topLeft.width(), topLeft.height()), DialogUnits(metrics, width, height)};
}

} // namespace morvek::ui
