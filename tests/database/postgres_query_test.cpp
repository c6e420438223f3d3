/*
 * Runs the real morvek-query program end to end against the shared PostgreSQL cluster and checks
 * the CSV file it writes. Before each test the fixture rebuilds the artikel table, so every case
 * starts from the same two rows. The program then gets a view reference, built from the cluster's
 * connection attributes, and an output path.
 */
#include "postgres_cluster.h"
#include "query_tool.h"
#include "support/fixtures.h"
#include "support/tool_run.h"
#include "test_queries.h"

#include <QFile>
#include <gtest/gtest.h>

namespace morvek::database {
namespace {

using morvek::test::ToolRun;
using test::SharedPostgresCluster;

class PostgresQuery : public testing::Test {
protected:
    void SetUp() override {
        // The cluster is shared by every test of the process. If it did not start, this assertion
        // stops the test here and prints why, before any statement goes to a server that is not
        // there.
        ASSERT_TRUE(SharedPostgresCluster().IsRunning())
            << SharedPostgresCluster().Error().toStdString();
        // The table is dropped and rebuilt before each test, so rows left by an earlier test never
        // reach the expected output. The second row is NULL in every column except nr, name and
        // aktiv.
        test::ExecuteStatements(
            SharedPostgresCluster().Connection(),
            {QStringLiteral("DROP TABLE IF EXISTS artikel"),
             QStringLiteral("CREATE TABLE artikel(nr integer, name varchar(40), preis real, "
                            "seit date, aktiv boolean, kennung uuid, bild bytea)"),
             QStringLiteral("INSERT INTO artikel VALUES"
                            "(9, 'Schraube \"M4\"', 0.05, '2013-06-27', true, "
                            "'6f9619ff-8b86-d011-b42d-00c04fc964ff', '\\x01'), "
                            "(10, 'Dübel', NULL, NULL, false, NULL, NULL)")});
    }

    static QString Reference() {
        // Four pieces joined by '#': a view name, the connection attributes, the query and a
        // title. The ORDER BY fixes the row order that the expected file depends on.
        return QStringLiteral("View1#") + SharedPostgresCluster().Connection() +
               QStringLiteral("#SELECT * FROM artikel ORDER BY nr#Artikelliste");
    }
};

// The real program, end to end: the server's rows as CSV in ISO 8859-1.
TEST_F(PostgresQuery, WritesTheTableAsCsv) {
    morvek::test::TempFiles files;
    const QString csv = files.Path(QStringLiteral("artikel.csv"));
    const ToolRun run = test::RunMorvekQuery({Reference(), csv});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QByteArray());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every cell is quoted and each line ends in CRLF. From the rows: real 0.05 prints as
    // 0.050000, the date comes out in German day order, the uuid in capitals, and bytea and NULLs
    // as empty cells. The ü is the single Latin-1 byte FC. The literal is split after \xFC so that
    // 'b' and 'e' are not read as further hex digits.
    EXPECT_EQ(file.readAll(),
              QByteArray("\"nr\",\"name\",\"preis\",\"seit\",\"aktiv\",\"kennung\",\"bild\"\r\n"
                         "\"9\",\"Schraube \"M4\"\",\"0.050000\",\"27.06.2013\",\"true\","
                         "\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"\"\r\n"
                         "\"10\",\"D\xFC"
                         "bel\",\"\",\"\",\"false\",\"\",\"\"\r\n"));
}

} // namespace
} // namespace morvek::database
