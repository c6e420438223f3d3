#pragma once

#include <QString>

namespace morvek::update {

// The name the updater is written under.
inline constexpr QStringView kUpdaterFileName = u"Trenvik.exe";

// Whether `path` may be deleted on an updater's request: request 2 reaches the viewer from any
// process of the user, so only an updater file in the temporary folder itself or in a work
// folder directly below it (a name of digits, no symbolic link) qualifies.
bool IsUpdaterWorkFile(const QString& path, const QString& tempFolder);

// Deletes the file, trying 100 times 100 ms apart, then removes its folder when it is empty
// and not the temporary folder. Blocks: meant for a worker thread.
void DeleteUpdaterFile(const QString& path, const QString& tempFolder);

// Removes `folder` when it is empty and not the temporary folder (names compared without
// trailing separators, ASCII letter case aside).
void RemoveWorkFolder(const QString& folder, const QString& tempFolder);

} // namespace morvek::update
