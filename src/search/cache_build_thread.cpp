/*
 * Runs BuildSearchCache on a std::thread and passes what it reports back to the owning object's
 * thread through queued invocations: progress as signals, log lines to the log, and messages that
 * block the worker until they are shown. Shared holds the cancel flag, the message handshake and
 * the finished cache, and both the worker and the owner hold it through a shared_ptr. The worker
 * posts OnWorkerDone last, which joins it and emits Finished unless the build was cancelled;
 * TakeCache then hands over the cache.
 */
#include "search/cache_build_thread.h"

#include "base/log.h"
#include "platform/host.h"

#include <QMetaObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace morvek::search {

// What the worker and the owning thread share; it lives as long as either needs it.
struct SearchCacheBuild::Shared {
    std::atomic<bool> cancelled = false;
    std::mutex mutex;
    std::condition_variable messageDone;
    bool messageShown = false;
    CSuchenDataArray cache;
};

namespace {

using Shared = SearchCacheBuild::Shared;

// Shows the reader's messages on the owner's thread and waits until each is closed, or until
// the build is cancelled.
class ForwardingMessageSink final : public platform::MessageSink {
public:
    ForwardingMessageSink(QObject& ownerObject, std::shared_ptr<Shared> state)
        : owner(ownerObject), shared(std::move(state)) {}

    void ShowMessage(const QString& text) override {
        // The lock is held from clearing the flag until the wait releases it, so the queued call
        // cannot set messageShown before the worker is waiting for it.
        std::unique_lock lock(shared->mutex);
        shared->messageShown = false;
        QMetaObject::invokeMethod(
            &owner,
            [state = shared, text] {
                // After a cancel the message is not shown, but the flag is still set so that a
                // waiting worker wakes.
                if (!state->cancelled) {
                    platform::CurrentHost().messages->ShowMessage(text);
                }
                const std::lock_guard done(state->mutex);
                state->messageShown = true;
                state->messageDone.notify_all();
            },
            Qt::QueuedConnection);
        // Cancel also wakes this wait, so a destructor blocked in join does not hang on a message
        // the owner's thread never gets to show.
        shared->messageDone.wait(lock,
                                 [this] { return shared->messageShown || shared->cancelled; });
    }

private:
    QObject& owner;
    std::shared_ptr<Shared> shared;
};

class WorkerProgress final : public BuildProgress {
public:
    WorkerProgress(SearchCacheBuild& ownerObject, const Shared& state)
        : owner(ownerObject), shared(state) {}

    void ItemsCounted(qsizetype count) override {
        SearchCacheBuild* build = &owner;
        QMetaObject::invokeMethod(
            &owner, [build, count] { emit build->ItemsCounted(count); }, Qt::QueuedConnection);
    }
    void ItemRead(qsizetype index) override {
        SearchCacheBuild* build = &owner;
        QMetaObject::invokeMethod(
            &owner, [build, index] { emit build->ItemRead(index); }, Qt::QueuedConnection);
    }
    bool Cancelled() const override { return shared.cancelled; }

private:
    SearchCacheBuild& owner;
    const Shared& shared;
};

} // namespace

SearchCacheBuild::SearchCacheBuild(QObject* parent)
    : QObject(parent), shared(std::make_shared<Shared>()) {}

SearchCacheBuild::~SearchCacheBuild() {
    Cancel();
    if (worker.joinable()) {
        worker.join();
    }
}

bool SearchCacheBuild::Start(SearchSources sources) {
    if (worker.joinable()) {
        return false;
    }
    // A fresh Shared for each run clears the previous run's cancel flag and cache; the worker
    // keeps its own reference through `state`.
    shared = std::make_shared<Shared>();
    const auto work = [this, state = shared, copied = std::move(sources)] {
        ForwardingMessageSink messages(*this, state);
        platform::Host host;
        host.messages = &messages;
        const platform::ScopedThreadHost threadHost(host);
        const base::ScopedThreadLog log([this](const QString& text) {
            QMetaObject::invokeMethod(
                this, [text] { base::AppendLog(text); }, Qt::QueuedConnection);
        });
        WorkerProgress progress(*this, *state);
        CSuchenDataArray cache;
        // The cache is handed over only when the build completes; a cancelled run leaves the new
        // Shared's cache empty.
        if (BuildSearchCache(copied, cache, progress)) {
            const std::lock_guard lock(state->mutex);
            state->cache = std::move(cache);
        }
        QMetaObject::invokeMethod(this, &SearchCacheBuild::OnWorkerDone, Qt::QueuedConnection);
    };
    // std::thread reports a failure to start by throwing system_error; `worker` then stays
    // unjoinable, so a later Start can try again.
    try {
        worker = std::thread(work);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void SearchCacheBuild::Cancel() {
    const std::lock_guard lock(shared->mutex);
    shared->cancelled = true;
    shared->messageDone.notify_all();
}

CSuchenDataArray SearchCacheBuild::TakeCache() {
    const std::lock_guard lock(shared->mutex);
    return std::move(shared->cache);
}

// The worker posts this last; waiting for it here is waiting for its return.
void SearchCacheBuild::OnWorkerDone() {
    if (worker.joinable()) {
        worker.join();
    }
    if (!shared->cancelled) {
        emit Finished();
    }
}

} // namespace morvek::search
