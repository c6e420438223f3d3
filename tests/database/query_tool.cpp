/*
 * Starts the built morvek-query program with the given arguments under a German UTF-8 locale, so
 * its dates and numbers follow that locale.
 */
#include "query_tool.h"

namespace morvek::database::test {

morvek::test::ToolRun RunMorvekQuery(const QStringList& arguments) {
    morvek::test::ToolOptions options;
    options.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    return morvek::test::RunTool(QStringLiteral(MORVEK_QUERY_TOOL), arguments, options);
}

} // namespace morvek::database::test
