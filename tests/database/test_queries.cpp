#include "test_queries.h"

#include "database/database_reference.h"

#include <gtest/gtest.h>

namespace morvek::database::test {

// A failed connect leaves executed false and status Failed. Otherwise blocks are fetched until
// FetchBlock returns anything but More. The session's error is copied last, so it comes from the
// step that stopped.
QueryResult Query(const QString& connection, const QString& query, qsizetype blockRows) {
    DatabaseSession session;
    QueryResult result;
    if (session.Connect(ConnectionString(connection))) {
        result.executed = session.Execute(query);
        result.columns = session.ColumnNames();
        while (result.executed &&
               (result.status = session.FetchBlock(blockRows, result.rows)) == FetchStatus::More) {
        }
    }
    result.error = session.Error();
    return result;
}

void ExecuteStatements(const QString& connection, const QStringList& statements) {
    DatabaseSession session;
    // Unlike in Query, the attributes go straight to Connect. A failed ASSERT_TRUE returns only
    // from this helper, and the calling test goes on.
    const bool connected = session.Connect(connection);
    ASSERT_TRUE(connected) << session.Error().Text().toStdString();
    for (const QString& statement : statements) {
        EXPECT_TRUE(session.Execute(statement))
            << statement.toStdString() << ": " << session.Error().Text().toStdString();
    }
}

} // namespace morvek::database::test
