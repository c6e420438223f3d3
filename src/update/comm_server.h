#pragma once

#include "update/comm_message.h"

#include <QObject>

class QLocalServer;

namespace morvek::update {

// A named local server that only this user may reach, turning what its connections send into
// messages. A connection that sends a malformed frame is dropped.
class CommServer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommServer)

public:
    explicit CommServer(QObject* parent = nullptr);
    ~CommServer() override;

    // Listens under `name`, replacing a stale socket of that name left by an ended process.
    bool Listen(const QString& name);
    QString Name() const;

signals:
    void messageReceived(const morvek::update::CommMessage& message);

private:
    void AcceptConnections();

    QLocalServer* server;
};

} // namespace morvek::update
