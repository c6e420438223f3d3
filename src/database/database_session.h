#pragma once

#include "database/database_error.h"
#include "database/database_row.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace morvek::database {

class OdbcHandle;

enum class FetchStatus {
    More, // the block is full; more rows may follow
    End,  // the result has no more rows
    Cancelled,
    Failed, // Error() tells why
};

// One connection to an ODBC data source and the forward-only result of one query on it,
// read in blocks so that a caller on a worker thread can hand each block on as it comes.
// Every method but Cancel runs on one thread at a time.
class DatabaseSession final {
public:
    DatabaseSession();
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // Connects with a connection string ("ODBC;DSN=Lager;" or the bare attributes) without
    // asking the user. False with Error() set when the connection failed.
    bool Connect(const QString& connectionString);
    // Executes the query directly as a forward-only result set and describes its columns.
    // False with Error() set when it failed, with Error() empty when it was cancelled.
    bool Execute(const QString& query);
    // The result columns' names, known after Execute.
    QStringList ColumnNames() const;
    // Appends up to `maxRows` rows to `rows`. The rows read before an error or a cancel stay.
    FetchStatus FetchBlock(qsizetype maxRows, std::vector<DatabaseRow>& rows);
    // Ends a running Execute or FetchBlock soon; may be called from any thread. A driver may
    // miss a cancel that comes just as its execution starts, so calling again is harmless.
    // A cancelled session stays cancelled: Execute and FetchBlock then end at once.
    void Cancel();
    bool IsCancelled() const { return cancelled; }
    // Ends the result and the connection.
    void Close();

    // The last error; its texts never hold a password of the connection string.
    const DatabaseError& Error() const { return error; }

private:
    enum class Phase { Idle, Executing, Fetching };

    void SetPhase(Phase phase);
    bool Fail(const OdbcHandle& handle);
    void CloseStatement();

    struct Handles;

    std::unique_ptr<Handles> odbc;
    bool connected = false;
    DatabaseError error;
    QStringList passwords;

    // Cancel reaches the driver only while a statement executes, the one call that ODBC lets
    // another thread interrupt; between rows the flag ends the fetching.
    std::atomic<bool> cancelled{false};
    std::mutex phaseMutex;
    Phase phase = Phase::Idle;
};

} // namespace morvek::database
