/*
 * Tests StartUpdater against a fake host that supplies the temporary path, a tick count and a
 * process id. A CommServer listens under the child name the started updater would use. The tick
 * count 4711 names the work folder `<temp>/4711/`, and the process id 424242 names the partner
 * server through ChildServerName. The tests check the written updater file and its permissions,
 * the single process start, and the request block's fields. They also check that the request
 * arrives as message 1. Further tests cover the fallback to the temporary folder, cleanup after a
 * failed start, and refusing to write through a link.
 */
#include "links/link_dispatch.h"
#include "support/fake_host.h"
#include "update/comm_server.h"
#include "update/comm_wnd_parent.h"
#include "update/start_updater.h"
#include "update/update_request.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace morvek::update {
namespace {

// Viewer window whose close request is ignored, since no test here ends a viewer.
class NoViewer final : public links::ViewerWindow {
public:
    void PostCloseRequest() override {}
};

// Reference bytes read from the Qt resource that StartUpdater is expected to write to disk
// unchanged.
QByteArray UpdaterBytes() {
    QFile resource(QStringLiteral(":/EXE/372"));
    resource.open(QIODevice::ReadOnly);
    return resource.readAll();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Program path, argument line and file version, in that order. The test expects the restart line
// to be the quoted path followed by the arguments.
const ViewerIdentity kViewer{QStringLiteral("/opt/morvek/morvek"),
                             QStringLiteral("/USER=ute /srv/portal/Start.xml"),
                             QStringLiteral("1,0,0,0")};

class StartUpdaterTest : public testing::Test {
protected:
    void SetUp() override {
        // The trailing slash matters: the work folder is expected as `<temp>/4711/`, built from
        // this path and the tick count below.
        host.system.tempPath = temp.path() + u'/';
        host.system.ticks = 4711;
        host.programs.processId = 424242;
        // Without a created window StartUpdater refuses to run, as the first test shows.
        ASSERT_TRUE(window.CreateMyWindow());
        // The started updater's server, so that no sender keeps looking for it after the test.
        ASSERT_TRUE(updater.Listen(ChildServerName(424242)));
    }

    QString Temp(const char* relative) const {
        return temp.path() + u'/' + QString::fromUtf8(relative);
    }

    test::FakeHost host;
    QTemporaryDir temp;
    NoViewer viewer;
    CMyCommWndParent window{viewer};
    CommServer updater;
};

TEST_F(StartUpdaterTest, WithoutTheCommunicationWindowNothingHappens) {
    NoViewer other;
    CMyCommWndParent notCreated(other);
    // A window never given CreateMyWindow makes StartUpdater return false, show one message and
    // start no process.
    EXPECT_FALSE(StartUpdater(&notCreated, kViewer));
    EXPECT_EQ(host.messages.messages,
              QStringList{QStringLiteral("Erst muss CreateMyWindow aufgerufen werden")});
    EXPECT_TRUE(host.programs.ProcessCalls().isEmpty());
}

TEST_F(StartUpdaterTest, WritesTheUpdaterIntoAWorkFolderStartsItAndSendsTheRequest) {
    // The spy is attached before the call so that a message arriving while StartUpdater runs is
    // not missed.
    QSignalSpy received(&updater, &CommServer::messageReceived);

    ASSERT_TRUE(StartUpdater(&window, kViewer));

    const QString path = Temp("4711/Trenvik.exe");
    EXPECT_EQ(FileBytes(path), UpdaterBytes());
    // The exact owner read, write and execute bits: nothing for group or others.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ExeUser);
    ASSERT_EQ(host.programs.ProcessCalls().size(), 1);
    EXPECT_EQ(host.programs.ProcessCalls().front().commandLine, path);
    EXPECT_EQ(window.PartnerServer(), ChildServerName(424242));

    const UpdateRequestFields fields = ReadUpdateRequest(window.Request());
    // The restart command line is the program path in double quotes, a space, then the argument
    // line unchanged.
    EXPECT_EQ(fields.restartCommandLine,
              QStringLiteral("\"/opt/morvek/morvek\" /USER=ute /srv/portal/Start.xml"));
    EXPECT_EQ(fields.workFolder, Temp("4711/"));
    EXPECT_EQ(fields.programPath, kViewer.programPath);
    EXPECT_EQ(fields.fileVersion, kViewer.fileVersion);

    // Delivery over the communication server is asynchronous, so the test waits up to 3 s for it.
    ASSERT_TRUE(received.wait(3000));
    const auto message = received.front().front().value<CommMessage>();
    // Request 1 carries the same block the window holds, sent from the window's own server name.
    EXPECT_EQ(message.request, 1u);
    EXPECT_EQ(message.sender, window.ServerName());
    EXPECT_EQ(message.data, window.Request());
    EXPECT_TRUE(host.messages.messages.isEmpty());
}

// A file where the work folder should be keeps the folder from being made.
TEST_F(StartUpdaterTest, WithoutAWorkFolderTheUpdaterGoesIntoTheTemporaryFolder) {
    // A regular file named 4711 occupies the place of the work folder.
    QFile blocker(Temp("4711"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(StartUpdater(&window, kViewer));
    EXPECT_EQ(FileBytes(Temp("Trenvik.exe")), UpdaterBytes());
    // The request then names the temporary folder itself, with its trailing slash, as the work
    // folder.
    EXPECT_EQ(ReadUpdateRequest(window.Request()).workFolder, temp.path() + u'/');
}

TEST_F(StartUpdaterTest, AnUpdaterThatCannotStartIsRemovedWithItsFolder) {
    // The fake host makes the process start fail with this text.
    host.programs.failure = QStringLiteral("Exec format error");
    EXPECT_FALSE(StartUpdater(&window, kViewer));
    EXPECT_EQ(host.messages.messages,
              QStringList{QStringLiteral("Software - Update nicht möglich")});
    // After the failed start both the updater file and its work folder `4711` are gone.
    EXPECT_FALSE(QFileInfo::exists(Temp("4711")));
}

// An updater file name planted as a link elsewhere is not written through.
TEST_F(StartUpdaterTest, ALinkUnderTheUpdatersNameIsNotFollowed) {
    // The work folder exists already and holds a link named like the updater, pointing at a file
    // that does not exist.
    ASSERT_TRUE(QDir().mkdir(Temp("4711")));
    const QString target = Temp("fremd");
    ASSERT_TRUE(QFile::link(target, Temp("4711/Trenvik.exe")));
    // The result is not checked. The test only requires that the link target stays absent and that
    // a message was shown.
    StartUpdater(&window, kViewer);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(host.messages.messages.isEmpty());
}

} // namespace
} // namespace morvek::update
