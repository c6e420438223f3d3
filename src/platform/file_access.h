#pragma once

#include "platform/portal_file.h"

#include <QFile>
#include <QString>

namespace morvek::platform {

// Opens a host path with the open(2) flags and keeps it only when it is a regular file: the
// open itself never waits for the other end of a pipe or for a device, and the check is made
// on the opened file, never on the path before. Returns the descriptor (close-on-exec, blocking
// again), or -1 with the cause in errno: EISDIR for a folder, ENODEV for anything else that is
// no regular file, ENXIO for a pipe without reader opened for writing.
int OpenRegularFile(const QString& hostPath, int flags);

// Opens a portal file with the given mode; for reading only a regular file (see
// OpenRegularFile). Returns 0 on success, else the errno value of the cause (ENOENT for a path
// that names no file on this host).
int OpenPortalFile(const PortalFile& portalFile, QIODevice::OpenMode mode, QFile& file);
// The same for a portal path, mapped to the host here.
int OpenPortalFile(const QString& portalPath, QIODevice::OpenMode mode, QFile& file);

// The platform's German text for a file error, e.g. "%1 wurde nicht gefunden."; a cause
// without a text of its own is named by the system's description of the error.
QString FileErrorText(int errorCode, const QString& fileName);

// Shows FileErrorText through the installed message sink.
void ReportFileError(int errorCode, const QString& fileName);

} // namespace morvek::platform
