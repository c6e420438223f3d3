// Fetching a query's result from SQLite through the database library against a plain ODBC
// fetch loop of the same rows, measured in the same run: 1,000,000 rows of an integer, a real
// and a text column, executed and read into DatabaseRows / executed and read with SQLFetch and
// SQLGetData into fixed buffers. Connecting stays outside both timings.
// The table view's part: the same rows fetched in blocks and appended to the view's model, as
// the view's worker and model do, against the same plain loop; "bytes_per_row" is what the
// filled model holds per row, "text_bytes_per_row" the share of that in the cells' texts.

#include "database/database_session.h"
#include "ratio.h"
#include "ui/table/database_table_model.h"

#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sql.h>
#include <sqlext.h>

namespace {

using morvek::bench::Seconds;
namespace database = morvek::database;

constexpr int kRows = 1'000'000;
constexpr qsizetype kBlockRows = 1000;
constexpr qsizetype kViewBlockRows = 4000;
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

// The bytes the heap has handed out and not taken back, large blocks included.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

struct FilledModel {
    double seconds = 0;
    std::size_t heldBytes = 0;
    std::size_t textBytes = 0;
};

FilledModel FillModel() {
    database::DatabaseSession session;
    session.Connect(DatabaseConnection());
    FilledModel filled;
    const std::size_t before = HeapInUse();
    morvek::ui::DatabaseTableModel model;
    filled.seconds = Seconds([&] {
        session.Execute(kQuery);
        database::FetchStatus status = database::FetchStatus::More;
        while (status == database::FetchStatus::More) {
            std::vector<database::DatabaseRow> block;
            status = session.FetchBlock(kViewBlockRows, block);
            if (model.columnCount() == 0) {
                model.SetColumns(session.ColumnNames());
            }
            model.AppendRows(block);
        }
        model.Squeeze();
    });
    session.Close();
    filled.heldBytes = HeapInUse() - before;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            filled.textBytes += static_cast<std::size_t>(model.CellText(row, column).size()) * 2;
        }
    }
    return filled;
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

void FillViewModelToPlainOdbcLoop(benchmark::State& state) {
    DatabaseConnection();
    FilledModel last;
    morvek::bench::MeasureRatio(
        state,
        [&last] {
            last = FillModel();
            return last.seconds;
        },
        FetchWithPlainOdbc);
    state.counters["bytes_per_row"] = static_cast<double>(last.heldBytes) / kRows;
    state.counters["text_bytes_per_row"] = static_cast<double>(last.textBytes) / kRows;
}

} // namespace

BENCHMARK(FillViewModelToPlainOdbcLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(FetchRowsToPlainOdbcLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
