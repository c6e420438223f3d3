#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace morvek::test {

// Runs the event loop until the condition holds or the time is up, and says whether it holds.
// Unlike polling with sleeps in between, the loop keeps running, so the browser engine's many
// small tasks on this thread are not each held up by a sleep.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 10000) {
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || elapsed.hasExpired(timeoutMs)) {
            loop.quit();
        }
    });
    poll.start(5);
    loop.exec();
    return condition();
}

} // namespace morvek::test
