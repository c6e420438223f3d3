/*
 * Builds a PortalFile from a portal path and gives it an identity that every spelling of the same
 * host file shares. The canonical path comes first, then the absolute path for a host file that
 * does not exist.
 */
#include "platform/portal_file.h"

#include "platform/path_mapping.h"
#include "platform/portal_path.h"

#include <QFileInfo>

namespace morvek::platform {

PortalFile MapPortalFile(const QString& portalPath) {
    return {portalPath, FolderOfPath(portalPath), HostPath(portalPath)};
}

QString FileIdentity(const PortalFile& file) {
    if (file.host.isEmpty()) {
        return file.path;
    }
    const QFileInfo info(file.host);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace morvek::platform
