/*
 * Checks the ribbon's update command against the fixture's fake host: its enabled state follows
 * the system's offline check, a close request sent to the frame's message server hides the window
 * and stores the frame's settings, and an updater that fails to start is reported and its work
 * folder is removed. Before each test the fixture starts the window and fetches the command; a
 * missing command ends the test in SetUp.
 */
#include "base/command_id.h"
#include "platform/program_settings.h"
#include "ui/frame/main_ribbon.h"
#include "ui/support/wait_until.h"
#include "update/comm_message.h"
#include "update/offline_check.h"
#include "update/send_message.h"
#include "window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <thread>

namespace morvek::ui {
namespace {

class FrameUpdateTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start());
        update = window.frame->Ribbon().Command(base::ID_UPDATE);
        ASSERT_NE(update, nullptr);
    }

    test::WindowFixture window;
    QAction* update = nullptr;
};

TEST_F(FrameUpdateTest, TheCommandIsEnabledUnlessTheSystemIsOffline) {
    update::OfflineCheck check;
    EXPECT_EQ(update->isEnabled(), !check.IsOffline());
}

// The updater asks the viewer to close so that it can replace the program file.
TEST_F(FrameUpdateTest, RequestThreeClosesTheWindowAsTheUsersCloseDoes) {
    ASSERT_TRUE(window.frame->isVisible());
    const QString server = update::ParentServerName(QCoreApplication::applicationPid());
    // The message is sent on a separate thread that is joined before the wait. The server name is
    // built from this process's id, and the child's name is passed in the message.
    std::thread([&] {
        EXPECT_TRUE(
            update::SendMessage(server, {update::kRequestClose, update::ChildServerName(1), {}}));
    }).join();
    ASSERT_TRUE(test::WaitUntil([&] { return !window.frame->isVisible(); }, 5000));
    // The stored area bar width shows that the frame went through the same closing steps as a
    // user's close.
    EXPECT_TRUE(window.host.settings.values.contains(QStringLiteral("Frame/BreiteOutlookBar")));
}

TEST_F(FrameUpdateTest, AnUpdaterThatCannotStartIsReportedAndRemoved) {
    // An offline system disables the command, and triggering it would then do nothing to check.
    if (!update->isEnabled()) {
        GTEST_SKIP() << "the system reports itself offline";
    }
    window.host.programs.failure = QStringLiteral("Exec format error");
    update->trigger();
    EXPECT_EQ(window.host.messages.messages,
              QStringList{QStringLiteral("Software - Update nicht möglich")});
    // The work folder is named from the fake temp path and tick count, for example "/tmp/" and
    // 1234 give "/tmp/1234".
    const QString workFolder =
        window.host.system.tempPath + QString::number(window.host.system.ticks);
    EXPECT_FALSE(QFileInfo::exists(workFolder));
}

} // namespace
} // namespace morvek::ui
