#pragma once

#include <QString>

namespace morvek::updater {

// Whether the updater may replace the program file: the user owns it and may write it and its
// folder. Otherwise it belongs to the system's package manager.
bool IsReplaceable(const QString& programPath);

struct InstallResult {
    qint64 processId = 0; // the viewer started again; 0 when none started
    QString error;        // German; empty when the new program runs
};

// Writes the new program beside the old one and renames it over it, so that the program file
// is always whole. The old file is kept until the new one has started, and put back (and
// started instead) if it does not.
InstallResult InstallAndRestart(const QString& programPath, const QString& newProgram,
                                const QString& restartCommandLine);

} // namespace morvek::updater
