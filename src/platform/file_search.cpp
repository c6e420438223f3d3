#include "platform/file_search.h"

#include "platform/host.h"
#include "platform/path_mapping.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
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
    const std::optional<QString> path = CurrentHost().environment->Get(QStringLiteral("PATH"));
    if (path) {
        folders += path->split(QDir::listSeparator(), Qt::SkipEmptyParts);
    }
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

QString ProgramHostPath(const QString& portalPath) {
    if (portalPath.contains(u'\\') || portalPath.contains(u'/') || portalPath.contains(u':')) {
        return HostPath(portalPath);
    }
    return SearchFile(portalPath);
}

bool IsProgramFile(const QString& hostPath) {
    if (hostPath.isEmpty()) {
        return false;
    }
    // Without blocking: a pipe of that name never counts.
    const int fd = ::open(QFile::encodeName(hostPath).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    std::array<char, 4> start{};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const ssize_t length = regular ? ::read(fd, start.data(), start.size()) : 0;
    ::close(fd);
    const std::string_view head(start.data(), static_cast<size_t>(std::max<ssize_t>(length, 0)));
    return head == std::string_view("\x7F"
                                    "ELF",
                                    4) ||
           head.starts_with("#!");
}

} // namespace morvek::platform
