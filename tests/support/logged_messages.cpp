/*
 * Routes Qt's messages through a process-wide pointer to the newest collector. The constructor
 * installs Handle and keeps the previous handler. The destructor restores that handler and clears
 * the filter rules.
 */
#include "support/logged_messages.h"

#include <QLoggingCategory>
#include <atomic>

namespace morvek::test {
namespace {

std::atomic<LoggedMessages*> active = nullptr;

} // namespace

LoggedMessages::LoggedMessages(const char* name)
    : category(name), previous(qInstallMessageHandler(&LoggedMessages::Handle)) {
    QLoggingCategory::setFilterRules(QStringLiteral("morvek.*.debug=true"));
    // This is set after the handler is installed, so a message that arrives in between reaches
    // Handle while active is still null and is dropped.
    active = this;
}

LoggedMessages::~LoggedMessages() {
    // Cleared first, so that Handle, which reads active before anything else, stops using this
    // object before the old handler comes back.
    active = nullptr;
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
}

QStringList LoggedMessages::Messages() const {
    const std::lock_guard lock(mutex);
    return messages;
}

// Messages of other categories go on as before.
void LoggedMessages::Handle(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    LoggedMessages* logged = active;
    if (logged == nullptr) {
        return;
    }
    // Categories are compared by their name text, and a message without a category goes to the
    // previous handler.
    if (context.category != nullptr && logged->category == context.category) {
        const std::lock_guard lock(logged->mutex);
        logged->messages.append(text);
    } else if (logged->previous != nullptr) {
        logged->previous(type, context, text);
    }
}

} // namespace morvek::test
