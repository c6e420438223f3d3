/*
 * Defines the browser log category declared in the header.
 */
#include "ui/browser/logging.h"

namespace morvek::ui {

Q_LOGGING_CATEGORY(lcBrowser, "morvek.ui.browser")

} // namespace morvek::ui
