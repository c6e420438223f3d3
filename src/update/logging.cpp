#include "update/logging.h"

namespace morvek::update {

// Defines the category that the update code's qCDebug and qCWarning calls use.
Q_LOGGING_CATEGORY(lcUpdate, "morvek.update")

} // namespace morvek::update
