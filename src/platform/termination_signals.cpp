/*
 * A signal handler writes one byte into one end of a socket pair, and a QSocketNotifier on the
 * other end wakes the event loop, where Drain empties the socket and calls the handler given to
 * the constructor.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace morvek::platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT};

// The signal handler's end of the pair and the event loop's end.
int signalSocket[2] = {-1, -1};

// Only what is async-signal-safe: one byte into the socket; a full socket already holds a
// request.
void OnSignal(int) {
    // write can change errno, which the interrupted code may be reading.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[0], &byte, 1);
    errno = saved;
}

void InstallHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : handler(std::move(onRequest)) {
    // Non-blocking, so a full socket never blocks the handler and Drain's read loop ends once the
    // socket is empty; without a pair no handler is installed and the destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0) {
        return;
    }
    notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    InstallHandler(OnSignal);
}

TerminationSignals::~TerminationSignals() {
    if (notifier == nullptr) {
        return;
    }
    // Default handling comes back before the sockets close, so no handler writes to a closed
    // descriptor.
    InstallHandler(SIG_DFL);
    delete notifier;
    ::close(signalSocket[0]);
    ::close(signalSocket[1]);
    signalSocket[0] = signalSocket[1] = -1;
}

void TerminationSignals::Drain() {
    std::array<char, 16> bytes{};
    // Signals that arrive before one wake-up are all read here and give a single handler call.
    while (::read(signalSocket[1], bytes.data(), bytes.size()) > 0) {
    }
    handler();
}

} // namespace morvek::platform
