#include "ui/frame/keyboard_system_info.h"

#include <QGuiApplication>

namespace morvek::ui {

// Asks the window system for the keys held now, not for the last input event's state.
bool KeyboardSystemInfo::ShiftKeyDown() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

} // namespace morvek::ui
