#include "database/database_row.h"
#include "postgres_cluster.h"
#include "support/printers.h"
#include "test_queries.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

namespace morvek::database {
namespace {

using test::Query;
using test::QueryResult;
using test::SharedPostgresCluster;

// One column per type, a row of values and a row of NULLs.
const QStringList kValuesTable = {
    QStringLiteral("DROP TABLE IF EXISTS werte"),
    QStringLiteral("CREATE TABLE werte(kurz smallint, nr integer, lang bigint, einfach real, "
                   "doppelt double precision, ja boolean, nein boolean, tag date, "
                   "zeit timestamp, mitternacht timestamp, alt date, wort varchar(40), "
                   "notiz text, kennung uuid, bild bytea)"),
    QStringLiteral("INSERT INTO werte VALUES(-32768, 2147483647, -5000000000, 2.5, -0.125, "
                   "true, false, '2013-06-27', '2013-06-27 12:30:05.75', "
                   "'2013-06-27 00:00:00', '0050-01-01', 'Müller \"A\"', "
                   "'Grüße, € und 😀', '6f9619ff-8b86-d011-b42d-00c04fc964ff', '\\x0102')"),
    QStringLiteral("INSERT INTO werte(nr) VALUES(NULL)"),
};

// Dates are formatted in the default locale, German here as for the SQLite tests.
class PostgresTest : public testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(SharedPostgresCluster().IsRunning())
            << SharedPostgresCluster().Error().toStdString();
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }

    static QString Connection() { return SharedPostgresCluster().Connection(); }

private:
    const QLocale previousLocale;
};

// The table is read once, by the first case that needs it.
const QueryResult& ValuesResult() {
    static const QueryResult result = [] {
        test::ExecuteStatements(SharedPostgresCluster().Connection(), kValuesTable);
        return Query(SharedPostgresCluster().Connection(),
                     QStringLiteral("SELECT * FROM werte ORDER BY nr"));
    }();
    return result;
}

struct ValueCase {
    const char* column;
    QString text;
    CellKind kind;
};

class PostgresValues : public PostgresTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(PostgresValues, AreFormattedByTheirType) {
    const ValueCase& c = GetParam();
    const QueryResult& result = ValuesResult();
    ASSERT_EQ(result.status, FetchStatus::End) << result.error.Text().toStdString();
    ASSERT_EQ(result.rows.size(), 2U);
    const qsizetype column = result.columns.indexOf(QString::fromLatin1(c.column));
    ASSERT_GE(column, 0);
    EXPECT_EQ(result.rows[0].texts[column], c.text);
    EXPECT_EQ(result.rows[0].kinds[column], c.kind);
    EXPECT_EQ(result.rows[1].texts[column], QString()) << "NULL";
    EXPECT_EQ(result.rows[1].kinds[column], CellKind::Text) << "NULL";
}

// Where the PostgreSQL driver delivers other types than SQLite's, the cells still follow the
// one table: booleans arrive as the characters "1" and "0", uuid as a GUID that the driver
// writes in capitals, bytea as binary.
INSTANTIATE_TEST_SUITE_P(
    Postgres, PostgresValues,
    testing::Values(ValueCase{"kurz", QStringLiteral("-32768"), CellKind::Integer},
                    ValueCase{"nr", QStringLiteral("2147483647"), CellKind::Integer},
                    ValueCase{"lang", QStringLiteral("-5000000000"), CellKind::Integer},
                    ValueCase{"einfach", QStringLiteral("2.500000"), CellKind::Real},
                    ValueCase{"doppelt", QStringLiteral("-0.125000"), CellKind::Real},
                    ValueCase{"ja", QStringLiteral("true"), CellKind::Text},
                    ValueCase{"nein", QStringLiteral("false"), CellKind::Text},
                    ValueCase{"tag", QStringLiteral("27.06.2013"), CellKind::Date},
                    ValueCase{"zeit", QStringLiteral("27.06.2013 12:30:05"), CellKind::Date},
                    ValueCase{"mitternacht", QStringLiteral("27.06.2013"), CellKind::Date},
                    ValueCase{"alt", QStringLiteral("Invalid DateTime"), CellKind::Date},
                    ValueCase{"wort", QStringLiteral("Müller \"A\""), CellKind::Text},
                    ValueCase{"notiz", QStringLiteral("Grüße, € und 😀"), CellKind::Text},
                    ValueCase{"kennung", QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"),
                              CellKind::Text},
                    ValueCase{"bild", QString(), CellKind::Text}),
    [](const testing::TestParamInfo<ValueCase>& param) { return param.param.column; });

