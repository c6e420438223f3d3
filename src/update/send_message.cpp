/*
 * Delivers one framed message over a local socket with blocking calls, retrying the connection
 * until the partner's server appears. SendMessageInBackground runs this on a detached thread and
 * posts the result to the application object's thread.
 */
#include "update/send_message.h"

#include "update/logging.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <thread>
#include <utility>

namespace morvek::update {
namespace {

constexpr int kWriteTimeoutMs = 5000;

// With the defaults, 100 attempts that each wait up to 100 ms, with 100 ms pauses between them:
// just under 20 s before giving up.
bool Connect(QLocalSocket& socket, const QString& name, ConnectAttempts attempts) {
    for (int attempt = 0; attempt < attempts.count; ++attempt) {
        if (attempt > 0) {
            QThread::msleep(static_cast<unsigned long>(attempts.intervalMs));
        }
        socket.connectToServer(name);
        if (socket.waitForConnected(attempts.intervalMs)) {
            return true;
        }
        // Resets the socket so the next connectToServer starts unconnected.
        socket.abort();
    }
    return false;
}

} // namespace

bool SendMessage(const QString& name, const CommMessage& message, ConnectAttempts attempts) {
    QLocalSocket socket;
    if (!Connect(socket, name, attempts)) {
        qCDebug(lcUpdate) << "no server" << name;
        return false;
    }
    socket.write(EncodeMessage(message));
    // The data may leave in pieces; each wait must succeed within 5 s.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kWriteTimeoutMs)) {
            qCWarning(lcUpdate) << "cannot send to" << name << socket.errorString();
            return false;
        }
    }
    socket.disconnectFromServer();
    return true;
}

void SendMessageInBackground(const QString& name, const CommMessage& message, QObject* context,
                             std::function<void(bool sent)> done) {
    // name, message and done are copied or moved into the thread, so the caller's objects may go
    // away meanwhile.
    std::thread([name, message, guard = QPointer<QObject>(context), done = std::move(done)] {
        const bool sent = SendMessage(name, message);
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(application, [guard, done, sent] {
                if (guard) {
                    done(sent);
                }
            });
        }
    }).detach();
}

} // namespace morvek::update
