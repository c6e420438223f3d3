/*
 * Runs the parent communication window against real socket messages and checks how it handles each
 * request. Request 3 asks the viewer to close and records the sender; request 2 deletes an
 * updater's file together with its numbered work folder but refuses other files; other numbers
 * only record the sender. Messages are sent from a separate thread that is joined before the test
 * waits. The fake host points the temporary path at a fresh folder for each test.
 */
#include "base/log.h"
#include "links/link_dispatch.h"
#include "support/fake_host.h"
#include "ui/support/wait_until.h"
#include "update/comm_wnd_parent.h"
#include "update/send_message.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace morvek::update {
namespace {

// Counts close requests instead of closing anything, so request 3 can be observed.
class CountingViewer final : public links::ViewerWindow {
public:
    void PostCloseRequest() override { ++closeRequests; }
    int closeRequests = 0;
};

// The sender's name ends in -99, so the window should report process 99 as its partner.
const QString kUpdater = QStringLiteral("KOMMUNIKATIONSFENSTER_CHILD-99");

// The communication window listening for real, and an updater's messages sent to it from a
// worker thread as the updater sends them.
class CommWndParentTest : public testing::Test {
protected:
    void SetUp() override {
        // The host's temporary path is this test's folder, the folder in which the tests create
        // the files to delete.
        host.system.tempPath = temp.path() + u'/';
        base::ClearLog();
        ASSERT_TRUE(window.CreateMyWindow());
    }

    void Send(quint32 request, const QByteArray& data = {}) {
        // The socket's buffer takes the frame before this thread's loop accepts it.
        std::thread([&] {
            // Capturing by reference holds only because join waits for the thread before the
            // locals go away.
            EXPECT_TRUE(SendMessage(window.ServerName(), {request, kUpdater, data}));
        }).join();
    }

    // Creates an empty file, with any missing folders, and returns its full path.
    QString MakeFile(const QString& relative) {
        const QString path = temp.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path;
    }

    test::FakeHost host;
    QTemporaryDir temp;
    CountingViewer viewer;
    CMyCommWndParent window{viewer};
};

TEST_F(CommWndParentTest, ListensUnderItsProcessName) {
    EXPECT_EQ(
        window.ServerName(),
        QStringLiteral("KOMMUNIKATIONSFENSTER_PARENT-%1").arg(QCoreApplication::applicationPid()));
}

TEST_F(CommWndParentTest, RequestThreeClosesTheViewerAsTheUserWouldAndRemembersTheSender) {
    Send(3);
    ASSERT_TRUE(test::WaitUntil([&] { return viewer.closeRequests == 1; }, 3000));
    EXPECT_EQ(window.PartnerServer(), kUpdater);
    EXPECT_EQ(window.PartnerProcess(), 99);
}

TEST_F(CommWndParentTest, RequestTwoDeletesTheUpdaterAndItsWorkFolder) {
    // The updater sits in a subfolder of the temporary folder; deleting it removes that whole
    // subfolder but not the temporary folder itself.
    const QString updater = MakeFile(QStringLiteral("4711/Trenvik.exe"));
    QSignalSpy finished(&window, &CMyCommWndParent::fileDeletionFinished);
    Send(2, DeleteRequestData(updater));
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_EQ(window.FileToDelete(), updater);
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("4711"))));
    EXPECT_TRUE(QFileInfo(temp.path()).isDir());
}

TEST_F(CommWndParentTest, RequestTwoForAnUpdaterInTheTemporaryFolderLeavesTheFolder) {
    const QString updater = MakeFile(QStringLiteral("Trenvik.exe"));
    QSignalSpy finished(&window, &CMyCommWndParent::fileDeletionFinished);
    Send(2, DeleteRequestData(updater));
    ASSERT_TRUE(finished.wait(3000));
    EXPECT_FALSE(QFileInfo::exists(updater));
    EXPECT_TRUE(QFileInfo(temp.path()).isDir());
}

// Any process of the user can send request 2: only an updater's file may go.
TEST_F(CommWndParentTest, RequestTwoForAnyOtherFileIsRefusedAndLogged) {
    const QString document = MakeFile(QStringLiteral("4711/Bericht.doc"));
    Send(2, DeleteRequestData(document));
    // The path is recorded even when the request is refused, which gives the test something to
    // wait for; the log line is the only other trace.
    ASSERT_TRUE(test::WaitUntil([&] { return window.FileToDelete() == document; }, 3000));
    EXPECT_TRUE(QFileInfo::exists(document));
    EXPECT_EQ(base::logText(), QStringLiteral("Löschanforderung abgewiesen: %1\r\n").arg(document));
}

TEST_F(CommWndParentTest, RequestTwoForAMissingFileIsRememberedAndChangesNothing) {
    const QString missing = temp.filePath(QStringLiteral("4711/Trenvik.exe"));
    // The folder exists but the file does not, so the folder must survive and nothing may be
    // logged.
    QDir().mkpath(temp.filePath(QStringLiteral("4711")));
    Send(2, DeleteRequestData(missing));
    ASSERT_TRUE(test::WaitUntil([&] { return window.FileToDelete() == missing; }, 3000));
    EXPECT_TRUE(QFileInfo(temp.filePath(QStringLiteral("4711"))).isDir());
    EXPECT_TRUE(base::logText().isEmpty());
}

TEST_F(CommWndParentTest, OtherRequestsChangeNothing) {
    Send(7, QByteArray("data"));
    // Waiting for the partner server shows the message was handled before the test checks that
    // nothing else changed.
    ASSERT_TRUE(test::WaitUntil([&] { return window.PartnerServer() == kUpdater; }, 3000));
    EXPECT_EQ(viewer.closeRequests, 0);
    EXPECT_TRUE(window.FileToDelete().isEmpty());
}

} // namespace
} // namespace morvek::update
