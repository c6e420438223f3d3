#include "app/start_location.h"

#include "base/ascii.h"
#include "platform/host.h"
#include "platform/path_mapping.h"
#include "platform/portal_path.h"

namespace morvek::app {
namespace {

QString DriveTypeName(platform::DriveType type) {
    switch (type) {
    case platform::DriveType::Removable:
        return QStringLiteral("REMOVABLE");
    case platform::DriveType::CdRom:
        return QStringLiteral("CDROM");
    case platform::DriveType::RamDisk:
        return QStringLiteral("RAMDISK");
    case platform::DriveType::Other:
        break;
    }
    return {};
}

// The type of the medium that holds a start drive. A drive letter as a folder: "X:" names
// the drive's root, not its current folder.
QString DriveTypeNameOf(const QList<platform::MountEntry>& mounts, const QString& startDrive) {
    const bool bareDrive = startDrive.size() == 2 && startDrive[1] == u':';
    const QString hostPath = platform::HostPath(bareDrive ? startDrive + u'\\' : startDrive);
    const platform::MountEntry* mount =
        hostPath.isEmpty() ? nullptr : platform::FindMount(mounts, hostPath);
    return mount ? DriveTypeName(platform::DriveTypeOf(*mount)) : QString();
}

} // namespace

CStartLocation GetStartLocation(const QString& folder) {
    const platform::CPathParts parts = platform::SplitPath(folder);
    const QList<platform::MountEntry> mounts = platform::CurrentHost().mounts->Mounts();
    const bool unc = folder.startsWith(QStringLiteral("\\\\"));
    CStartLocation location;
    if (!parts.drive.isEmpty()) {
        location.startDrive = parts.drive;
        location.serverName = parts.serverName;
        location.driveMapping = parts.driveMapping;
    } else if (unc) {
        location.startDrive = platform::WithoutTrailingSeparators(parts.folder);
        location.serverName = parts.serverName;
    } else {
        // A path of this host: the mount that holds it stands for the drive.
        const QString hostPath = platform::HostPath(folder);
        const platform::MountEntry* mount =
            platform::FindMount(mounts, hostPath.isEmpty() ? QStringLiteral(".") : hostPath);
        if (mount) {
            location.startDrive = mount->mountPoint;
            location.driveMapping = platform::NetworkSourceAsUnc(*mount);
            location.serverName = platform::ServerOfUnc(location.driveMapping);
        }
    }
    location.serverName = base::ToUpperAscii(location.serverName);
    if (location.serverName.isEmpty()) {
        location.serverName = location.startDrive;
    }
    // A UNC start is a network start, whatever local folder the share is mirrored to.
    if (!unc) {
        location.driveTypeName = DriveTypeNameOf(mounts, location.startDrive);
    }
    return location;
}

} // namespace morvek::app
