/*
 * Defines the navigation logging category used for the area bar's warnings.
 */
#include "ui/navigation/logging.h"

namespace morvek::ui {

Q_LOGGING_CATEGORY(lcNavigation, "morvek.ui.navigation")

} // namespace morvek::ui
