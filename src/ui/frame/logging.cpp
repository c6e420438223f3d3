/*
 * Defines the logging category lcFrame, named morvek.ui.frame, for the frame's code.
 */
#include "ui/frame/logging.h"

namespace morvek::ui {

Q_LOGGING_CATEGORY(lcFrame, "morvek.ui.frame")

} // namespace morvek::ui
