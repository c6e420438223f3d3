/*
 * Runs the morvek query tool as a separate process on a View1 reference to a temporary SQLite
 * table. The tests check its CSV output on standard output or in a file, and its exit codes. Exit
 * code 0 means success. Exit code 1 means a database or file error, and rows read before the error
 * are still written. Exit code 2 means wrong arguments.
 */
#include "query_tool.h"
#include "sqlite_database.h"
#include "support/fixtures.h"
#include "support/tool_run.h"

#include <QFile>
#include <gtest/gtest.h>

namespace morvek::database {
namespace {

using morvek::test::ToolRun;
using test::RunMorvekQuery;

class MorvekQuery : public testing::Test {
protected:
    // Builds "View1#<connection><extra>#<query>#Artikelliste". extra lets a test add driver
    // attributes such as ";StepAPI=1" to the connection field.
    QString Reference(const QString& query, const QString& extra = {}) const {
        return QStringLiteral("View1#") + database.Connection() + extra + u'#' + query +
               QStringLiteral("#Artikelliste");
    }

    test::SqliteDatabase database{{
        QStringLiteral("CREATE TABLE Artikel(Nr INTEGER, Name TEXT, Preis REAL, Seit DATE)"),
        QStringLiteral("INSERT INTO Artikel VALUES(9, 'Schraube \"M4\"', 0.05, '2013-06-27'), "
                       "(10, 'Dübel', NULL, NULL)"),
    }};
};

// Every field is quoted and every line ends in CRLF. Reals show six decimals, dates are
// dd.MM.yyyy, and NULLs are empty. The ü of Dübel is the single byte 0xFC, not UTF-8.
const QByteArray kCsv("\"Nr\",\"Name\",\"Preis\",\"Seit\"\r\n"
                      "\"9\",\"Schraube \"M4\"\",\"0.050000\",\"27.06.2013\"\r\n"
                      "\"10\",\"D\xFC"
                      "bel\",\"\",\"\"\r\n");

TEST_F(MorvekQuery, WritesTheResultToStandardOutput) {
    const ToolRun run = RunMorvekQuery({Reference(QStringLiteral("SELECT * FROM Artikel"))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kCsv);
    EXPECT_EQ(run.err, QByteArray());
}

// A second argument names the output file, and standard output then stays empty.
TEST_F(MorvekQuery, WritesTheCsvFile) {
    morvek::test::TempFiles files;
    const QString csv = files.Path(QStringLiteral("artikel.csv"));
    const ToolRun run = RunMorvekQuery({Reference(QStringLiteral("SELECT * FROM Artikel")), csv});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kCsv);
}

// A scheduled export must not pass a failed query off as an empty table.
TEST_F(MorvekQuery, ADatabaseErrorGoesToStandardErrorWithItsState) {
    // The table does not exist, so no header is written either.
    const ToolRun run = RunMorvekQuery({Reference(QStringLiteral("SELECT * FROM Nix"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_TRUE(run.err.contains("no such table: Nix")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("SQLSTATE HY000")) << run.err.toStdString();
}

TEST_F(MorvekQuery, RowsBeforeAnErrorAreWrittenAndTheExitCodeIs1) {
    // The row with Nr 10 overflows in abs. The driver steps through the result row by row, so the
    // row with Nr 9 has been fetched and written before the error.
    const ToolRun run = RunMorvekQuery(
        {Reference(QStringLiteral("SELECT Nr, CASE WHEN Nr = 10 THEN abs(-9223372036854775807 "
                                  "- 1) ELSE Nr END AS x FROM Artikel"),
                   QStringLiteral(";StepAPI=1"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QByteArray("\"Nr\",\"x\"\r\n\"9\",\"9\"\r\n"));
    EXPECT_TRUE(run.err.contains("integer overflow")) << run.err.toStdString();
}

TEST_F(MorvekQuery, ACsvFileThatCannotBeWrittenExits1) {
    morvek::test::TempFiles files;
    // The folder "fehlt" is never created, so the file cannot be opened; afterwards no file may be
    // left at that path.
    const QString csv = files.Path(QStringLiteral("fehlt/artikel.csv"));
    const ToolRun run = RunMorvekQuery({Reference(QStringLiteral("SELECT * FROM Artikel")), csv});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_FALSE(QFile::exists(csv));
}

class MorvekQueryArguments : public testing::TestWithParam<QStringList> {};

TEST_P(MorvekQueryArguments, WrongArgumentsExit2) {
    const ToolRun run = RunMorvekQuery(GetParam());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    EXPECT_FALSE(run.err.isEmpty());
}

// The argument lists are: no arguments, a reference with two output files, and a page file path in
// place of a View1 reference.
INSTANTIATE_TEST_SUITE_P(MorvekQuery, MorvekQueryArguments,
                         testing::Values(QStringList(),
                                         QStringList({QStringLiteral("View1#DSN=x#SELECT 1"),
                                                      QStringLiteral("a.csv"),
                                                      QStringLiteral("b.csv")}),
                                         QStringList({QStringLiteral("C:\\Seiten\\start.xml")})));

} // namespace
} // namespace morvek::database
