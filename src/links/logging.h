#pragma once

#include <QLoggingCategory>

// Developer diagnostics of this library, apart from the system's log: turn them on with
// QT_LOGGING_RULES="morvek.links.debug=true".
namespace morvek::links {

Q_DECLARE_LOGGING_CATEGORY(lcLinks)

} // namespace morvek::links
