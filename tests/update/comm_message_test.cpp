/*
 * Tests the message framing between the program and an updater: encoding, reading frames piece by
 * piece, limits on announced sizes, the path carried by a delete request, and the process ids
 * taken from server names.
 */
#include "update/comm_message.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace morvek::update {
namespace {

TEST(CommMessageTest, FrameIsNumberSenderAndDataWithLittleEndianLengths) {
    const QByteArray frame = EncodeMessage({2, QStringLiteral("AB"), QByteArray("xyz")});
    // Request 2 as four little-endian bytes, then length 4 for the sender AB in UTF-16 at two
    // bytes a character, then length 3 and xyz: 4 + 4 + 4 + 4 + 3 = 19 bytes.
    const QByteArray expected("\x02\0\0\0\x04\0\0\0A\0B\0\x03\0\0\0xyz", 19);
    EXPECT_EQ(frame, expected);
}

TEST(CommMessageTest, ReaderJoinsFramesSplitAcrossReadsAndSeparatesFramesInOneRead) {
    const QByteArray bytes =
        EncodeMessage({3, QStringLiteral("KOMMUNIKATIONSFENSTER_CHILD-7"), {}}) +
        EncodeMessage({2, QStringLiteral("s"), QByteArray("a\0b\0", 4)});
    MessageReader reader;
    std::vector<CommMessage> received;
    // Feeding one byte at a time makes the reader hold partial frames; draining Next after each
    // byte catches both frames, the first with empty data.
    for (const char byte : bytes) {
        reader.Append(QByteArray(1, byte));
        while (auto message = reader.Next()) {
            received.push_back(*message);
        }
    }
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].request, 3u);
    EXPECT_EQ(ProcessIdOfServerName(received[0].sender), 7);
    EXPECT_EQ(PathOfDeleteRequest(received[1].data), QStringLiteral("ab"));
}

TEST(CommMessageTest, FramesAnnouncingTooMuchFailWithoutWaitingForTheBytes) {
    // A 4096-byte sender or data of 0x7fffffff bytes must fail at once from the 12-byte header
    // alone, without waiting for bytes that never arrive.
    for (const auto& [senderBytes, dataBytes] :
         {std::pair<quint32, quint32>{4096, 0}, std::pair<quint32, quint32>{0, 0x7fffffff}}) {
        QByteArray frame(12, '\0');
        qToLittleEndian<quint32>(2, frame.data());
        qToLittleEndian<quint32>(senderBytes, frame.data() + 4);
        qToLittleEndian<quint32>(dataBytes, frame.data() + 8);
        MessageReader reader;
        reader.Append(frame);
        EXPECT_FALSE(reader.Next());
        EXPECT_TRUE(reader.Failed()) << senderBytes << ' ' << dataBytes;
    }
}

TEST(CommMessageTest, DeleteRequestPathEndsAtTheZeroOrTheSentBytes) {
    struct Case {
        QByteArray data;
        QString path;
    };
    // The data is UTF-16 little-endian: the path stops at the first zero character, an odd
    // trailing byte is dropped, and empty data gives a null string.
    const Case cases[] = {
        {DeleteRequestData(QStringLiteral("/tmp/1/Trenvik.exe")),
         QStringLiteral("/tmp/1/Trenvik.exe")},
        {QByteArray("/\0t\0", 4), QStringLiteral("/t")},
        {QByteArray("/\0t\0x", 5), QStringLiteral("/t")},
        {QByteArray("/\0\0\0t\0", 6), QStringLiteral("/")},
        {QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathOfDeleteRequest(c.data), c.path) << c.data.toHex().toStdString();
    }
}

TEST(CommMessageTest, ProcessIdsOfServerNames) {
    EXPECT_EQ(ProcessIdOfServerName(ParentServerName(4711)), 4711);
    EXPECT_EQ(ProcessIdOfServerName(ChildServerName(12)), 12);
    EXPECT_EQ(ProcessIdOfServerName(QStringLiteral("KOMMUNIKATIONSFENSTER_PARENT-x")), 0);
    EXPECT_EQ(ProcessIdOfServerName(QStringLiteral("other-5")), 0);
}

} // namespace
} // namespace morvek::update
