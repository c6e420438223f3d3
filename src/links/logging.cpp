/*
 * Defines the links library's logging category under the name "morvek.links".
 */
#include "links/logging.h"

namespace morvek::links {

Q_LOGGING_CATEGORY(lcLinks, "morvek.links")

} // namespace morvek::links
