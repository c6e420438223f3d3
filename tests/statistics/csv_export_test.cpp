/*
 * Checks WriteCsv and ExportCsvFile. Every field is quoted and comma-separated, and lines end in
 * CRLF. Text is written in ISO 8859-1, with Windows-1252 bytes for the characters above it.
 * WriteCsv writes to any QIODevice and returns 0 or an errno value. ExportCsvFile writes a file
 * and reports each failure as a host message.
 */
#include "statistics/csv_export.h"
#include "statistics/statistics_row.h"
#include "statistics_files.h"
#include "support/fake_host.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QBuffer>
#include <cerrno>
#include <gtest/gtest.h>

namespace morvek::statistics {
namespace {

// The second row's null strings become empty quoted fields.
const QList<QStringList> kRows{
    {QStringLiteral("27.06.2013 12:00:00"), QStringLiteral("Jäger"),
     QStringLiteral("S:\\a \"b\", c.xml"), QStringLiteral("7")},
    {QStringLiteral("26.06.2013 08:30:00"), QString(), QString(), QStringLiteral("0")},
};

// A quote inside a field is written as it stands, not doubled, and the comma inside the quotes
// stays part of the field; ä is one ISO 8859-1 byte.
const QByteArray kCsv("\"Datum\",\"User\",\"Seite\",\"Zeit in Millisekunden\"\r\n"
                      "\"27.06.2013 12:00:00\",\"J\xE4ger\",\"S:\\a \"b\", c.xml\",\"7\"\r\n"
                      "\"26.06.2013 08:30:00\",\"\",\"\",\"0\"\r\n");

TEST(CsvExport, WritesQuotedFieldsCommasCrLfAndLatin1) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(WriteCsv(out, StatisticsColumnHeadings(), kRows), 0);
    EXPECT_EQ(out.data(), kCsv);
}

TEST(CsvExport, AnEmptyTableGivesTheHeaderLineOnly) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(WriteCsv(out, {QStringLiteral("Seite"), QStringLiteral("Datum")}, {}), 0);
    EXPECT_EQ(out.data(), QByteArray("\"Seite\",\"Datum\"\r\n"));
}

TEST(CsvExport, HeadingsAreCutTo99Characters) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    WriteCsv(out, {QString(120, u'h')}, {{QString(120, u'c')}});
    // Only headings are cut, to 99 characters; the 120-character value stays whole.
    EXPECT_EQ(out.data(), '"' + QByteArray(99, 'h') + "\"\r\n\"" + QByteArray(120, 'c') + "\"\r\n");
}

// The statistics texts are Windows-1252: its characters above U+00FF take its bytes, and
// everything ISO 8859-1 holds keeps that byte (U+0080 as 0x80 too).
TEST(CsvExport, WindowsCharactersAboveLatin1AreWrittenAsTheirWindowsBytes) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QString page = QStringLiteral("„Preise“ – 5 € ") + QChar(0x80);
    EXPECT_EQ(WriteCsv(out, {QStringLiteral("Seite")}, {{page}}), 0);
    // „ “ – € take one byte each, and the U+0080 character gives the same byte as €, so the output
    // cannot tell them apart.
    EXPECT_EQ(out.data(), QByteArray("\"Seite\"\r\n\"\x84Preise\x93 \x96 5 \x80 \x80\"\r\n"));
}

TEST(CsvExport, ACharacterOfNeitherCodePageStopsAtItsLineAndKeepsTheLinesBefore) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const QList<QStringList> rows{kRows[0], {QStringLiteral("a → b")}, kRows[1]};
    // → (U+2192) is in neither code page, so WriteCsv returns EILSEQ.
    EXPECT_EQ(WriteCsv(out, StatisticsColumnHeadings(), rows), EILSEQ);
    // The output ends after the first data row: nothing of the failing line is written, nor of any
    // line after it.
    EXPECT_EQ(out.data(), kCsv.left(kCsv.indexOf("\"26.06")));
}

class CsvFileExport : public testing::Test {
protected:
    morvek::test::FakeHost host;
    morvek::test::TempFiles files;
};

TEST_F(CsvFileExport, ReplacesAnExistingFile) {
    // The existing file is 4000 bytes, longer than the CSV; equality shows that the file is
    // truncated, not just overwritten from its start.
    const QString path = files.Write(QStringLiteral("out.csv"), QByteArray(4000, 'x'));
    EXPECT_TRUE(ExportCsvFile(path, StatisticsColumnHeadings(), kRows));
    EXPECT_EQ(test::FileBytes(path), kCsv);
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

TEST_F(CsvFileExport, ReportsItsErrors) {
    // An empty path fails with its own message before any file is touched.
    EXPECT_FALSE(ExportCsvFile(QString(), StatisticsColumnHeadings(), kRows));
    const QString missingFolder = files.Path(QStringLiteral("missing/out.csv"));
    EXPECT_FALSE(ExportCsvFile(missingFolder, StatisticsColumnHeadings(), kRows));
    const QString path = files.Path(QStringLiteral("out.csv"));
    EXPECT_FALSE(
        ExportCsvFile(path, StatisticsColumnHeadings(), {kRows[0], {QStringLiteral("→")}}));
    // One message per failed call, in call order.
    EXPECT_EQ(host.messages.messages,
              (QStringList{QStringLiteral("Keine Speicherdatei angegeben"),
                           missingFolder + u" wurde nicht gefunden.",
                           path + u" kann ein Zeichen nicht aufnehmen, das sein Zeichensatz "
                                  u"nicht enthält."}));
    // The failed export still leaves the header and first row in the file.
    EXPECT_EQ(test::FileBytes(path), kCsv.left(kCsv.indexOf("\"26.06")));
}

} // namespace
} // namespace morvek::statistics
