/*
 * Wraps a QLocalServer and turns what its connections send into messageReceived signals. Each
 * connection gets its own MessageReader, shared with its readyRead handler, so partial frames
 * build up per connection. A reader that fails has its socket aborted, and a disconnected socket
 * deletes itself later.
 */
#include "update/comm_server.h"

#include "update/logging.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace morvek::update {

CommServer::CommServer(QObject* parent) : QObject(parent), server(new QLocalServer(this)) {
    // UserAccessOption limits access to the current user.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &CommServer::AcceptConnections);
}

CommServer::~CommServer() = default;

bool CommServer::Listen(const QString& name) {
    if (server->listen(name)) {
        return true;
    }
    // A first failure is taken as a leftover socket of that name: it is removed and listening is
    // tried once more.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        qCWarning(lcUpdate) << "cannot listen as" << name << server->errorString();
        return false;
    }
    return true;
}

QString CommServer::Name() const {
    return server->serverName();
}

void CommServer::AcceptConnections() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        auto reader = std::make_shared<MessageReader>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            reader->Append(socket->readAll());
            // One read can complete several frames, so messages are drained until Next returns
            // none.
            while (const auto message = reader->Next()) {
                emit messageReceived(*message);
            }
            if (reader->Failed()) {
                qCWarning(lcUpdate) << "dropping a connection with a malformed message";
                socket->abort();
            }
        });
    }
}

} // namespace morvek::update
