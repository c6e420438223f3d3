#pragma once

#include <QByteArray>
#include <QStringView>

namespace morvek::ui {

// The view's own scheme for local files: generated pages must be served as UTF-16LE, which
// Chromium does not detect in a file:// page without byte-order mark.
inline constexpr QByteArrayView kLocalScheme = "morvek";
// The viewer's HTML resources (the short tag description and its style sheet).
inline constexpr QByteArrayView kResourceScheme = "res";
// Link-action schemes: registered so that their navigations reach the dispatcher.
inline constexpr QByteArrayView kProgramScheme = "prog";
inline constexpr QByteArrayView kAppScheme = "app";

// A Windows path in a page ("C:\docs\x.pdf") reaches the browser as an address whose scheme
// is the drive letter; the letters "a" to "z" are registered as local schemes, so that such
// links reach the dispatcher and such images and style sheets load from the mapped drive.
bool IsDriveScheme(QStringView scheme);
QByteArray DriveScheme(char letter);

// Registers the schemes above with the browser engine; must run before QApplication exists.
void RegisterUrlSchemes();

} // namespace morvek::ui
