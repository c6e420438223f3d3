/*
 * Runs real queries through ODBC against temporary SQLite databases. The tests check how each
 * value becomes a text with a CellKind, that long or unusual texts arrive whole, and how failures
 * carry their SQL state and text with passwords hidden. They also check that Cancel, called from
 * another thread, stops an execution or a fetch. Most tests use Query, whose result gives
 * executed, status, columns, rows and error. A German default locale is set for each test because
 * dates are written in it.
 */
#include "database/database_reference.h"
#include "database/database_session.h"
#include "sqlite_database.h"
#include "support/printers.h"
#include "test_queries.h"

#include <QFileInfo>
#include <QLocale>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace morvek::database {
namespace {

using test::Query;
using test::QueryResult;
using test::SqliteDatabase;

// previousLocale is captured when the fixture is built, before SetUp changes the default, so
// TearDown can restore it.
class DatabaseSessionTest : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(previousLocale); }

    const QLocale previousLocale;
};

// Every kind of value the SQLite driver describes, one column each.
TEST_F(DatabaseSessionTest, FormatsEachValueByItsDescribedType) {
    // Row 0 has a value of every type and a NULL integer. Row 1 has NULLs in other columns, a
    // false bit, a midnight timestamp and a year-50 date.
    const SqliteDatabase database({
        QStringLiteral("CREATE TABLE Werte(i INTEGER, r REAL, t TEXT, v VARCHAR(20), d DATE, "
                       "ts TIMESTAMP, g GUID, b BLOB, f BIT, n INTEGER)"),
        QStringLiteral("INSERT INTO Werte VALUES(-5000000000, 2.5, 'Müller \"A\"', 'x', "
                       "'2013-06-27', '2013-06-27 12:30:05.75', "
                       "'6f9619ff-8b86-d011-b42d-00c04fc964ff', x'0102', 1, NULL)"),
        QStringLiteral("INSERT INTO Werte VALUES(9, -0.125, '', NULL, '0050-01-01', "
                       "'2013-06-27 00:00:00', NULL, NULL, 0, 7)"),
    });
    const QueryResult result = Query(database.Connection(), QStringLiteral("SELECT * FROM Werte"));
    ASSERT_TRUE(result.executed) << result.error.Text().toStdString();
    EXPECT_EQ(result.status, FetchStatus::End);
    EXPECT_EQ(result.columns,
              QStringList({QStringLiteral("i"), QStringLiteral("r"), QStringLiteral("t"),
                           QStringLiteral("v"), QStringLiteral("d"), QStringLiteral("ts"),
                           QStringLiteral("g"), QStringLiteral("b"), QStringLiteral("f"),
                           QStringLiteral("n")}));
    ASSERT_EQ(result.rows.size(), 2U);
    using K = CellKind;
    // The 64-bit integer arrives exact and reals show six decimals. The timestamp is written as
    // dd.MM.yyyy HH:mm:ss, so the .75 seconds are lost. The GUID comes back as text, the BLOB and
    // the NULL as empty strings, and the bit as "true".
    EXPECT_EQ(result.rows[0].texts,
              QStringList({QStringLiteral("-5000000000"), QStringLiteral("2.500000"),
                           QStringLiteral("Müller \"A\""), QStringLiteral("x"),
                           QStringLiteral("27.06.2013"), QStringLiteral("27.06.2013 12:30:05"),
                           QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"), QString(),
                           QStringLiteral("true"), QString()}));
    // Only integer, real, date and timestamp columns get kinds of their own. The kind belongs to
    // each cell, not to the column: n is Text here, where it is NULL, and Integer in row 1.
    EXPECT_EQ(result.rows[0].kinds, CellKinds({K::Integer, K::Real, K::Text, K::Text, K::Date,
                                               K::Date, K::Text, K::Text, K::Text, K::Text}));
    // A date in the year 50 comes back as "Invalid DateTime", and a midnight timestamp is written
    // without its time.
    EXPECT_EQ(result.rows[1].texts,
              QStringList({QStringLiteral("9"), QStringLiteral("-0.125000"), QString(), QString(),
                           QStringLiteral("Invalid DateTime"), QStringLiteral("27.06.2013"),
                           QString(), QString(), QStringLiteral("false"), QStringLiteral("7")}));
    EXPECT_EQ(result.rows[1].kinds, CellKinds({K::Integer, K::Real, K::Text, K::Text, K::Date,
                                               K::Date, K::Text, K::Text, K::Text, K::Integer}));
}

