/*
 * Tests SearchCacheBuild, which builds the search cache for a portal on a worker thread. It
 * reports the item count, each item read and the end through signals, and hands the result over
 * with TakeCache. Messages raised by the worker must be shown on the application's thread, and
 * ending the build must stop the thread without leaving it waiting. The fixture's portal has three
 * items in two areas, and one of its pages is malformed, so every build shows exactly one message.
 */
#include "search/cache_build_thread.h"
#include "search_fixture.h"
#include "support/fake_host.h"
#include "support/fixtures.h"
#include "support/printers.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

namespace morvek::search {
namespace {

using namespace Qt::Literals::StringLiterals;

// Linux lists each thread of the process as an entry under /proc/self/task.
qsizetype ThreadCount() {
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Notes each message with the thread it was shown on.
class ThreadNotingSink final : public platform::MessageSink {
public:
    void ShowMessage(const QString& text) override {
        messages.append(text);
        // Records whether the message arrived on the application's main thread.
        onOwnerThread.append(QThread::currentThread() == qApp->thread());
    }
    QStringList messages;
    QList<bool> onOwnerThread;
};

// A portal of two areas whose second page breaks the reader.
class CacheBuildThread : public testing::Test {
protected:
    // Area Eins lists Gut and Kaputt, and area Zwei lists "Auch gut", which makes 3 items.
    // Kaputt.xml has an unterminated TEXT tag, so reading it raises the one message.
    CacheBuildThread() {
        files.Write(u"Start.xml"_s, "<XML><GLOBAL>%ZORV_Root%\\Global.xml</GLOBAL>\n"
                                    "<BEREICH><NAME>Eins</NAME><TREE>%ZORV_Root%\\A.xml</TREE>"
                                    "</BEREICH>\n<BEREICH><NAME>Zwei</NAME>"
                                    "<TREE>%ZORV_Root%\\B.xml</TREE></BEREICH></XML>\n");
        files.Write(u"Global.xml"_s, "<XML><EXT>txt</EXT></XML>\n");
        files.Write(u"A.xml"_s, "<XML><ITEM><TEXT>Gut</TEXT><DATEI>%ZORV_Root%\\Gut.xml</DATEI>"
                                "</ITEM>\n<ITEM><TEXT>Kaputt</TEXT>"
                                "<DATEI>%ZORV_Root%\\Kaputt.xml</DATEI></ITEM></XML>\n");
        files.Write(u"B.xml"_s, "<XML><ITEM><TEXT>Auch gut</TEXT>"
                                "<DATEI>%ZORV_Root%\\Gut.xml</DATEI></ITEM></XML>\n");
        files.Write(u"Gut.xml"_s, "<XML><TEXT>Guter Text</TEXT></XML>\n");
        files.Write(u"Kaputt.xml"_s, "<XML><TEXT>Vor dem Fehler</TEXT>\n<TEXT\n</XML>\n");
        sources = test::PortalSources(QFileInfo(files.Path(u"Start.xml"_s)).path());
        // The host's message sink is the noting sink. Each test installs the host with ScopedHost
        // before building.
        host.messages = &messages;
    }

    test::FakeHost fake;
    ThreadNotingSink messages;
    platform::Host host;
    test::TempFiles files;
    SearchSources sources;
};

TEST_F(CacheBuildThread, GivesTheCacheOfOneThreadAndShowsTheMessageOnTheOwnersThread) {
    const platform::ScopedHost installed(host);
    // A build on this thread gives the reference cache and the single message. Both recorded lists
    // are then cleared, so only the worker's messages are compared.
    const CSuchenDataArray expected = test::BuildOnThisThread(sources);
    ASSERT_EQ(messages.messages.size(), 1);
    const QString message = messages.messages.first();
    messages.messages.clear();
    messages.onOwnerThread.clear();

    SearchCacheBuild build;
    QSignalSpy counted(&build, &SearchCacheBuild::ItemsCounted);
    QSignalSpy read(&build, &SearchCacheBuild::ItemRead);
    QSignalSpy finished(&build, &SearchCacheBuild::Finished);
    ASSERT_TRUE(build.Start(sources));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(build.IsRunning());
    EXPECT_EQ(messages.messages, QStringList{message});
    EXPECT_EQ(messages.onOwnerThread, QList<bool>{true});
    ASSERT_EQ(counted.size(), 1);
    // ItemsCounted carries 3 for the three items, and ItemRead is emitted once per item, the last
    // with index 2.
    EXPECT_EQ(counted.first().first().value<qsizetype>(), 3);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read.last().first().value<qsizetype>(), 2);
    const CSuchenDataArray cache = build.TakeCache();
    ASSERT_EQ(cache.size(), expected.size());
    for (qsizetype i = 0; i < cache.size(); ++i) {
        // The cache entries are compared one by one with operator==, in order.
        EXPECT_TRUE(cache[i] == expected[i]) << i;
    }
}

TEST_F(CacheBuildThread, CancelledStopsWithoutCacheOrThread) {
    const platform::ScopedHost installed(host);
    const qsizetype threadsBefore = ThreadCount();
    auto build = std::make_unique<SearchCacheBuild>();
    QSignalSpy finished(build.get(), &SearchCacheBuild::Finished);
    // With build as the context object, Cancel runs on the thread that owns build, at the first
    // item read.
    QObject::connect(build.get(), &SearchCacheBuild::ItemRead, build.get(),
                     [&build] { build->Cancel(); });
    QSignalSpy read(build.get(), &SearchCacheBuild::ItemRead);
    ASSERT_TRUE(build->Start(sources));
    ASSERT_TRUE(read.wait(5000));
    EXPECT_TRUE(build->TakeCache().isEmpty());
    // Destroying the build must end the worker thread without emitting Finished, so the thread
    // count returns to its earlier value.
    build.reset();
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

// The worker waits for a message that will never be shown: ending the build releases it.
TEST_F(CacheBuildThread, EndingTheBuildWhileAMessageWaitsNeitherHangsNorShowsIt) {
    const platform::ScopedHost installed(host);
    // The start page is malformed, so the worker meets a message almost at once. The build is
    // destroyed before the event loop could show it, and processEvents then delivers anything
    // still queued.
    files.Write(u"Start.xml"_s, "<XML>\n<BEREICH\n</XML>\n");
    auto build = std::make_unique<SearchCacheBuild>();
    ASSERT_TRUE(build->Start(sources));
    build.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.messages.isEmpty());
}

} // namespace
} // namespace morvek::search
