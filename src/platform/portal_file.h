#pragma once

#include <QString>

namespace morvek::platform {

// A file of the portal as the portal names it, with its folder and the file it is on this
// host: mapped once where the path enters the file system, then handed on with it.
struct PortalFile {
    QString path;   // as the portal writes it
    QString folder; // drive and folder of path, with trailing separator
    QString host;   // the host path; empty when path names no file on this host
};

PortalFile MapPortalFile(const QString& portalPath);

// The file behind a portal file, spelled one way however the path was written: its canonical
// host path; the portal path itself for one that names no file here.
QString FileIdentity(const PortalFile& file);

} // namespace morvek::platform
