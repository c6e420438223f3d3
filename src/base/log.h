#pragma once

#include <QString>
#include <functional>

// The system's own running log: one text for the whole process, shown by the log window.
// It is part of the behaviour and kept apart from developer diagnostics (QLoggingCategory).
namespace morvek::base {

// Receives every appended line (also the empty refresh line) and the clearing of the log;
// the log window implements it.
class LogListener {
public:
    virtual ~LogListener() = default;
    virtual void OnLogAppended(const QString& line) = 0;
    virtual void OnLogCleared() = 0;
};

// Appends text followed by "\r\n"; an empty text adds nothing but still notifies the
// listener. In user mode nothing is logged. Each line also goes, without its "\r\n", to the
// logging category "morvek.log" at info level (off unless a logging rule enables it), in user
// mode too.
void AppendLog(const QString& text);
const QString& logText();
void ClearLog();
void SetLogUserMode(bool userMode);
// The listener is not owned; pass nullptr to detach it.
void SetLogListener(LogListener* listener);

// While it lives, the texts that the installing thread appends go to `forward` instead of the
// log: the log and its window belong to the user-interface thread, and a worker thread hands
// its lines over to it.
class ScopedThreadLog final {
public:
    explicit ScopedThreadLog(std::function<void(const QString&)> forward);
    ~ScopedThreadLog();
    ScopedThreadLog(const ScopedThreadLog&) = delete;
    ScopedThreadLog& operator=(const ScopedThreadLog&) = delete;

private:
    std::function<void(const QString&)> forward;
    const std::function<void(const QString&)>* previous;
};

} // namespace morvek::base
