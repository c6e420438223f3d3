/*
 * Runs the morvek-stats tool as a process on statistics files built from test::kHeader and
 * test::Record, and checks the CSV it prints or writes, its messages and its exit codes. Rows come
 * newest first, quoted, with CRLF line ends. The CSV goes to standard output unless a second
 * argument names a file. Exit code 0 is success, 1 any input or output failure, 2 wrong arguments.
 */
#include "statistics_files.h"
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/printers.h"
#include "support/tool_run.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace morvek::statistics {
namespace {

using morvek::test::ToolRun;

// Wraps the shared RunTool with the stats tool's path; options default to none.
ToolRun RunTool(const QStringList& arguments, const morvek::test::ToolOptions& options = {}) {
    return morvek::test::RunTool(QStringLiteral(MORVEK_STATS_TOOL), arguments, options);
}

// The quote and comma in the page, and the user's byte above ASCII, pass through unchanged; the
// record written second comes first.
const QByteArray kCsv("\"Datum\",\"User\",\"Seite\",\"Zeit in Millisekunden\"\r\n"
                      "\"28.06.2013 06:00:00\",\"M\xFCller\",\"S:\\b.xml\",\"65535\"\r\n"
                      "\"27.06.2013 12:00:00\",\"MEIER\",\"http://x/?q=\"1\",2\",\"7\"\r\n");

class MorvekStats : public testing::Test {
protected:
    // MEIER is written first and the second record, with the larger first number, second; kCsv
    // lists the second record first.
    QString WriteStatistics() {
        return files.Write(QStringLiteral("stat.bin"),
                           test::kHeader +
                               test::Record(41452.5, "MEIER", "http://x/?q=\"1\",2", 7) +
                               test::Record(41453.25, "M\xFCller", "S:\\b.xml", 65535));
    }
    morvek::test::TempFiles files;
};

TEST_F(MorvekStats, WritesTheTableNewestFirstToStandardOutput) {
    const ToolRun run = RunTool({WriteStatistics()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kCsv);
    EXPECT_EQ(run.err, QByteArray());
}

TEST_F(MorvekStats, WritesTheCsvFile) {
    const QString csv = files.Path(QStringLiteral("calls.csv"));
    const ToolRun run = RunTool({WriteStatistics(), csv});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_EQ(test::FileBytes(csv), kCsv);
}

TEST_F(MorvekStats, ACutFileGivesTheRowsReadSoFar) {
    const QByteArray full = test::kHeader + test::Record(41452.5, "A", "p", 3);
    // After the full header and record come the same bytes from offset 18, less their last 4. The
    // tool still prints a row for this cut tail, with its date and user but an empty page and
    // time, and exits 0.
    const QString path = files.Write(QStringLiteral("cut.bin"), full + full.mid(18).chopped(4));
    const ToolRun run = RunTool({path});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QByteArray("\"Datum\",\"User\",\"Seite\",\"Zeit in Millisekunden\"\r\n"
                                  "\"27.06.2013 12:00:00\",\"A\",\"\",\"\"\r\n"
                                  "\"27.06.2013 12:00:00\",\"A\",\"p\",\"3\"\r\n"));
}

struct FailureCase {
    const char* name;
    std::optional<QByteArray> contents; // of "x.bin"; none: no such file
    const char* message;
};

class MorvekStatsFailures : public MorvekStats, public testing::WithParamInterface<FailureCase> {};

TEST_P(MorvekStatsFailures, PrintTheMessageAndExit1) {
    const std::optional<QByteArray>& contents = GetParam().contents;
    // Without contents the path names a file that is never created.
    const QString path = contents ? files.Write(QStringLiteral("x.bin"), *contents)
                                  : files.Path(QStringLiteral("x.bin"));
    const ToolRun run = RunTool({path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QByteArray());
    // Standard error is exactly the message and one newline.
    EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(GetParam().message) + u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    MorvekStats, MorvekStatsFailures,
    testing::Values(FailureCase{"Missing", std::nullopt, "Datei nicht gefunden"},
                    FailureCase{"NoHeader", QByteArray("\x11STATISTIK_KENNUNX"),
                                "Kein Statistikdatei oder Lesefehler."}),
    [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST_F(MorvekStats, AFileItCannotOpenIsAnError) {
    // files.Path of an empty name is the temporary folder itself, so the tool is given a
    // directory.
    const ToolRun run = RunTool({files.Path(QString())});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.endsWith(" ist ein Verzeichnis und keine Datei.\n"))
        << run.err.toStdString();
}

// A device or a pipe is no statistics file: reading one would never end or never begin.
class MorvekStatsSpecialFiles : public MorvekStats, public testing::WithParamInterface<bool> {};

TEST_P(MorvekStatsSpecialFiles, AreFilesItCannotOpen) {
    // The fifo is created in both cases; only the true case passes its path.
    const morvek::test::Fifo fifo;
    const QString path = GetParam() ? fifo.Path() : QStringLiteral("/dev/zero");
    const ToolRun run = RunTool({path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QByteArray());
    // The same message covers a device, a pipe and a socket.
    EXPECT_EQ(QString::fromUtf8(run.err),
              path + u" ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein "
                     u"Socket.\n");
}

INSTANTIATE_TEST_SUITE_P(MorvekStats, MorvekStatsSpecialFiles, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& fifo) {
                             return std::string(fifo.param ? "Fifo" : "Device");
                         });

// "€", "„", "“" and "–" are Windows-1252 text; the CSV keeps their bytes, wherever it goes.
class MorvekStatsWindowsText : public MorvekStats, public testing::WithParamInterface<bool> {};

TEST_P(MorvekStatsWindowsText, IsWrittenWithItsWindowsBytes) {
    const QString statistics =
        files.Write(QStringLiteral("stat.bin"),
                    test::kHeader + test::Record(41452.5, "\x84M\x93", "\x80 \x96 S:\\b.xml", 7));
    const QByteArray expected(
        "\"Datum\",\"User\",\"Seite\",\"Zeit in Millisekunden\"\r\n"
        "\"27.06.2013 12:00:00\",\"\x84M\x93\",\"\x80 \x96 S:\\b.xml\",\"7\"\r\n");
    const bool toFile = GetParam();
    const QString csv = files.Path(QStringLiteral("calls.csv"));
    const ToolRun run = RunTool(toFile ? QStringList{statistics, csv} : QStringList{statistics});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QByteArray());
    // The bytes must be the same whether the CSV goes to a file or to standard output.
    EXPECT_EQ(toFile ? test::FileBytes(csv) : run.out, expected);
}

INSTANTIATE_TEST_SUITE_P(MorvekStats, MorvekStatsWindowsText, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& toFile) {
                             return std::string(toFile.param ? "CsvFile" : "StandardOutput");
                         });

TEST_F(MorvekStats, AFullStandardOutputIsAnError) {
    // /dev/full does not exist on every system, so the test is skipped without it.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no full device";
    }
    morvek::test::ToolOptions options;
    // The tool's standard output goes to the full device, where every write fails for lack of
    // space.
    options.standardOutputFile = QStringLiteral("/dev/full");
    const ToolRun run = RunTool({WriteStatistics()}, options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(run.err),
              QStringLiteral("Der Datenträger für Standardausgabe ist voll.\n"));
}

TEST_F(MorvekStats, ACsvFileItCannotWriteIsAnError) {
    // The folder "missing" does not exist, so the CSV file cannot be created, and standard error
    // ends with the not-found message.
    const ToolRun run = RunTool({WriteStatistics(), files.Path(QStringLiteral("missing/x.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.endsWith(" wurde nicht gefunden.\n")) << run.err.toStdString();
}

TEST_F(MorvekStats, WrongArgumentsShowTheUsage) {
    const ToolRun run = RunTool({});
    EXPECT_EQ(run.exitCode, 2);
    // The usage names one statistics file and an optional CSV file; a run with no arguments exits
    // with code 2.
    EXPECT_TRUE(run.err.startsWith("Aufruf: morvek-stats STATFILE [CSVFILE]"));
}

} // namespace
} // namespace morvek::statistics
