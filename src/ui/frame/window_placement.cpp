#include "ui/frame/window_placement.h"

#include "platform/host.h"

#include <QWidget>

namespace morvek::ui {

// Qt's geometry record holds the normal geometry besides the maximised state, so a window
// closed maximised gets its earlier size back when the user restores it.
void StoreWindowPlacement(const QWidget& window) {
    platform::CurrentHost().settings->SetValue(QStringLiteral("Frame"), QStringLiteral("Fenster"),
                                               window.saveGeometry());
}

// restoreGeometry rejects records it cannot read and moves a window that would lie outside
// the screens' available area back into it.
void RestoreWindowPlacement(QWidget& window) {
    const QVariant stored =
        platform::CurrentHost().settings->Value(QStringLiteral("Frame"), QStringLiteral("Fenster"));
    if (stored.isValid()) {
        window.restoreGeometry(stored.toByteArray());
    }
}

} // namespace morvek::ui