// The driver's limit for long character data (MaxLongVarcharSize) cuts no value short.
TEST_F(PostgresTest, ReadsLongTextsWhole) {
    const QueryResult result =
        Query(Connection(), QStringLiteral("SELECT repeat('ä', 10000) || 'Ende' AS lang"));
    ASSERT_EQ(result.rows.size(), 1U) << result.error.Text().toStdString();
    EXPECT_EQ(result.rows[0].texts[0], QString(10000, u'ä') + QStringLiteral("Ende"));
}

struct OrderCase {
    const char* column;
    QStringList ascending; // the column's texts after sorting
};

class PostgresOrder : public PostgresTest, public testing::WithParamInterface<OrderCase> {};

// The database returns the rows in an order that is wrong for every column; sorting by the
// cells' kinds puts them right.
TEST_P(PostgresOrder, SortsByTheKindOfTheColumn) {
    const QueryResult result =
        Query(Connection(), QStringLiteral("SELECT * FROM (VALUES "
                                           "(10, 'b', 10.5::real, DATE '2013-01-01'), "
                                           "(9, 'A', 9.25::real, DATE '2012-12-31'), "
                                           "(-1, 'C', -2.0::real, DATE '2013-06-27')"
                                           ") AS t(ganz, wort, wert, tag)"));
    ASSERT_EQ(result.rows.size(), 3U) << result.error.Text().toStdString();
    const qsizetype column = result.columns.indexOf(QString::fromLatin1(GetParam().column));
    ASSERT_GE(column, 0);
    std::vector<DatabaseRow> rows = result.rows;
    std::stable_sort(rows.begin(), rows.end(),
                     [column](const DatabaseRow& a, const DatabaseRow& b) {
                         return CompareDatabaseRows(a, b, column) < 0;
                     });
    QStringList sorted;
    for (const DatabaseRow& row : rows) {
        sorted.append(row.texts[column]);
    }
    EXPECT_EQ(sorted, GetParam().ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Postgres, PostgresOrder,
    testing::Values(
        OrderCase{"ganz", {QStringLiteral("-1"), QStringLiteral("9"), QStringLiteral("10")}},
        OrderCase{"wort", {QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("C")}},
        OrderCase{
            "wert",
            {QStringLiteral("-2.000000"), QStringLiteral("9.250000"), QStringLiteral("10.500000")}},
        OrderCase{"tag",
                  {QStringLiteral("31.12.2012"), QStringLiteral("01.01.2013"),
                   QStringLiteral("27.06.2013")}}),
    [](const testing::TestParamInfo<OrderCase>& param) { return param.param.column; });

struct ErrorCase {
    const char* name;
    const char16_t* attributes; // added to the connection
    bool executed;
    std::size_t rowsRead;
};

class PostgresErrors : public PostgresTest, public testing::WithParamInterface<ErrorCase> {};

// The third row divides by zero. The driver reads the whole result while it executes, unless
// it is told to fetch through a cursor a few rows at a time: then the error comes while the
// rows are fetched, and the rows before it stay.
TEST_P(PostgresErrors, KeepTheRowsReadBefore) {
    const ErrorCase& c = GetParam();
    const QueryResult result =
        Query(Connection() + QString::fromUtf16(c.attributes),
              QStringLiteral("SELECT x, 10 / (3 - x) AS y FROM generate_series(1, 5) AS x"));
    EXPECT_EQ(result.executed, c.executed);
    EXPECT_EQ(result.rows.size(), c.rowsRead);
    if (!result.rows.empty()) {
        EXPECT_EQ(result.rows.back().texts,
                  QStringList({QStringLiteral("2"), QStringLiteral("10")}));
    }
    EXPECT_EQ(result.error.SqlState(), QStringLiteral("22012"));
    EXPECT_TRUE(result.error.Text().contains(QStringLiteral("division by zero")))
        << result.error.Text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Postgres, PostgresErrors,
    testing::Values(ErrorCase{"WholeResultAtOnce", u"", false, 0},
                    ErrorCase{"CursorTwoRowsAtATime", u";UseDeclareFetch=1;Fetch=2", true, 2}),
    [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });

} // namespace
} // namespace morvek::database
