#include "ui/table/query_job.h"

#include "database/database_session.h"
#include "links/worker_threads.h"

#include <QCoreApplication>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>

namespace morvek::ui {
namespace {

// Small enough that the first rows show at once, large enough that a million rows make a
// few hundred hand-overs.
constexpr qsizetype kBlockRows = 4000;

} // namespace

// What the worker and the user-interface thread share. `receiver` is touched only on the
// user-interface thread; everything else under `mutex`, but the session's Cancel.
struct QueryJob::Shared {
    database::DatabaseSession session;
    QueryJob* receiver = nullptr;

    std::mutex mutex;
    std::condition_variable workerLeft;
    std::optional<QStringList> columns;
    std::vector<database::DatabaseRow> rows;
    std::optional<QueryEnd> end;
    database::DatabaseError error;
    bool deliveryPosted = false;
    bool workerDone = false;
};

QueryJob::QueryJob(QObject* parent) : QObject(parent) {}

QueryJob::~QueryJob() {
    if (shared) {
        shared->receiver = nullptr;
        shared->session.Cancel();
    }
}

bool QueryJob::Start(const QString& connectionString, const QString& query) {
    shared = std::make_shared<Shared>();
    shared->receiver = this;
    running = links::StartWorker(
        [work = shared, connectionString, query] { Run(work, connectionString, query); });
    return running;
}

void QueryJob::Cancel() {
    if (shared) {
        shared->session.Cancel();
    }
}

bool QueryJob::WaitForWorker(std::chrono::milliseconds timeout) {
    if (!shared) {
        return true;
    }
    std::unique_lock lock(shared->mutex);
    return shared->workerLeft.wait_for(lock, timeout, [this] { return shared->workerDone; });
}

void QueryJob::Run(const std::shared_ptr<Shared>& shared, const QString& connectionString,
                   const QString& query) {
    database::DatabaseSession& session = shared->session;
    const auto finish = [&shared, &session](QueryEnd end) {
        session.Close();
        {
            const std::lock_guard lock(shared->mutex);
            shared->end =
                session.IsCancelled() && end != QueryEnd::Complete ? QueryEnd::Cancelled : end;
            shared->error = session.Error();
            shared->workerDone = true;
        }
        shared->workerLeft.notify_all();
        Post(shared);
    };
    if (!session.Connect(connectionString)) {
        finish(QueryEnd::ConnectFailed);
        return;
    }
    if (!session.Execute(query)) {
        finish(QueryEnd::Failed);
        return;
    }
    {
        const std::lock_guard lock(shared->mutex);
        shared->columns = session.ColumnNames();
    }
    database::FetchStatus status = database::FetchStatus::More;
    while (status == database::FetchStatus::More) {
        std::vector<database::DatabaseRow> block;
        status = session.FetchBlock(kBlockRows, block);
        {
            const std::lock_guard lock(shared->mutex);
            std::move(block.begin(), block.end(), std::back_inserter(shared->rows));
        }
        Post(shared);
    }
    finish(status == database::FetchStatus::End ? QueryEnd::Complete : QueryEnd::Failed);
}

// One hand-over at a time is waiting in the event queue; it takes all that came meanwhile.
// It goes through the application object, which outlives every job, and finds the job, if
// it still wants the rows, through the shared state.
void QueryJob::Post(const std::shared_ptr<Shared>& shared) {
    {
        const std::lock_guard lock(shared->mutex);
        if (shared->deliveryPosted) {
            return;
        }
        shared->deliveryPosted = true;
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = std::weak_ptr<Shared>(shared)] {
            if (const std::shared_ptr<Shared> alive = weak.lock(); alive && alive->receiver) {
                alive->receiver->Deliver();
            }
        },
        Qt::QueuedConnection);
}

void QueryJob::Deliver() {
    std::optional<QStringList> columns;
    std::vector<database::DatabaseRow> rows;
    std::optional<QueryEnd> end;
    {
        const std::lock_guard lock(shared->mutex);
        shared->deliveryPosted = false;
        columns = std::exchange(shared->columns, std::nullopt);
        rows.swap(shared->rows);
        end = std::exchange(shared->end, std::nullopt);
        if (end) {
            error = shared->error;
        }
    }
    if (columns) {
        emit columnsKnown(*columns);
    }
    if (!rows.empty()) {
        emit rowsFetched(rows);
    }
    if (end) {
        running = false;
        emit finished(*end);
    }
}

} // namespace morvek::ui
