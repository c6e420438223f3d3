#include "platform/desktop_applications.h"

#include "platform/host.h"

#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

namespace morvek::platform {
namespace {

constexpr int kQueryTimeoutMs = 3000;

// What the desktop entry of a type's default program says.
struct DesktopEntry {
    QString program;
    QString icon;
};

QString QueryDefaultDesktopEntry(const QString& mimeType) {
    QProcess process;
    process.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(kQueryTimeoutMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The program of a desktop entry's Exec line: its first word, quotes removed.
QString ProgramOfExecLine(const QString& exec) {
    const QString text = exec.trimmed();
    if (text.startsWith(u'"')) {
        const qsizetype end = text.indexOf(u'"', 1);
        return end < 0 ? text.mid(1) : text.mid(1, end - 1);
    }
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

QString FullProgramPath(const QString& program) {
    if (program.isEmpty() || program.startsWith(u'/')) {
        return program;
    }
    return QStandardPaths::findExecutable(program);
}

// The Exec and Icon lines of the main group of a desktop entry file.
DesktopEntry ReadDesktopEntry(const QString& desktopId) {
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    QFile file(path);
    DesktopEntry entry;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return entry;
    }
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == u"[Desktop Entry]";
        } else if (inMainGroup && line.startsWith(QStringLiteral("Exec="))) {
            entry.program = FullProgramPath(ProgramOfExecLine(line.mid(5)));
        } else if (inMainGroup && line.startsWith(QStringLiteral("Icon="))) {
            entry.icon = line.mid(5);
        }
    }
    return entry;
}

DesktopEntry LookUpEntry(const QString& mimeType) {
    const QString desktopId = QueryDefaultDesktopEntry(mimeType);
    return desktopId.isEmpty() ? DesktopEntry{} : ReadDesktopEntry(desktopId);
}

DesktopEntry CachedEntry(const QString& mimeType) {
    static QMutex mutex;
    static QHash<QString, DesktopEntry> cache;
    const QMutexLocker lock(&mutex);
    const auto it = cache.constFind(mimeType);
    if (it != cache.constEnd()) {
        return *it;
    }
    return cache[mimeType] = LookUpEntry(mimeType);
}

} // namespace

QString XdgDesktopApplications::DefaultProgramFor(const QString& mimeType) const {
    return CachedEntry(mimeType).program;
}

QString XdgDesktopApplications::DefaultProgramIconFor(const QString& mimeType) const {
    return CachedEntry(mimeType).icon;
}

QString AssociatedProgramIcon(const QString& hostPath) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(hostPath);
    return CurrentHost().desktop->DefaultProgramIconFor(type.name());
}

} // namespace morvek::platform
