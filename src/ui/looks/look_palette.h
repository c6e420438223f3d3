#pragma once

#include <QPalette>

namespace morvek::ui {

// The application palette of look `id`: windows, bars and labels in the face colour, white
// bases for edits, lists and pages, and a highlight that reads well on both.
QPalette LookPalette(int id);

} // namespace morvek::ui
