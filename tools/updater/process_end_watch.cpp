/*
 * Waits for another process to end and emits ended at most once. A pidfd from pidfd_open is
 * watched by a socket notifier; where that call is missing or fails, a timer asks every 100 ms
 * instead. The descriptor stays open until the watch is destroyed.
 */
#include "process_end_watch.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace morvek::updater {
namespace {

constexpr int kPollIntervalMs = 100;

bool HasEnded(qint64 processId) {
    // Signal 0 only tests for the process. Only ESRCH counts as ended, so a refused test such as
    // EPERM means the process still runs.
    return ::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH;
}

} // namespace

ProcessEndWatch::ProcessEndWatch(QObject* parent) : QObject(parent) {}

ProcessEndWatch::~ProcessEndWatch() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

void ProcessEndWatch::Watch(qint64 processId) {
    watched = processId;
#ifdef SYS_pidfd_open
    // The descriptor stays -1 when the headers lack the call; at run time the call returns -1 on a
    // kernel without it, and the timer takes over.
    descriptor = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0));
#endif
    if (descriptor >= 0) {
        notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            // A pidfd stays readable once its process has ended, so the notifier is switched off
            // to report the end only once.
            notifier->setEnabled(false);
            emit ended();
        });
        return;
    }
    poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, &ProcessEndWatch::AskWhetherEnded);
    poll->start(kPollIntervalMs);
    // The first check runs from the event loop right away rather than after 100 ms, and so only
    // after the caller has connected to ended.
    QTimer::singleShot(0, this, &ProcessEndWatch::AskWhetherEnded);
}

void ProcessEndWatch::AskWhetherEnded() {
    // The isActive test prevents a second report once the timer has been stopped.
    if (poll->isActive() && HasEnded(watched)) {
        poll->stop();
        emit ended();
    }
}

} // namespace morvek::updater
