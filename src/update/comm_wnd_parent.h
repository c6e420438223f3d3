#pragma once

#include "update/comm_message.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace morvek::links {
class ViewerWindow;
}

namespace morvek::update {

class CommServer;

// The viewer's end of the update's messages: a local server named after the process that
// only this user may reach. It answers request 2 (delete the updater's file) and request 3
// (close the viewer) and keeps the request last sent to the updater.
class CMyCommWndParent final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CMyCommWndParent)

public:
    explicit CMyCommWndParent(links::ViewerWindow& mainWindow, QObject* parent = nullptr);
    ~CMyCommWndParent() override;

    // Starts listening as "KOMMUNIKATIONSFENSTER_PARENT-<pid>"; false when that fails.
    bool CreateMyWindow();
    bool Exists() const;
    QString ServerName() const;

    // The updater after its start, then the sender of the last request.
    QString PartnerServer() const { return partnerServer; }
    qint64 PartnerProcess() const { return partnerProcess; }
    void SetPartner(const QString& serverName);

    QString FileToDelete() const { return fileToDelete; }
    const QByteArray& Request() const { return request; }
    void StoreRequest(const QByteArray& bytes) { request = bytes; }

signals:
    // A deletion asked for by request 2 has run, whatever it achieved.
    void fileDeletionFinished(const QString& path);

private:
    void OnMessage(const CommMessage& message);
    void DeleteOnRequest(const QString& path);

    links::ViewerWindow& viewer;
    CommServer* server = nullptr;
    QString partnerServer;
    qint64 partnerProcess = 0;
    QString fileToDelete;
    QByteArray request;
};

} // namespace morvek::update
