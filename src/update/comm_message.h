#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace morvek::update {

// The requests between the viewer and its updater.
enum RequestNumber : quint32 {
    kRequestUpdate = 1,     // viewer to updater: the UpdateRequest
    kRequestDeleteFile = 2, // updater to viewer: delete this file (UTF-16LE, zero-terminated)
    kRequestClose = 3,      // updater to viewer: close as the user would
};

// One message as one frame on a local socket: the request number, the sender's server name
// and the data.
struct CommMessage {
    quint32 request = 0;
    QString sender;
    QByteArray data;
};

// The viewer's and the updater's server names for a process id.
QString ParentServerName(qint64 processId);
QString ChildServerName(qint64 processId);
// The process id in a server name of either kind; 0 when the name has none.
qint64 ProcessIdOfServerName(const QString& name);

// The frame: uint32 little-endian request number, uint32 length of the sender name in bytes,
// the name in UTF-16LE, uint32 data length, the data.
QByteArray EncodeMessage(const CommMessage& message);

// Collects the bytes of a connection into whole messages. A frame that announces more than the
// limits allow is an error: the connection is to be dropped, nothing is read beyond it.
class MessageReader final {
public:
    static constexpr quint32 kMaxSenderBytes = 1024;
    static constexpr quint32 kMaxDataBytes = 64 * 1024;

    void Append(const QByteArray& bytes);
    // The next whole message, if one has arrived.
    std::optional<CommMessage> Next();
    bool Failed() const { return failed; }

private:
    QByteArray pending;
    bool failed = false;
};

// The path in the data of request 2: UTF-16LE up to the first zero, or all the bytes sent.
QString PathOfDeleteRequest(const QByteArray& data);
// The data of request 2 for a path, with its terminating zero.
QByteArray DeleteRequestData(const QString& path);

} // namespace morvek::update
