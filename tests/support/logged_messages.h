#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

namespace morvek::test {

// Collects the developer diagnostics of one logging category, from any thread, for as long
// as it lives; every category's debug output is switched on meanwhile.
class LoggedMessages final {
public:
    explicit LoggedMessages(const char* category);
    ~LoggedMessages();
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    QStringList Messages() const;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QByteArray category;
    QtMessageHandler previous;
    mutable std::mutex mutex;
    QStringList messages;
};

} // namespace morvek::test
