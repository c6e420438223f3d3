#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace morvek::statistics {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick counter.
using TickClock = std::function<quint32()>;

// One page call on its way to the statistics file, written by a worker thread of its own. The
// worker shares the record with its recorder and uses nothing else, so that a recorder that
// stops waiting for it leaves it nothing to touch but its own record. That the record was
// written is the only thing the two tell each other.
class CAufrufStatistikDaten final {
public:
    // hostPath: the recorder's statistics file on this host, taken when the call is recorded.
    CAufrufStatistikDaten(QString hostPath, QString userName, double callTime, QString calledPage,
                          TickClock clock);
    CAufrufStatistikDaten(const CAufrufStatistikDaten&) = delete;
    CAufrufStatistikDaten& operator=(const CAufrufStatistikDaten&) = delete;

    bool IsFinished() const;
    // Waits until the worker finished or the deadline passed; true when it finished.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;
    // Marks the record as finished; the worker's very last action.
    void Finish();

    const QString filePath;
    const QString user;
    const double time; // OLE Automation date, local time in whole seconds
    const QString page;
    const TickClock ticks;

private:
    std::promise<void> finished;
    const std::future<void> finishedState = finished.get_future();
};

// Starts a detached worker that holds a share of the record and runs WriteCallRecord on it;
// throws std::system_error when no thread can be started.
void StartWriter(std::shared_ptr<CAufrufStatistikDaten> record);

// The worker procedure: appends the record to its file, creating the file with its header
// when it is missing, then marks the record finished. A record that cannot be written is
// dropped without a message. Returns 0.
int WriteCallRecord(CAufrufStatistikDaten& record);

} // namespace morvek::statistics
