#include "ui/frame/window_fixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kTimeout = 20000;

// The viewer as a process of its own on a test portal, with a temporary path of its own.
class ViewerProcessTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, temp.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QTWEBENGINE_DISABLE_SANDBOX"_s, u"1"_s);
        viewer.setProcessEnvironment(environment);
        // A copy, since the viewer writes the portal's statistics file beside it.
        test::CopyFixtureFolder(u"window"_s, temp.filePath(u"portal"_s));
        viewer.start(QStringLiteral(MORVEK_VIEWER), {temp.filePath(u"portal/Start.xml"_s)});
    }
    void TearDown() override {
        viewer.kill();
        viewer.waitForFinished();
    }

    QStringList TempFolders() const {
        return QDir(temp.path()).entryList({u"Morvek*"_s}, QDir::Dirs);
    }
    // The first page has been generated into the viewer's temporary folder.
    bool PageShown() const {
        const QStringList folders = TempFolders();
        return !folders.isEmpty() &&
               !QDir(temp.filePath(folders.first())).entryList({u"Datei*.htm"_s}).isEmpty();
    }

    QTemporaryDir temp;
    QProcess viewer;
};

TEST_P(ViewerProcessTest, EndRequestClosesTheViewerWithItsTemporaryFolder) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return PageShown(); }, kTimeout));
    ASSERT_EQ(::kill(static_cast<pid_t>(viewer.processId()), GetParam()), 0);
    ASSERT_TRUE(viewer.waitForFinished(kTimeout));
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(TempFolders().isEmpty()) << TempFolders().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, ViewerProcessTest, testing::Values(SIGTERM, SIGINT));

} // namespace
} // namespace morvek::ui
