/*
 * Checks the log. Each appended text gets a CRLF, an empty text adds nothing but still reaches the
 * listener, and user mode leaves both the log and the listener untouched. Clearing notifies the
 * listener, and a thread holding a ScopedThreadLog forwards its lines to a callback. The fixture
 * resets the mode and the log around each test and installs a recording listener, because these
 * are shared state that would leak between tests. The category tests capture the Qt logging
 * category "morvek.log" to show that it gets every line, without line breaks, in both modes.
 */
#include "base/log.h"
#include "support/printers.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <thread>

namespace morvek::base {
namespace {

class RecordingListener final : public LogListener {
public:
    // Keeps every text the log passes to the listener, including empty ones.
    void OnLogAppended(const QString& line) override { appended.append(line); }
    void OnLogCleared() override { ++clears; }
    QStringList appended;
    int clears = 0;
};

class LogTest : public testing::Test {
protected:
    void SetUp() override {
        SetLogUserMode(false);
        ClearLog();
        SetLogListener(&listener);
    }
    void TearDown() override {
        SetLogListener(nullptr);
        SetLogUserMode(false);
        ClearLog();
    }
    RecordingListener listener;
};

TEST_F(LogTest, AppendsLinesWithLineBreaks) {
    AppendLog(QStringLiteral("TempVerz:  /tmp/x/\r\n"));
    AppendLog(QStringLiteral("Startdatei: a"));
    // A text that already ends in CRLF gets a second one, which shows up as an empty line.
    EXPECT_EQ(logText(), QStringLiteral("TempVerz:  /tmp/x/\r\n\r\nStartdatei: a\r\n"));
}

TEST_F(LogTest, EmptyTextAddsNothingButRefreshesTheWindow) {
    AppendLog(QStringLiteral("a"));
    AppendLog(QString());
    EXPECT_EQ(logText(), QStringLiteral("a\r\n"));
    // The listener still receives the empty text, which lets the window refresh.
    EXPECT_EQ(listener.appended, (QStringList{QStringLiteral("a\r\n"), QString()}));
}

TEST_F(LogTest, UserModeLogsNothing) {
    SetLogUserMode(true);
    AppendLog(QStringLiteral("geheim"));
    EXPECT_EQ(logText(), QString());
    EXPECT_TRUE(listener.appended.isEmpty());
}

// A worker's lines go where its thread forwards them; the log and its window see none of them
// until the owner appends them, and other threads go on logging.
TEST_F(LogTest, AThreadForwardsItsLinesInsteadOfLogging) {
    QStringList forwarded;
    std::thread worker([&forwarded] {
        // Redirects only this thread's lines, and only while the object lives.
        const ScopedThreadLog redirect(
            [&forwarded](const QString& text) { forwarded.append(text); });
        AppendLog(QStringLiteral("Variable X: Wert nach 3 Zeichen abgeschnitten"));
    });
    worker.join();
    EXPECT_EQ(forwarded,
              QStringList{QStringLiteral("Variable X: Wert nach 3 Zeichen abgeschnitten")});
    // The worker's line reached neither the log nor the listener.
    EXPECT_TRUE(logText().isEmpty());
    EXPECT_TRUE(listener.appended.isEmpty());
    AppendLog(QStringLiteral("a"));
    EXPECT_EQ(logText(), QStringLiteral("a\r\n"));
}

TEST_F(LogTest, ClearEmptiesTheLogAndTellsTheWindow) {
    AppendLog(QStringLiteral("alt"));
    ClearLog();
    AppendLog(QStringLiteral("neu"));
    EXPECT_EQ(logText(), QStringLiteral("neu\r\n"));
    EXPECT_EQ(listener.clears, 1);
}

// Collects what reaches the logging category "morvek.log" while the rule enables it.
class CategoryCapture final {
public:
    CategoryCapture() {
        // Turns on info messages for the category while the capture lives; the destructor clears
        // the rules again.
        QLoggingCategory::setFilterRules(QStringLiteral("morvek.log.info=true"));
        // Keeps the earlier handler so the destructor can restore it; Collect does not pass
        // messages on.
        previous = qInstallMessageHandler(&CategoryCapture::Collect);
    }
    ~CategoryCapture() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Lines is a static list, so it is emptied for the next capture.
        Lines().clear();
    }
    CategoryCapture(const CategoryCapture&) = delete;
    CategoryCapture& operator=(const CategoryCapture&) = delete;

    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Keeps only info messages of exactly this category.
        if (type == QtInfoMsg && QByteArrayView(context.category) == "morvek.log") {
            Lines().append(text);
        }
    }

    QtMessageHandler previous = nullptr;
};

class LogCategoryTest : public LogTest, public testing::WithParamInterface<bool> {};

// The category traces every line in both modes; only the log itself stays empty for a user.
TEST_P(LogCategoryTest, ReceivesEveryLineWithoutItsLineBreak) {
    const bool userMode = GetParam();
    const CategoryCapture capture;
    SetLogUserMode(userMode);
    AppendLog(QStringLiteral("TempVerz:  /tmp/x/\r\n"));
    AppendLog(QString());
    // A text with an inner CRLF reaches the category as two lines.
    AppendLog(QStringLiteral("Programm=a\r\nParameter=b"));
    EXPECT_EQ(CategoryCapture::Lines(),
              (QStringList{QStringLiteral("TempVerz:  /tmp/x/"), QString(),
                           QStringLiteral("Programm=a"), QStringLiteral("Parameter=b")}));
    // The log stays empty in user mode and holds the lines in admin mode.
    EXPECT_EQ(logText().isEmpty(), userMode);
}

INSTANTIATE_TEST_SUITE_P(Modes, LogCategoryTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& mode) {
                             return std::string(mode.param ? "UserMode" : "AdminMode");
                         });

} // namespace
} // namespace morvek::base
