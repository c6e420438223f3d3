/*
 * Keeps one process-wide log text, a user-mode flag and an unowned listener in a function-local
 * static. AppendLog first checks the calling thread's forward installed by ScopedThreadLog; only
 * texts that are not forwarded reach the trace category, the text and the listener.
 */
#include "base/log.h"

#include <QLoggingCategory>
#include <utility>

namespace morvek::base {
namespace {

// Off by default; "morvek.log.info=true" traces a run on standard error, also in user mode,
// where the log itself stays empty.
Q_LOGGING_CATEGORY(logLines, "morvek.log", QtWarningMsg)

struct LogState {
    QString text;
    bool userMode = false;
    LogListener* listener = nullptr;
};

// Per thread, so a worker's ScopedThreadLog never redirects the other threads; it points into the
// living ScopedThreadLog object.
thread_local const std::function<void(const QString&)>* threadForward = nullptr;

LogState& State() {
    static LogState state;
    return state;
}

void TraceLines(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    // A text with embedded "\r\n" comes out as one trace line per part.
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        qCInfo(logLines).noquote() << line;
    }
}

} // namespace

void AppendLog(const QString& text) {
    if (threadForward) {
        (*threadForward)(text);
        return;
    }
    TraceLines(text);
    LogState& state = State();
    if (state.userMode) {
        return;
    }
    const QString line = text.isEmpty() ? QString() : text + QStringLiteral("\r\n");
    state.text += line;
    if (state.listener) {
        state.listener->OnLogAppended(line);
    }
}

const QString& logText() {
    return State().text;
}

void ClearLog() {
    LogState& state = State();
    state.text.clear();
    if (state.listener) {
        state.listener->OnLogCleared();
    }
}

void SetLogUserMode(bool userMode) {
    State().userMode = userMode;
}

void SetLogListener(LogListener* listener) {
    State().listener = listener;
}

// Keeping the previous forward lets scopes nest: the destructor restores it, so scopes on one
// thread must end in reverse order of creation.
ScopedThreadLog::ScopedThreadLog(std::function<void(const QString&)> forwardTo)
    : forward(std::move(forwardTo)), previous(threadForward) {
    threadForward = &forward;
}

ScopedThreadLog::~ScopedThreadLog() {
    threadForward = previous;
}

} // namespace morvek::base