// Texts longer than the read buffer arrive in parts.
TEST_F(DatabaseSessionTest, ReadsLongTextsWhole) {
    const SqliteDatabase database({});
    // Hex of 1000 zero bytes gives 2000 '0' characters, each replaced by 'ä'. With "Ende" added,
    // the text has 2004 characters.
    const QueryResult result =
        Query(database.Connection(), QStringLiteral("SELECT replace(hex(zeroblob(1000)), '0', "
                                                    "'ä') || 'Ende' AS lang"));
    ASSERT_EQ(result.rows.size(), 1U) << result.error.Text().toStdString();
    EXPECT_EQ(result.rows[0].texts[0], QString(2000, u'ä') + QStringLiteral("Ende"));
}

// U+FEFF at the start of a value is data, not a byte-order mark to drop.
TEST_F(DatabaseSessionTest, KeepsEveryCharacterOfAText) {
    const SqliteDatabase database({});
    // char(65279) is U+FEFF.
    const QueryResult result =
        Query(database.Connection(), QStringLiteral("SELECT char(65279) || 'x' AS t"));
    ASSERT_EQ(result.rows.size(), 1U) << result.error.Text().toStdString();
    EXPECT_EQ(result.rows[0].texts[0], QStringLiteral("\uFEFFx"));
}

