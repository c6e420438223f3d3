#pragma once

#include <QString>

namespace morvek::app {

// The program's version as "major,minor,build,revision", e.g. "1,0,0,0".
QString ProgramVersionText();

} // namespace morvek::app
