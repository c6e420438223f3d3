#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace morvek::platform {

// Turns the requests to end the program that the desktop sends (SIGTERM at logout, SIGINT
// from a terminal) into a call on the thread of the event loop, so that the program can end
// the way a close request does and its clean-up runs. One instance at a time; the default
// handling comes back when it goes.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(std::function<void()> onRequest);
    ~TerminationSignals() override;

private:
    void Drain();

    std::function<void()> handler;
    QSocketNotifier* notifier = nullptr;
};

} // namespace morvek::platform
