/*
 * Checks that the committed sample SQLite database matches what its SQL script builds. The test
 * feeds the script to the sqlite3 shell to build a fresh file in a temporary folder. It reads the
 * Artikel table from both files through the same session code and compares them row by row.
 */
#include "database/database_reference.h"
#include "database/database_session.h"
#include "sqlite_database.h"
#include "support/printers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::database {
namespace {

const QString kSampleFolder = QStringLiteral(MORVEK_SAMPLE "/Datenbank");

// Failures here are non-fatal expectations, so the caller still gets whatever rows were read. One
// block of 1000 rows must reach End, which limits the sample to fewer rows than that.
std::vector<DatabaseRow> ReadArticles(const QString& databaseFile) {
    DatabaseSession session;
    std::vector<DatabaseRow> rows;
    EXPECT_TRUE(session.Connect(ConnectionString(test::SqliteConnection(databaseFile))));
    EXPECT_TRUE(session.Execute(QStringLiteral("SELECT * FROM Artikel ORDER BY Nr")))
        << session.Error().Text().toStdString();
    EXPECT_EQ(session.FetchBlock(1000, rows), FetchStatus::End);
    return rows;
}

// The committed database file is what its script builds, so that the script stays the
// source to edit.
TEST(SampleDatabase, HoldsWhatItsScriptBuilds) {
    QTemporaryDir dir;
    const QString built = dir.filePath(QStringLiteral("Lager.db"));
    QProcess sqlite;
    sqlite.setStandardInputFile(kSampleFolder + QStringLiteral("/Lager.sql"));
    sqlite.start(QStringLiteral("sqlite3"), {built});
    // The shell gets ten seconds to finish. A timeout or a nonzero exit stops the test before
    // either file is read.
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

    const std::vector<DatabaseRow> expected = ReadArticles(built);
    const std::vector<DatabaseRow> committed =
        ReadArticles(kSampleFolder + QStringLiteral("/Lager.db"));
    ASSERT_EQ(committed.size(), expected.size());
    // Two empty results would compare equal, so at least one row is required.
    ASSERT_FALSE(committed.empty());
    for (std::size_t row = 0; row < committed.size(); ++row) {
        EXPECT_EQ(committed[row].texts, expected[row].texts) << "row " << row;
        EXPECT_EQ(committed[row].kinds, expected[row].kinds) << "row " << row;
    }
}

} // namespace
} // namespace morvek::database
