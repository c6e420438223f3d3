/*
 * Checks the fixed binary layout of the update request. Place writes UTF-16LE text by hand into a
 * zero-filled 2364-byte block at fixed offsets, and BuildUpdateRequest must match it byte for
 * byte. Over-long texts must be cut so that each field keeps a terminating zero. ReadUpdateRequest
 * must return what was built and cope with data cut short.
 */
#include "update/update_request.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace morvek::update {
namespace {

// Writes UTF-16LE code units by hand, independent of the code under test.
void Place(QByteArray& block, qsizetype offset, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Low byte first, then high byte. For example, 'ä' (U+00E4) becomes E4 00.
        block[offset + 2 * i] = char(text.at(i).unicode() & 0xff);
        block[offset + 2 * i + 1] = char(text.at(i).unicode() >> 8);
    }
}

QByteArray ExpectedBlock(const QString& restart, const QString& version, const QString& folder,
                         const QString& program) {
    // The offset differences give the field sizes: 200 bytes at 4, 520 for the restart line at
    // 204, and 200 for the version at 724. Two fixed names of 200 each sit at 924 and 1124, then
    // 520 for the folder at 1324 and 520 for the program at 1844, which ends at 2364.
    QByteArray block(2364, '\0');
    Place(block, 4, QStringLiteral("Software - Update"));
    Place(block, 204, restart);
    Place(block, 724, version);
    Place(block, 924, QStringLiteral("Morvek_Static.exe"));
    Place(block, 1124, QStringLiteral("Morvek_Static.exe"));
    Place(block, 1324, folder);
    Place(block, 1844, program);
    return block;
}

TEST(UpdateRequestTest, FieldsSitAtTheirOffsetsInAZeroFilledBlock) {
    // The 'ä' shows that text is stored as UTF-16 code units, not as single bytes.
    const QByteArray request = BuildUpdateRequest(
        {QStringLiteral("\"/opt/m/morvek\" /USER=ä x"), QStringLiteral("1,0,0,0"),
         QStringLiteral("/tmp/4711/"), QStringLiteral("/opt/m/morvek")});
    EXPECT_EQ(request, ExpectedBlock(QStringLiteral("\"/opt/m/morvek\" /USER=ä x"),
                                     QStringLiteral("1,0,0,0"), QStringLiteral("/tmp/4711/"),
                                     QStringLiteral("/opt/m/morvek")));
}

// A field of n bytes keeps n/2 - 1 characters and its terminating zero.
TEST(UpdateRequestTest, LongTextsAreCutBeforeTheirFieldsLastCharacter) {
    const QString longLine = QString(300, u'a');
    const QString longFolder = QStringLiteral("/") + QString(400, u'b');
    const QString longVersion = QString(120, u'9');
    const QByteArray request = BuildUpdateRequest({longLine, longVersion, longFolder, longFolder});
    // A 520-byte field keeps 520/2 - 1 = 259 characters and a 200-byte field keeps 99.
    EXPECT_EQ(request, ExpectedBlock(longLine.left(259), longVersion.left(99), longFolder.left(259),
                                     longFolder.left(259)));
    // 204 + 518 is the last code unit of the restart field, and 724 + 198 is the last code unit of
    // the version field. Both must be zero.
    EXPECT_EQ(qFromLittleEndian<quint16>(request.constData() + 204 + 518), 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(request.constData() + 724 + 198), 0);
}

TEST(UpdateRequestTest, ReadsBackWhatWasBuiltAndToleratesShortData) {
    const UpdateRequestFields fields{QStringLiteral("\"/a b/m\" x"), QStringLiteral("2,1,0,7"),
                                     QStringLiteral("/tmp/1/"), QStringLiteral("/a b/m")};
    const UpdateRequestFields read = ReadUpdateRequest(BuildUpdateRequest(fields));
    EXPECT_EQ(read.restartCommandLine, fields.restartCommandLine);
    EXPECT_EQ(read.fileVersion, fields.fileVersion);
    EXPECT_EQ(read.workFolder, fields.workFolder);
    EXPECT_EQ(read.programPath, fields.programPath);
    // Cut to 730 bytes, the data ends inside the version field, so the program path at 1844 is out
    // of reach and reads as empty.
    EXPECT_TRUE(ReadUpdateRequest(BuildUpdateRequest(fields).left(730)).programPath.isEmpty());
}

} // namespace
} // namespace morvek::update
