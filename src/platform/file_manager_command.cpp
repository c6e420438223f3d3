#include "platform/file_manager_command.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace morvek::platform {
namespace {

// "$1": the file's URL, "$2": its folder. dbus-send waits for the reply (--print-reply) so
// that a session without such a file manager fails over to xdg-open.
constexpr QLatin1String
    kSelectOrOpenFolder("dbus-send --session --print-reply --dest=org.freedesktop.FileManager1 "
                        "/org/freedesktop/FileManager1 org.freedesktop.FileManager1.ShowItems "
                        "array:string:\"$1\" string:\"\" >/dev/null 2>&1 || xdg-open \"$2\"");

// dbus-send splits an array argument at commas, so everything but the path's unreserved
// characters and slashes is percent-encoded; file managers decode it again.
QString FileUrl(const QString& absolutePath) {
    return QStringLiteral("file://") +
           QString::fromLatin1(QUrl::toPercentEncoding(absolutePath, QByteArrayLiteral("/")));
}

DetachedCommand OpenFolder(const QString& folder) {
    return {QStringLiteral("xdg-open"), {folder}};
}

} // namespace

DetachedCommand FileManagerCommand(const QString& hostPath) {
    const QFileInfo info(hostPath);
    if (hostPath.isEmpty() || !info.exists()) {
        return OpenFolder(QDir::homePath());
    }
    if (info.isDir()) {
        return OpenFolder(info.absoluteFilePath());
    }
    return {QStringLiteral("sh"),
            {QStringLiteral("-c"), QString(kSelectOrOpenFolder), QStringLiteral("sh"),
             FileUrl(info.absoluteFilePath()), info.absolutePath()}};
}

} // namespace morvek::platform
