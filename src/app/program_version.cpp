/*
 * Joins the four version numbers given by build macros with commas, for example "1,0,0,0".
 */
#include "app/program_version.h"

namespace morvek::app {

QString ProgramVersionText() {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(MORVEK_VERSION_MAJOR)
        .arg(MORVEK_VERSION_MINOR)
        .arg(MORVEK_VERSION_PATCH)
        .arg(MORVEK_VERSION_TWEAK);
}

} // namespace morvek::app
