#include "platform/portal_file.h"

#include "platform/path_mapping.h"
#include "platform/portal_path.h"

namespace morvek::platform {

PortalFile MapPortalFile(const QString& portalPath) {
    return {portalPath, FolderOfPath(portalPath), HostPath(portalPath)};
}

} // namespace morvek::platform
