/*
 * Turns a portal path into a host path. A drive letter goes through the drive's configured mount
 * point. A "\\host\share" path goes first through the SMB mounts of the mount table, then through
 * the configured share mount point. Anything else is kept. Backslashes then become slashes, and an
 * empty result means no mapping.
 */
#include "platform/path_mapping.h"

#include "base/ascii.h"
#include "platform/host.h"
#include "platform/program_settings.h"

namespace morvek::platform {
namespace {

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsSmbMount(const MountEntry& mount) {
    return mount.fsType == u"cifs" || mount.fsType == u"smb3" || mount.fsType == u"smbfs";
}

// Joins a mount point and the rest of a portal path with exactly one separator.
QString Join(QString folder, const QString& rest) {
    // A lone "/" is kept so a root mount point is not emptied. For example, "/mnt/p//" with
    // "\a.txt" gives "/mnt/p\a.txt", whose backslash HostPath turns into a slash.
    while (folder.size() > 1 && folder.endsWith(u'/')) {
        folder.chop(1);
    }
    if (rest.isEmpty()) {
        return folder;
    }
    if (!IsSeparator(rest[0]) && !folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder + rest;
}

QString MapDrive(const QString& portalPath) {
    const QString letter = base::ToUpperAscii(portalPath.left(1));
    const QString mountPoint = settings::DriveMountPoint(letter);
    if (mountPoint.isEmpty()) {
        return {};
    }
    // mid(2) skips the letter and colon: "p:\Docs\a.txt" with drive P at "/mnt/p" gives
    // "/mnt/p\Docs\a.txt".
    return Join(mountPoint, portalPath.mid(2));
}

QString MapShare(const QString& portalPath) {
    const QString text = portalPath.mid(2);
    qsizetype hostEnd = 0;
    while (hostEnd < text.size() && !IsSeparator(text[hostEnd])) {
        ++hostEnd;
    }
    // The share starts one past the separator after the host: "\\srv\data\x.txt" gives host "srv",
    // share "data" and rest "\x.txt". With no separator after the host, the share is empty and
    // nothing is mapped.
    qsizetype shareEnd = hostEnd + 1;
    while (shareEnd < text.size() && !IsSeparator(text[shareEnd])) {
        ++shareEnd;
    }
    const QString host = text.left(hostEnd);
    const QString share = text.mid(hostEnd + 1, shareEnd - hostEnd - 1);
    if (host.isEmpty() || share.isEmpty()) {
        return {};
    }
    const QString rest = text.mid(shareEnd);
    const QString source = QStringLiteral("//") + host + u'/' + share;
    for (const MountEntry& mount : CurrentHost().mounts->Mounts()) {
        QString mountSource = mount.source;
        // Trailing slashes are dropped so a source written "//srv/data/" still matches. Case is
        // ignored in the comparison.
        while (mountSource.endsWith(u'/')) {
            mountSource.chop(1);
        }
        if (IsSmbMount(mount) && base::EqualsNoCase(mountSource, source)) {
            return Join(mount.mountPoint, rest);
        }
    }
    const QString mountPoint = settings::ShareMountPoint(host + u'/' + share);
    if (mountPoint.isEmpty()) {
        return {};
    }
    return Join(mountPoint, rest);
}

} // namespace

QString HostPath(const QString& portalPath) {
    QString hostPath;
    if (portalPath.size() >= 2 && portalPath[1] == u':' && IsAsciiLetter(portalPath[0])) {
        hostPath = MapDrive(portalPath);
    } else if (portalPath.startsWith(QStringLiteral("\\\\"))) {
        hostPath = MapShare(portalPath);
    } else {
        hostPath = portalPath;
    }
    hostPath.replace(u'\\', u'/');
    return hostPath;
}

} // namespace morvek::platform
