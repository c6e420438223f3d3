/*
 * Unpacks 0x00BBGGRR: for example, 0x006A240A gives red 0x0A, green 0x24 and blue 0x6A.
 */
#include "ui/looks/colour_ref.h"

namespace morvek::ui {

QColor ColourFromRef(quint32 colourRef) {
    return QColor(static_cast<int>(colourRef & 0xFF), static_cast<int>((colourRef >> 8) & 0xFF),
                  static_cast<int>((colourRef >> 16) & 0xFF));
}

} // namespace morvek::ui
