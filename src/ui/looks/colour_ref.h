#pragma once

#include <QColor>

namespace morvek::ui {

// A Windows colour value (0x00BBGGRR) as a colour.
QColor ColourFromRef(quint32 colourRef);

} // namespace morvek::ui
