#include "ui/frame/window_placement.h"

#include "platform/program_settings.h"

#include <QWidget>

namespace morvek::ui {

// Qt's geometry record holds the normal geometry besides the maximised state, so a window
// closed maximised gets its earlier size back when the user restores it.
void StoreWindowPlacement(const QWidget& window) {
    platform::settings::Write(platform::settings::kWindowPlacement, window.saveGeometry());
}

// restoreGeometry rejects records it cannot read and moves a window that would lie outside
// the screens' available area back into it.
void RestoreWindowPlacement(QWidget& window) {
    const QByteArray stored = platform::settings::Read(platform::settings::kWindowPlacement);
    if (!stored.isEmpty()) {
        window.restoreGeometry(stored);
    }
}

} // namespace morvek::ui
