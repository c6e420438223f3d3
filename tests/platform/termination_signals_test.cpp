/*
 * Tests that TerminationSignals turns SIGTERM and SIGINT into calls of its callback, made later
 * from the Qt event loop and not inside the signal handler.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace morvek::platform {
namespace {

// Processes events in steps of at most 100 ms until the count reaches the expected value or 5
// seconds pass. It is true only when the count is exactly the expected value, so a doubled request
// fails.
bool WaitForRequests(const int& requests, int expected) {
    const QDeadlineTimer deadline(5000);
    while (requests < expected && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return requests == expected;
}

TEST(TerminationSignalsTest, EachSignalBecomesARequestOnTheEventLoop) {
    int requests = 0;
    const TerminationSignals watcher([&requests] { ++requests; });
    for (const int signal : {SIGTERM, SIGINT}) {
        const int before = requests;
        ASSERT_EQ(::raise(signal), 0);
        // Right after raise the callback has not run yet, because the handler only notes the
        // signal.
        EXPECT_EQ(requests, before) << "the handler itself only notes the signal";
        EXPECT_TRUE(WaitForRequests(requests, before + 1)) << signal;
    }
}

} // namespace
} // namespace morvek::platform
