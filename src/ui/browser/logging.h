#pragma once

#include <QLoggingCategory>

// Developer diagnostics of this library, apart from the system's log: turn them on with
// QT_LOGGING_RULES="morvek.ui.browser.debug=true".
namespace morvek::ui {

Q_DECLARE_LOGGING_CATEGORY(lcBrowser)

} // namespace morvek::ui
