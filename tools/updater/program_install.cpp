/*
 * Replaces the program file with a new one and restarts it. The copy goes beside the program as
 * ".neu", the old file gets a second name ".alt" through a hard link, and rename puts ".neu" over
 * the program path in one step. The restart goes through the platform host; when no process
 * starts, ".alt" is renamed back and started instead. IsReplaceable decides beforehand whether
 * this may be tried.
 */
#include "program_install.h"

#include "platform/host.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace morvek::updater {
namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Returns the new process id, or 0 when no process was created.
qint64 Start(const QString& commandLine) {
    const platform::ProcessCreation creation =
        platform::CurrentHost().programs->CreateProcess(commandLine, QString());
    return creation.process ? creation.process->ProcessId() : 0;
}

// The new program beside the old one, with the old one's permissions.
QString PlaceBeside(const QString& programPath, const QString& newProgram, QString& error) {
    const QString beside = programPath + QStringLiteral(".neu");
    // QFile::copy does not overwrite, so a leftover copy is removed first; a failed copy is
    // removed again so none stays half written.
    QFile::remove(beside);
    if (!QFile::copy(newProgram, beside) ||
        !QFile::setPermissions(beside, QFile::permissions(programPath))) {
        error = QStringLiteral("%1 kann nicht geschrieben werden.").arg(beside);
        QFile::remove(beside);
        return {};
    }
    return beside;
}

} // namespace

bool IsReplaceable(const QString& programPath) {
    struct stat status {};
    // A file owned by a user other than the effective one is not replaced, even when it is
    // writable.
    if (::stat(Native(programPath).constData(), &status) != 0 || status.st_uid != ::geteuid()) {
        return false;
    }
    const QString folder = QFileInfo(programPath).path();
    // The folder must be writable too, since the copy, the link and the rename create and change
    // entries there.
    return ::access(Native(programPath).constData(), W_OK) == 0 &&
           ::access(Native(folder).constData(), W_OK) == 0;
}

InstallResult InstallAndRestart(const QString& programPath, const QString& newProgram,
                                const QString& restartCommandLine) {
    InstallResult result;
    const QString beside = PlaceBeside(programPath, newProgram, result.error);
    if (beside.isEmpty()) {
        return result;
    }
    const QString kept = programPath + QStringLiteral(".alt");
    // link fails on an existing name, so an old ".alt" is removed first.
    QFile::remove(kept);
    // The hard link keeps the old program reachable under ".alt". rename is tried only when the
    // link worked, and errno comes from whichever call failed.
    if (::link(Native(programPath).constData(), Native(kept).constData()) != 0 ||
        std::rename(Native(beside).constData(), Native(programPath).constData()) != 0) {
        result.error =
            QStringLiteral("%1 kann nicht ersetzt werden: %2").arg(programPath, SystemError(errno));
        QFile::remove(beside);
        QFile::remove(kept);
        return result;
    }
    result.processId = Start(restartCommandLine);
    if (result.processId != 0) {
        // The kept file is removed only after the new program has started.
        QFile::remove(kept);
        return result;
    }
    // Putting ".alt" back replaces the new file. The error text is set even when this second start
    // also returns 0.
    std::rename(Native(kept).constData(), Native(programPath).constData());
    result.processId = Start(restartCommandLine);
    result.error = QStringLiteral("Die neue Version startet nicht; die bisherige Version wurde "
                                  "wiederhergestellt.");
    return result;
}

} // namespace morvek::updater
