// Fetching a query's result from SQLite through the database library against a plain ODBC
// fetch loop of the same rows, measured in the same run: 1,000,000 rows of an integer, a real
// and a text column, executed and read into DatabaseRows / executed and read with SQLFetch and
// SQLGetData into fixed buffers. Connecting stays outside both timings.

#include "database/database_session.h"
#include "ratio.h"

#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

namespace {

using morvek::bench::Seconds;
namespace database = morvek::database;

constexpr int kRows = 1'000'000;
constexpr qsizetype kBlockRows = 1000;
const QString kQuery = QStringLiteral("SELECT Nr, Preis, Name FROM Artikel");

// The database file, made once per run in a temporary folder.
QString DatabaseConnection() {
    static QTemporaryDir dir;
    static const QString connection = []() -> QString {
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        database::DatabaseSession session;
        session.Connect(QStringLiteral("DRIVER=SQLite3;Database=") + path);
        session.Execute(QStringLiteral("CREATE TABLE Artikel(Nr INTEGER, Preis REAL, Name TEXT)"));
        session.Execute(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                       "FROM c WHERE x < %1) INSERT INTO Artikel SELECT x, "
                                       "x * 0.25, 'Artikel ' || x FROM c")
                            .arg(kRows));
        return QStringLiteral("DRIVER=SQLite3;Database=") + path + QStringLiteral(";NoCreat=1;");
    }();
    return connection;
}

double FetchWithSession() {
    database::DatabaseSession session;
    session.Connect(DatabaseConnection());
    std::vector<database::DatabaseRow> rows;
    return Seconds([&] {
        session.Execute(kQuery);
        while (session.FetchBlock(kBlockRows, rows) == database::FetchStatus::More) {
        }
        benchmark::DoNotOptimize(rows.data());
    });
}

double FetchWithPlainOdbc() {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                  0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    const QByteArray attributes = DatabaseConnection().toUtf8();
    SQLDriverConnect(connection, nullptr,
                     reinterpret_cast<SQLCHAR*>(const_cast<char*>(attributes.constData())), SQL_NTS,
                     nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    const double seconds = Seconds([&] {
        SQLExecDirectW(statement,
                       const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(kQuery.utf16())),
                       static_cast<SQLINTEGER>(kQuery.size()));
        SQLBIGINT number = 0;
        SQLDOUBLE price = 0;
        std::array<SQLWCHAR, 256> name{};
        SQLLEN indicator = 0;
        std::size_t rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(statement))) {
            SQLGetData(statement, 1, SQL_C_SBIGINT, &number, sizeof number, &indicator);
            SQLGetData(statement, 2, SQL_C_DOUBLE, &price, sizeof price, &indicator);
            SQLGetData(statement, 3, SQL_C_WCHAR, name.data(), sizeof name, &indicator);
            ++rows;
        }
        // The library closes the result at its end, which frees the driver's copy of it.
        SQLFreeStmt(statement, SQL_CLOSE);
        benchmark::DoNotOptimize(rows);
    });
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return seconds;
}

void FetchRowsToPlainOdbcLoop(benchmark::State& state) {
    DatabaseConnection();
    morvek::bench::MeasureRatio(state, FetchWithSession, FetchWithPlainOdbc);
}

} // namespace

BENCHMARK(FetchRowsToPlainOdbcLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
