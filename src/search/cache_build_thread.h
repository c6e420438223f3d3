#pragma once

#include "search/cache_builder.h"
#include "search/suchen_data.h"

#include <QObject>
#include <memory>
#include <thread>

namespace morvek::search {

// Builds the search cache on a worker thread of its own, so that the window waiting for it
// keeps answering. The worker reads only the copy of the sources it is given. Messages that
// the reader shows are shown on the thread of this object, one at a time and in file order,
// while the reading waits; log lines go to that thread's log as well.
class SearchCacheBuild final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchCacheBuild)

public:
    explicit SearchCacheBuild(QObject* parent = nullptr);
    // Cancels a running build and waits for its worker, which stops before its next file.
    ~SearchCacheBuild() override;

    // Starts the worker; false when one is running or none could be started.
    bool Start(SearchSources sources);
    // The reading stops before the next file; no Finished follows and the cache is dropped.
    void Cancel();
    // Whether a worker was started and has not been waited for.
    bool IsRunning() const { return worker.joinable(); }
    // The complete cache, once Finished was sent.
    CSuchenDataArray TakeCache();

    struct Shared;

signals:
    void ItemsCounted(qsizetype count);
    void ItemRead(qsizetype index);
    // The worker has ended and the cache is complete.
    void Finished();

private:
    void OnWorkerDone();

    std::shared_ptr<Shared> shared;
    std::thread worker;
};

} // namespace morvek::search