// The columns are known from the statement itself, and the fetch ends at once with status End.
TEST_F(DatabaseSessionTest, AnEmptyResultHasColumnsButNoRows) {
    const SqliteDatabase database({QStringLiteral("CREATE TABLE Leer(a INTEGER, b TEXT)")});
    const QueryResult result = Query(database.Connection(), QStringLiteral("SELECT * FROM Leer"));
    EXPECT_EQ(result.status, FetchStatus::End);
    EXPECT_EQ(result.columns, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(result.rows.empty());
}

// With the driver stepping through the result, the third row fails while it is fetched.
TEST_F(DatabaseSessionTest, AnErrorMidwayKeepsTheRowsReadBefore) {
    const SqliteDatabase database({
        QStringLiteral("CREATE TABLE z(x INTEGER)"),
        QStringLiteral("INSERT INTO z VALUES(1), (2), (3), (4)"),
    });
    // abs of the smallest 64-bit integer raises an integer overflow in SQLite, on the row where x
    // is 3. The statement executes, rows 1 and 2 are kept, and the status becomes Failed.
    const QueryResult result =
        Query(database.Connection() + QStringLiteral(";StepAPI=1"),
              QStringLiteral("SELECT x, CASE WHEN x = 3 THEN abs(-9223372036854775807 - 1) "
                             "ELSE x END AS y FROM z"));
    ASSERT_TRUE(result.executed) << result.error.Text().toStdString();
    EXPECT_EQ(result.status, FetchStatus::Failed);
    ASSERT_EQ(result.rows.size(), 2U);
    EXPECT_EQ(result.rows[1].texts, QStringList({QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(result.error.SqlState(), QStringLiteral("HY000"));
    EXPECT_TRUE(result.error.Text().contains(QStringLiteral("integer overflow")))
        << result.error.Text().toStdString();
}

// missingFile points the connection at a database file that does not exist.
struct FailureCase {
    const char* name;
    bool missingFile;
    const char16_t* query;
    const char16_t* sqlState;
    const char16_t* message;
};

class SessionFailures : public DatabaseSessionTest,
                        public testing::WithParamInterface<FailureCase> {};

TEST_P(SessionFailures, ReportTheDriversStateAndText) {
    const FailureCase& c = GetParam();
    const SqliteDatabase database({});
    // Appending ".fehlt" to the path of the database just created names a file that is not there.
    const QString connection =
        c.missingFile ? test::SqliteConnection(database.Path() + QStringLiteral(".fehlt"))
                      : database.Connection();
    const QueryResult result = Query(connection, QString::fromUtf16(c.query));
    EXPECT_FALSE(result.executed);
    EXPECT_EQ(result.error.SqlState(), QString::fromUtf16(c.sqlState));
    EXPECT_TRUE(result.error.Text().contains(QString::fromUtf16(c.message)))
        << result.error.Text().toStdString();
    // The error text carries the state as "SQLSTATE <state>" as well as the driver's message.
    EXPECT_TRUE(result.error.Text().contains(u"SQLSTATE " + QString::fromUtf16(c.sqlState)));
}

INSTANTIATE_TEST_SUITE_P(
    DatabaseSession, SessionFailures,
    testing::Values(
        FailureCase{"MissingFileIsNotCreated", true, u"SELECT 1", u"HY000", u"connect failed"},
        FailureCase{"UnknownTable", false, u"SELECT * FROM Nix", u"HY000", u"no such table: Nix"},
        FailureCase{"SyntaxError", false, u"SELEKT 1", u"HY000", u"syntax error"}),
    [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

// The file must not exist after the connect attempt; otherwise later connects would silently open
// an empty database.
TEST_F(DatabaseSessionTest, AMissingFileStaysMissing) {
    const SqliteDatabase database({});
    const QString missing = database.Path() + QStringLiteral(".fehlt");
    Query(test::SqliteConnection(missing), QStringLiteral("SELECT 1"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

struct ConnectFailureCase {
    const char16_t* connection;
    const char16_t* sqlState;
};

class ConnectFailures : public testing::TestWithParam<ConnectFailureCase> {};

// The driver manager's own failures: the state the connection dialog reacts to (IM002), and
// unixODBC's warning for a driver library it cannot load, which is all that it reports then.
TEST_P(ConnectFailures, AreReportedWithoutThePassword) {
    const QueryResult result =
        Query(QString::fromUtf16(GetParam().connection), QStringLiteral("SELECT 1"));
    EXPECT_FALSE(result.executed);
    EXPECT_EQ(result.error.SqlState(), QString::fromUtf16(GetParam().sqlState));
    EXPECT_FALSE(result.error.Text().contains(QStringLiteral("geheim")));
}

INSTANTIATE_TEST_SUITE_P(
    DatabaseSession, ConnectFailures,
    testing::Values(ConnectFailureCase{u"DSN=GibtEsNicht;UID=max;PWD=geheim", u"IM002"},
                    ConnectFailureCase{u"DRIVER=KeinTreiber;PWD=geheim", u"01000"}));

// Two records in one error. HidePasswords must replace the password in each of them, the second
// being only the password and a '!'.
TEST(DatabaseError, HidesPasswordsInEveryRecord) {
    DatabaseError error{
        {{QStringLiteral("28000"), 1, QStringLiteral("Anmeldung mit geheim abgelehnt")},
         {QStringLiteral("01000"), 2, QStringLiteral("geheim!")}}};
    error.HidePasswords({QStringLiteral("geheim")});
    // Text writes each record as "<message> (SQLSTATE s, Code n)" and joins the records with a
    // newline.
    EXPECT_EQ(error.Text(), QStringLiteral("Anmeldung mit *** abgelehnt (SQLSTATE 28000, Code "
                                           "1)\n***! (SQLSTATE 01000, Code 2)"));
}

// The query counts a billion rows; only a cancel ends it within the test's time.
TEST_F(DatabaseSessionTest, CancelFromAnotherThreadEndsALongExecution) {
    const SqliteDatabase database({});
    DatabaseSession session;
    ASSERT_TRUE(session.Connect(database.Connection()));
    std::promise<void> started;
    // The promise tells the main thread that the worker has started before the first Cancel is
    // sent.
    std::future<bool> executed = std::async(std::launch::async, [&] {
        started.set_value();
        return session.Execute(
            QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                           "WHERE x < 1000000000) SELECT count(*) FROM c"));
    });
    started.get_future().wait();
    // A cancel just before the driver starts executing may be missed: repeat it.
    do {
        session.Cancel();
    } while (executed.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    // After a cancel, Execute returns false and the session reports IsCancelled, but its Error
    // stays empty: a cancel is not a database error.
    EXPECT_FALSE(executed.get());
    EXPECT_TRUE(session.IsCancelled());
    EXPECT_TRUE(session.Error().IsEmpty()) << session.Error().Text().toStdString();
}

// Rows fetched before the cancel stay; the fetching stops at the next row.
TEST_F(DatabaseSessionTest, CancelBetweenBlocksKeepsTheRowsRead) {
    const SqliteDatabase database({});
    DatabaseSession session;
    ASSERT_TRUE(session.Connect(database.Connection() + QStringLiteral(";StepAPI=1")));
    // The recursive query never ends on its own, so the rows can only stop because of the cancel.
    ASSERT_TRUE(session.Execute(QStringLiteral(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c")));
    std::vector<DatabaseRow> rows;
    // Three rows arrive and More is returned, because the result has further rows.
    ASSERT_EQ(session.FetchBlock(3, rows), FetchStatus::More);
    // The thread is joined before the next fetch, so the cancel is already in place when
    // FetchBlock runs.
    std::thread([&session] { session.Cancel(); }).join();
    // No row is added after the cancel, so exactly the three rows from before remain.
    EXPECT_EQ(session.FetchBlock(3, rows), FetchStatus::Cancelled);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].texts, QStringList({QStringLiteral("3")}));
    // A cancelled session executes no further statement.
    EXPECT_FALSE(session.Execute(QStringLiteral("SELECT 1")));
}

} // namespace
} // namespace morvek::database
