#pragma once

#include <QString>

namespace morvek::update {

class CMyCommWndParent;

// What the viewer tells its updater about itself.
struct ViewerIdentity {
    QString programPath; // full path of the running viewer
    QString arguments;   // its command line after the program name
    QString fileVersion; // "major,minor,build,revision"
};

// Writes the updater from the resource "EXE" 372 into a fresh work folder below the temporary
// folder, starts it and sends it the update request from a worker thread. True when the
// updater process was started, also when its server is never found.
bool StartUpdater(CMyCommWndParent* commWindow, const ViewerIdentity& viewer);

} // namespace morvek::update
