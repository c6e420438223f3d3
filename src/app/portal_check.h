#pragma once

#include <QString>

namespace morvek::config {
struct CPortal;
}

namespace morvek::app {

class CheckReport;

// Reads the whole portal of an opened start file the way the search cache does (start file,
// global files, every area's tree file, every item's page file and the pages their links
// reach; conditions not evaluated, so that every branch is read) with the portal's variables,
// and reports into `report` what a user would meet broken: files that cannot be read, paths
// that name no file, tree items that cannot be placed, icons that do not exist, incomplete
// database references; and as warnings variables that expand to nothing, rights that nothing
// defines, items without text, addresses not checked and page files that nothing reaches.
// Converts and writes nothing.
void CheckPortal(const config::CPortal& portal, const QString& startFile, CheckReport& report);

} // namespace morvek::app
