#pragma once

class QWidget;

namespace morvek::ui {

// The main window's size, position and maximised state, per user, as "Fenster" in section
// "Frame".
void StoreWindowPlacement(const QWidget& window);

// Gives the window the placement stored last. A window stored where no screen is now comes back
// onto a visible one; without a readable stored placement the window stays as it is.
void RestoreWindowPlacement(QWidget& window);

} // namespace morvek::ui
