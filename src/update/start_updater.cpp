/*
 * Launches the updater. It writes the embedded program into a fresh work folder below the
 * temporary folder and starts it. It records the child's server name as the partner, stores the
 * update request on the communication object and sends that request from a worker thread. The
 * communication object must already be listening, since its server name travels as the sender. A
 * missing resource or a failed start removes the written file; only a failed start also removes
 * the work folder and tells the user.
 */
#include "update/start_updater.h"

#include "platform/file_access.h"
#include "platform/host.h"
#include "update/comm_wnd_parent.h"
#include "update/send_message.h"
#include "update/update_request.h"
#include "update/updater_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>

namespace morvek::update {
namespace {

const QString kUpdaterResource = QStringLiteral(":/EXE/372");

void ShowMessage(const QString& text) {
    platform::CurrentHost().messages->ShowMessage(text);
}

// A fresh folder named after the tick count, or the temporary folder itself when none can be
// made.
QString MakeWorkFolder(const QString& tempFolder) {
    // A tick count of 123456 under "/tmp/" gives "/tmp/123456/"; an existing folder of that name
    // is used as it is.
    const QString folder =
        tempFolder + QString::number(platform::CurrentHost().system->TickCount()) + u'/';
    if (QDir().mkdir(folder) || QFileInfo(folder).isDir()) {
        return folder;
    }
    return tempFolder;
}

enum class WriteResult { Written, FileError, NoResource };

// The updater is made executable for the user alone; an existing file is replaced, but a
// symbolic link planted under its name is never followed.
WriteResult WriteUpdater(const QString& path) {
    QFile resource(kUpdaterResource);
    // An unreadable or empty resource leaves nothing to start.
    if (!resource.open(QIODevice::ReadOnly) || resource.size() == 0) {
        return WriteResult::NoResource;
    }
    const QByteArray bytes = resource.readAll();
    // O_TRUNC replaces an older file's content, and O_NOFOLLOW makes the open fail on a symbolic
    // link. The mode 0700 applies only when the file is created, hence the setPermissions below.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (descriptor < 0) {
        platform::ReportFileError(errno, path);
        return WriteResult::FileError;
    }
    QFile file;
    // AutoCloseHandle hands the descriptor to QFile, which closes it when `file` goes out of
    // scope.
    file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // errno is saved before setPermissions can change it.
    const int error = errno;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!written) {
        platform::ReportFileError(error, path);
        return WriteResult::FileError;
    }
    return WriteResult::Written;
}

QString RestartCommandLine(const ViewerIdentity& viewer) {
    return QStringLiteral("\"%1\" %2").arg(viewer.programPath, viewer.arguments);
}

} // namespace

bool StartUpdater(CMyCommWndParent* commWindow, const ViewerIdentity& viewer) {
    if (!commWindow || !commWindow->Exists()) {
        ShowMessage(QStringLiteral("Erst muss CreateMyWindow aufgerufen werden"));
        return false;
    }
    const QString tempFolder = platform::CurrentHost().system->TempPath();
    const QString workFolder = MakeWorkFolder(tempFolder);
    const QString updaterPath = workFolder + kUpdaterFileName;
    // Only a missing resource stops here; after a file error the start is still attempted.
    if (WriteUpdater(updaterPath) == WriteResult::NoResource) {
        QFile::remove(updaterPath);
        return false;
    }
    const platform::ProcessCreation creation =
        platform::CurrentHost().programs->CreateProcess(updaterPath, QString());
    if (!creation.process) {
        QFile::remove(updaterPath);
        RemoveWorkFolder(workFolder, tempFolder);
        ShowMessage(QStringLiteral("Software - Update nicht möglich"));
        return false;
    }
    // The child's server is named after its process id, so the name is known before the updater
    // listens.
    const QString childServer = ChildServerName(creation.process->ProcessId());
    commWindow->SetPartner(childServer);
    // The request is stored on commWindow, and the bytes sent below are read back from there.
    commWindow->StoreRequest(BuildUpdateRequest(
        {RestartCommandLine(viewer), viewer.fileVersion, workFolder, viewer.programPath}));
    // The updater's server is looked for off the user-interface thread.
    SendMessageInBackground(childServer,
                            {kRequestUpdate, commWindow->ServerName(), commWindow->Request()},
                            commWindow, [](bool) {});
    // The callback ignores the result, and true is returned before the request has been sent.
    return true;
}

} // namespace morvek::update
