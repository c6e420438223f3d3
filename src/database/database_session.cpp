/*
 * Wraps an ODBC environment, one connection and one statement at a time. Connect must succeed
 * before Execute, which creates a forward-only, read-only statement, runs the query and describes
 * its columns. FetchBlock then reads rows until the result ends, and that closes the statement.
 * Cancel may come from another thread: an atomic flag is checked between steps, and phaseMutex
 * guards the statement handle and the phase, so SQLCancel reaches the driver only during
 * execution. Driver errors have the connection's passwords masked before they are kept.
 */
#include "database/database_session.h"

#include "database/column_reader.h"
#include "database/database_reference.h"
#include "database/odbc_handle.h"

namespace morvek::database {

// The ODBC side of a session, kept out of the header so that its users need no ODBC headers.
struct DatabaseSession::Handles {
    // Only the environment is allocated at construction; the connection and the statement are
    // assigned in Connect and Execute.
    OdbcHandle environment{SQL_HANDLE_ENV, SQL_NULL_HANDLE};
    OdbcHandle connection;
    OdbcHandle statement;
    // The column list is empty whenever no result is open, and FetchBlock reads an empty list as
    // the end.
    std::vector<ResultColumn> columns;
    // A single reader, so its text buffer is reused across rows and queries.
    CellReader reader;
};

DatabaseSession::DatabaseSession() : odbc(std::make_unique<Handles>()) {
    // ODBC 3 behaviour is declared on the environment before any connection handle is allocated
    // from it. Without a valid environment, Connect reports HY001.
    if (odbc->environment.IsValid()) {
        SQLSetEnvAttr(odbc->environment.Get(), SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
}

DatabaseSession::~DatabaseSession() {
    Close();
}

bool DatabaseSession::Fail(const OdbcHandle& handle) {
    // The diagnostics come from the handle that failed. A failure without any record still gets an
    // HY000 error, so false always comes with an error here.
    error = handle.Diagnostics();
    if (error.IsEmpty()) {
        error = MakeError(QStringLiteral("HY000"),
                          QStringLiteral("Unbekannter Fehler des ODBC-Treibers"));
    }
    error.HidePasswords(passwords);
    return false;
}

bool DatabaseSession::Connect(const QString& connectionString) {
    Close();
    error = {};
    // Passwords are gathered before anything can fail, so that every driver message of this
    // connection is masked.
    passwords = ConnectionPasswords(connectionString);
    if (!odbc->environment.IsValid()) {
        error = MakeError(QStringLiteral("HY001"),
                          QStringLiteral("Der ODBC-Treibermanager ist nicht verfügbar"));
        return false;
    }
    odbc->connection = OdbcHandle(SQL_HANDLE_DBC, odbc->environment.Get());
    if (!odbc->connection.IsValid()) {
        // When the connection handle cannot be allocated, the diagnostics are read from its
        // parent, the environment.
        return Fail(odbc->environment);
    }
    const QString attributes = DriverConnectString(connectionString);
    SQLSMALLINT completedLength = 0;
    // The null window handle and SQL_DRIVER_NOPROMPT keep the driver from showing a dialog. The
    // length counts UTF-16 characters, as the wide call expects, and the completed string is not
    // requested.
    const SQLRETURN result = SQLDriverConnectW(odbc->connection.Get(), nullptr,
                                               const_cast<SQLWCHAR*>(ToSqlWChar(attributes)),
                                               static_cast<SQLSMALLINT>(attributes.size()), nullptr,
                                               0, &completedLength, SQL_DRIVER_NOPROMPT);
    if (!Succeeded(result)) {
        Fail(odbc->connection);
        // The failed connection handle is freed now; connected stays false, so Close will not
        // disconnect it.
        odbc->connection.Reset();
        return false;
    }
    connected = true;
    return true;
}

void DatabaseSession::SetPhase(Phase next) {
    const std::lock_guard lock(phaseMutex);
    phase = next;
}

void DatabaseSession::CloseStatement() {
    // The statement is freed under the lock, so Cancel cannot call SQLCancel on a handle being
    // freed.
    const std::lock_guard lock(phaseMutex);
    phase = Phase::Idle;
    odbc->statement.Reset();
    odbc->columns.clear();
}

bool DatabaseSession::Execute(const QString& query) {
    // Any earlier result is closed first, since a session holds one statement at a time.
    CloseStatement();
    error = {};
    if (!connected) {
        error = MakeError(QStringLiteral("08003"), QStringLiteral("Keine Verbindung"));
        return false;
    }
    OdbcHandle created(SQL_HANDLE_STMT, odbc->connection.Get());
    if (!created.IsValid()) {
        return Fail(odbc->connection);
    }
    // The cursor is forward-only and read-only, because the rows are read once, in order.
    SQLSetStmtAttr(created.Get(), SQL_ATTR_CURSOR_TYPE,
                   reinterpret_cast<SQLPOINTER>(SQL_CURSOR_FORWARD_ONLY), 0);
    SQLSetStmtAttr(created.Get(), SQL_ATTR_CONCURRENCY,
                   reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    {
        // The new statement and the Executing phase become visible to Cancel together, so Cancel
        // never pairs Executing with the old handle.
        const std::lock_guard lock(phaseMutex);
        odbc->statement = std::move(created);
        phase = Phase::Executing;
    }
    // A cancel that came before the phase was Executing could not reach the driver, so the flag is
    // checked again here.
    if (cancelled) {
        CloseStatement();
        return false;
    }
    const SQLRETURN result =
        SQLExecDirectW(odbc->statement.Get(), const_cast<SQLWCHAR*>(ToSqlWChar(query)),
                       static_cast<SQLINTEGER>(query.size()));
    // Once execution returns, Cancel no longer calls SQLCancel, and only the flag ends the
    // fetching.
    SetPhase(Phase::Fetching);
    // The flag is checked before the result, so a cancelled execution ends with Error() empty even
    // when the driver reported an error.
    if (cancelled) {
        CloseStatement();
        return false;
    }
    // SQL_NO_DATA is not a failure: a searched UPDATE or DELETE that touched no rows returns it.
    if (!Succeeded(result) && result != SQL_NO_DATA) {
        Fail(odbc->statement);
        CloseStatement();
        return false;
    }
    std::optional<std::vector<ResultColumn>> described =
        DescribeColumns(odbc->statement.Get(), error);
    if (!described) {
        error.HidePasswords(passwords);
        CloseStatement();
        return false;
    }
    // A result without columns leaves the list empty, and FetchBlock then returns End at once.
    odbc->columns = std::move(*described);
    return true;
}

QStringList DatabaseSession::ColumnNames() const {
    QStringList names;
    for (const ResultColumn& column : odbc->columns) {
        names.append(column.name);
    }
    return names;
}

FetchStatus DatabaseSession::FetchBlock(qsizetype maxRows, std::vector<DatabaseRow>& rows) {
    if (odbc->columns.empty()) {
        // No open result: either it ended earlier or nothing was executed.
        return cancelled ? FetchStatus::Cancelled : FetchStatus::End;
    }
    for (qsizetype count = 0; count < maxRows; ++count) {
        // The flag is checked before each row, so a cancel ends the block within one fetch.
        if (cancelled) {
            return FetchStatus::Cancelled;
        }
        const SQLRETURN result = SQLFetch(odbc->statement.Get());
        if (result == SQL_NO_DATA) {
            // The result is closed as soon as it is exhausted, and any later call returns End from
            // the empty column list.
            CloseStatement();
            return FetchStatus::End;
        }
        DatabaseRow row;
        // A row that fails is dropped, but the rows already appended stay in `rows`.
        if (!Succeeded(result) ||
            !odbc->reader.ReadRow(odbc->statement.Get(), odbc->columns, row)) {
            Fail(odbc->statement);
            CloseStatement();
            return FetchStatus::Failed;
        }
        rows.push_back(std::move(row));
    }
    // More comes after exactly maxRows rows even when none are left; the next call then returns
    // End without rows.
    return FetchStatus::More;
}

void DatabaseSession::Cancel() {
    // The flag is set before taking the lock, so the checks in Execute and FetchBlock see it even
    // while this call waits for the mutex.
    cancelled = true;
    const std::lock_guard lock(phaseMutex);
    if (phase == Phase::Executing) {
        // Under the lock, the statement handle cannot be freed or replaced while SQLCancel uses
        // it.
        SQLCancel(odbc->statement.Get());
    }
}

void DatabaseSession::Close() {
    // The statement goes first, so no statement handle outlives its connection.
    CloseStatement();
    if (connected) {
        SQLDisconnect(odbc->connection.Get());
        connected = false;
    }
    // The reset runs whether or not the session was connected, so destroying a session always
    // frees its connection handle.
    odbc->connection.Reset();
}

} // namespace morvek::database
