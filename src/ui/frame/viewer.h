#pragma once

namespace morvek::app {
class CMorvekApp;
class CMorvekDoc;
} // namespace morvek::app

namespace morvek::ui {

class CMainFrame;

// The window steps of the start-up, once the command line was parsed: the document opens the
// start file (or starts empty), the window is shown, the active area is announced again and
// files may be dropped. False when the start file cannot be opened.
bool OpenAndShow(app::CMorvekApp& app, CMainFrame& frame, app::CMorvekDoc& document);

// The viewer from start to end: the application object, the main window with the document,
// the start file of the command line, the event loop and the removal of the generated pages.
// Returns the process's exit code.
int RunViewer(int argc, char** argv);

} // namespace morvek::ui
