/*
 * Gives the viewer its server for update messages and acts on what the updater sends.
 * CreateMyWindow must succeed before Exists or ServerName report a server. Each received message
 * first records its sender as the partner. Request 2 then deletes a checked updater file on a
 * worker thread, and request 3 asks the viewer window to close. StartUpdater keeps its outgoing
 * request here through StoreRequest.
 */
#include "update/comm_wnd_parent.h"

#include "base/log.h"
#include "links/link_dispatch.h"
#include "platform/host.h"
#include "update/comm_server.h"
#include "update/updater_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <thread>

namespace morvek::update {

CMyCommWndParent::CMyCommWndParent(links::ViewerWindow& mainWindow, QObject* parent)
    : QObject(parent), viewer(mainWindow) {}

CMyCommWndParent::~CMyCommWndParent() = default;

bool CMyCommWndParent::CreateMyWindow() {
    // Deleted at once on failure, so server stays null and CreateMyWindow can be called again.
    auto* created = new CommServer(this);
    if (!created->Listen(ParentServerName(QCoreApplication::applicationPid()))) {
        delete created;
        return false;
    }
    server = created;
    connect(server, &CommServer::messageReceived, this, &CMyCommWndParent::OnMessage);
    return true;
}

bool CMyCommWndParent::Exists() const {
    return server != nullptr;
}

QString CMyCommWndParent::ServerName() const {
    return server ? server->Name() : QString();
}

void CMyCommWndParent::SetPartner(const QString& serverName) {
    partnerServer = serverName;
    partnerProcess = ProcessIdOfServerName(serverName);
}

void CMyCommWndParent::OnMessage(const CommMessage& message) {
    // Every message, an unknown request included, replaces the partner with its sender.
    SetPartner(message.sender);
    switch (message.request) {
    case kRequestDeleteFile:
        // Kept even when the file does not exist or is refused by the check below.
        fileToDelete = PathOfDeleteRequest(message.data);
        if (QFileInfo::exists(fileToDelete)) {
            DeleteOnRequest(fileToDelete);
        }
        break;
    case kRequestClose:
        viewer.PostCloseRequest();
        break;
    default:
        break;
    }
}

// The worker owns copies of what it uses; its end is reported on this object's thread, and
// only while the object still exists.
void CMyCommWndParent::DeleteOnRequest(const QString& path) {
    const QString tempFolder = platform::CurrentHost().system->TempPath();
    // A refused path is only logged; fileDeletionFinished is not emitted for it.
    if (!IsUpdaterWorkFile(path, tempFolder)) {
        base::AppendLog(QStringLiteral("Löschanforderung abgewiesen: %1").arg(path));
        return;
    }
    // The thread is detached, so this object may be destroyed first; the QPointer, read on the
    // application's thread, keeps the signal from being emitted on a deleted object.
    std::thread([path, tempFolder, self = QPointer<CMyCommWndParent>(this)] {
        DeleteUpdaterFile(path, tempFolder);
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [path, self] {
                if (self) {
                    emit self->fileDeletionFinished(path);
                }
            });
        }
    }).detach();
}

} // namespace morvek::update
