#pragma once

#include <QStringList>

namespace morvek::platform {

// The arguments of a program with every one that is a portal path of an existing file or
// folder ("P:\Dokumente\a.txt", "/srv/portal\Dokumente") replaced by its host path; the
// program cannot read the portal's backslashes and drive letters. Others stay as written.
QStringList HostArguments(const QStringList& arguments);

} // namespace morvek::platform
