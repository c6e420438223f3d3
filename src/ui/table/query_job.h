#pragma once

#include "database/database_error.h"
#include "database/database_row.h"

#include <QObject>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

namespace morvek::ui {

// How a query ended.
enum class QueryEnd {
    Complete,
    Cancelled,
    ConnectFailed, // Error() tells why; no statement ran
    Failed,        // Error() tells why; the rows read before stay
};

// One query on a worker thread of its own: connects, executes directly and fetches the result
// in blocks, each handed on to the user-interface thread as a signal while the next is read.
// Destroying the job cancels its worker, which ends on its own and drops what it still reads.
class QueryJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QueryJob)

public:
    explicit QueryJob(QObject* parent = nullptr);
    ~QueryJob() override;

    // Starts the worker. False when no thread could be started; nothing is signalled then.
    bool Start(const QString& connectionString, const QString& query);
    // Ends the query soon, keeping the rows read so far; `finished` follows.
    void Cancel();
    bool IsRunning() const { return running; }
    // Waits at most `timeout` until the worker has left the driver; true when it has.
    bool WaitForWorker(std::chrono::milliseconds timeout);
    // After `finished`: why the query failed; its texts never hold a password.
    const database::DatabaseError& Error() const { return error; }

signals:
    void columnsKnown(const QStringList& names);
    void rowsFetched(const std::vector<database::DatabaseRow>& rows);
    void finished(morvek::ui::QueryEnd end);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared, const QString& connectionString,
                    const QString& query);
    static void Post(const std::shared_ptr<Shared>& shared);
    void Deliver();

    std::shared_ptr<Shared> shared;
    database::DatabaseError error;
    bool running = false;
};

} // namespace morvek::ui
