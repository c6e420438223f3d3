#pragma once

#include <QLoggingCategory>

// Developer diagnostics of this library, apart from the system's log: turn them on with
// QT_LOGGING_RULES="morvek.update.debug=true".
namespace morvek::update {

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

} // namespace morvek::update
