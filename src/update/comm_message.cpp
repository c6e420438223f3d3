/*
 * Builds the server names from process ids and turns messages into length-prefixed frames and
 * back. EncodeMessage writes the request number, the sender name's byte length, the UTF-16LE name,
 * the data length and the data, each number as a little-endian uint32. MessageReader collects
 * incoming bytes in a buffer, and Next cuts whole frames off its front, checking each announced
 * length against its limit before it waits for more bytes. Once a limit is exceeded the reader
 * stays failed and ignores everything appended later. The delete request's path travels as
 * zero-terminated UTF-16LE data.
 */
#include "update/comm_message.h"

#include <QtEndian>

namespace morvek::update {
namespace {

const QString kParentPrefix = QStringLiteral("KOMMUNIKATIONSFENSTER_PARENT-");
const QString kChildPrefix = QStringLiteral("KOMMUNIKATIONSFENSTER_CHILD-");

void AppendNumber(QByteArray& out, quint32 value) {
    char bytes[4];
    // Lowest byte first: 258 becomes 02 01 00 00.
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The caller must have checked that four bytes from offset lie inside `bytes`; Next does so before
// each read.
quint32 NumberAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// One 16-bit unit per QChar, so a surrogate pair takes 4 bytes; no terminating zero is added here.
QByteArray Utf16Le(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        bytes.append(unit, 2);
    }
    return bytes;
}

QString FromUtf16Le(const char* data, qsizetype bytes) {
    QString text;
    // `i + 1 < bytes` drops a trailing odd byte, so 5 bytes give at most 2 characters; the first
    // zero unit ends the text.
    for (qsizetype i = 0; i + 1 < bytes; i += 2) {
        const auto unit = qFromLittleEndian<quint16>(data + i);
        if (unit == 0) {
            break;
        }
        text.append(QChar(unit));
    }
    return text;
}

} // namespace

QString ParentServerName(qint64 processId) {
    return kParentPrefix + QString::number(processId);
}

QString ChildServerName(qint64 processId) {
    return kChildPrefix + QString::number(processId);
}

qint64 ProcessIdOfServerName(const QString& name) {
    for (const QString& prefix : {kParentPrefix, kChildPrefix}) {
        if (name.startsWith(prefix)) {
            bool ok = false;
            // Only a positive number right after a known prefix counts: a zero, a non-number or an
            // unknown prefix all give 0.
            const qint64 id = name.mid(prefix.size()).toLongLong(&ok);
            return ok && id > 0 ? id : 0;
        }
    }
    return 0;
}

QByteArray EncodeMessage(const CommMessage& message) {
    const QByteArray sender = Utf16Le(message.sender);
    QByteArray frame;
    AppendNumber(frame, message.request);
    AppendNumber(frame, static_cast<quint32>(sender.size()));
    frame.append(sender);
    AppendNumber(frame, static_cast<quint32>(message.data.size()));
    frame.append(message.data);
    return frame;
}

void MessageReader::Append(const QByteArray& bytes) {
    if (!failed) {
        pending.append(bytes);
    }
}

std::optional<CommMessage> MessageReader::Next() {
    // The first 8 bytes hold the request number and the sender length; nothing can be judged
    // without them.
    if (failed || pending.size() < 8) {
        return std::nullopt;
    }
    const quint32 senderBytes = NumberAt(pending, 4);
    // Checked before waiting for the name, so an oversized length fails at once instead of
    // buffering up to it.
    if (senderBytes > kMaxSenderBytes) {
        failed = true;
        return std::nullopt;
    }
    const qsizetype dataLengthAt = 8 + qsizetype(senderBytes);
    // The data length sits right after the name: a 10-byte name puts it at 18, so 22 bytes are
    // needed.
    if (pending.size() < dataLengthAt + 4) {
        return std::nullopt;
    }
    const quint32 dataBytes = NumberAt(pending, dataLengthAt);
    if (dataBytes > kMaxDataBytes) {
        failed = true;
        return std::nullopt;
    }
    // With that name and 100 data bytes the frame ends at 122.
    const qsizetype end = dataLengthAt + 4 + qsizetype(dataBytes);
    if (pending.size() < end) {
        return std::nullopt;
    }
    CommMessage message;
    message.request = NumberAt(pending, 0);
    message.sender = FromUtf16Le(pending.constData() + 8, senderBytes);
    message.data = pending.mid(dataLengthAt + 4, dataBytes);
    // Only the consumed frame is removed; bytes of a following frame stay for the next call.
    pending.remove(0, end);
    return message;
}

QString PathOfDeleteRequest(const QByteArray& data) {
    return FromUtf16Le(data.constData(), data.size());
}

QByteArray DeleteRequestData(const QString& path) {
    return Utf16Le(path) + QByteArray(2, '\0');
}

} // namespace morvek::update
