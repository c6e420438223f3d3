#pragma once

#include <QFontMetrics>
#include <QRect>

namespace morvek::ui {

// Dialog templates are measured in dialog units, which scale with the dialog's font: a unit
// is a quarter of the font's average character width across and an eighth of its height down.
QSize DialogUnits(const QFontMetrics& metrics, int width, int height);
QRect DialogUnitRect(const QFontMetrics& metrics, int x, int y, int width, int height);

} // namespace morvek::ui
