#pragma once

#include "support/tool_run.h"

#include <QStringList>

namespace morvek::database::test {

// Runs the real morvek-query program in the German locale.
morvek::test::ToolRun RunMorvekQuery(const QStringList& arguments);

} // namespace morvek::database::test
