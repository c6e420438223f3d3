// morvek-query REFERENCE [CSVFILE]: runs the query of a "View1#connection#query#title"
// reference as the table view does and writes its result as CSV, headed by the column names,
// to CSVFILE or standard output. A database error goes to standard error with its SQLSTATE
// and makes the exit code 1; the rows read before it are still written.

#include "database/database_reference.h"
#include "database/database_session.h"
#include "platform/host.h"
#include "statistics/csv_export.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace morvek;

constexpr qsizetype kBlockRows = 1000;

struct QueryResult {
    QStringList columnNames;
    std::vector<database::DatabaseRow> rows;
    bool executed = false;
    bool complete = false;
};

QueryResult RunQuery(const QString& reference) {
    const database::DatabaseReference fields = database::SplitDatabaseReference(reference);
    database::DatabaseSession session;
    QueryResult result;
    if (session.Connect(database::ConnectionString(fields.connection)) &&
        session.Execute(fields.query)) {
        result.executed = true;
        result.columnNames = session.ColumnNames();
        database::FetchStatus status = database::FetchStatus::More;
        while (status == database::FetchStatus::More) {
            status = session.FetchBlock(kBlockRows, result.rows);
        }
        result.complete = status == database::FetchStatus::End;
    }
    if (!session.Error().IsEmpty()) {
        platform::CurrentHost().messages->ShowMessage(session.Error().Text());
    }
    return result;
}

int WriteResult(QIODevice& out, const QueryResult& result) {
    return statistics::WriteCsv(
        out, result.columnNames, static_cast<qsizetype>(result.rows.size()),
        [&result](qsizetype row) { return result.rows[static_cast<std::size_t>(row)].texts; });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fputs("Aufruf: morvek-query REFERENZ [CSVFILE]\n", stderr);
        return 2;
    }
    if (!database::IsDatabaseReference(arguments[1])) {
        std::fputs("morvek-query: die Referenz beginnt nicht mit View1#\n", stderr);
        return 2;
    }
    const QueryResult result = RunQuery(arguments[1]);
    if (!result.executed) {
        return 1;
    }
    const auto write = [&result](QIODevice& out) { return WriteResult(out, result); };
    const bool written = arguments.size() == 3 ? statistics::ExportCsvFile(arguments[2], write)
                                               : statistics::ExportCsvToStandardOutput(write);
    return written && result.complete ? 0 : 1;
}
