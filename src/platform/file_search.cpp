/*
 * Resolves portal paths and bare program names to host files, and tells programs from documents by
 * their first bytes. PortalPathExists and ProgramHostPath map paths through HostPath. A bare name
 * goes to SearchFile instead, which reads PATH from the installed host's environment, so an
 * installed environment double decides where the search looks.
 */
#include "platform/file_search.h"

#include "platform/file_access.h"
#include "platform/host.h"
#include "platform/path_mapping.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace morvek::platform {

bool PortalPathExists(const QString& portalPath) {
    const QString hostPath = HostPath(portalPath);
    return !hostPath.isEmpty() && QFileInfo::exists(hostPath);
}

QString SearchFile(const QString& fileName) {
    if (fileName.isEmpty()) {
        return {};
    }
    QStringList folders{QDir::currentPath()};
    // PATH is read through CurrentHost rather than the process environment, so a ScopedHost or
    // ScopedThreadHost double changes the folders searched.
    const std::optional<QString> path = CurrentHost().environment->Get(QStringLiteral("PATH"));
    if (path) {
        folders += path->split(QDir::listSeparator(), Qt::SkipEmptyParts);
    }
    for (const QString& folder : folders) {
        // The name is resolved inside each folder in turn, and isFile rejects a folder of that
        // name. With PATH "/usr/bin:/bin" the order is the current folder, then /usr/bin, then
        // /bin.
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

QString ProgramHostPath(const QString& portalPath) {
    // Any separator or colon means the text names a place, so "P:\Tools\x" is mapped, while
    // "editor" alone is searched.
    if (portalPath.contains(u'\\') || portalPath.contains(u'/') || portalPath.contains(u':')) {
        return HostPath(portalPath);
    }
    return SearchFile(portalPath);
}

bool IsProgramFile(const QString& hostPath) {
    if (hostPath.isEmpty()) {
        return false;
    }
    // Only a regular file, opened without waiting: a pipe of that name never counts.
    const int fd = OpenRegularFile(hostPath, O_RDONLY);
    if (fd < 0) {
        return false;
    }
    std::array<char, 4> start{};
    const ssize_t length = ::read(fd, start.data(), start.size());
    ::close(fd);
    // A failed read gives -1, which is clamped to an empty view. A file shorter than four bytes
    // can still match "#!".
    const std::string_view head(start.data(), static_cast<size_t>(std::max<ssize_t>(length, 0)));
    return head == std::string_view("\x7F"
                                    "ELF",
                                    4) ||
           head.starts_with("#!");
}

} // namespace morvek::platform
