#pragma once

#include "ui/looks/colour_ref.h"
#include "ui/looks/look_table.h"

namespace morvek::ui {

// Gives the application the Qt style and palette of look `id` and remembers it as the current
// look. Without a QApplication only the look is remembered.
void ApplyApplicationLook(int id);
// The look applied last; kDefaultLook before any.
int CurrentLook();
// The bar face colour of CurrentLook() (0x00BBGGRR).
quint32 StyleBackgroundColour();

} // namespace morvek::ui
