#pragma once

#include "database/database_error.h"
#include "database/database_row.h"
#include "database/database_session.h"

#include <QString>
#include <QStringList>
#include <vector>

// Queries run the way the table view and morvek-query run them, for the tests of both
// databases.
namespace morvek::database::test {

struct QueryResult {
    bool executed = false;
    QStringList columns;
    std::vector<DatabaseRow> rows;
    FetchStatus status = FetchStatus::Failed;
    DatabaseError error;
};

// Connects with the attributes, executes the query and reads its whole result in blocks of
// `blockRows` rows.
QueryResult Query(const QString& connection, const QString& query, qsizetype blockRows = 2);

// Runs the statements one by one on one connection; each failure fails the test.
void ExecuteStatements(const QString& connection, const QStringList& statements);

} // namespace morvek::database::test
