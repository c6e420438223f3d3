/*
 * Helpers for window tests. A WindowFixture copies a test portal into its own temporary folder and
 * points the fake host's temp path there. Start then builds app, frame and document, in that
 * order, on the copy's Start.xml. Further helpers poll with WaitUntil for the portal's statistics
 * file, the title pane and the result of a script run in the page; CenterOf and Click build on
 * that to click page elements with the mouse.
 */
#include "window_fixture.h"

#include "statistics/aufruf_statistik.h"
#include "support/fixtures.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/viewer.h"
#include "ui/support/wait_until.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <gtest/gtest.h>

namespace morvek::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A statistics table that keeps only the page of each row, in the order the reader adds them.
class StatisticsRows final : public statistics::StatisticsTable {
public:
    void ClearRows() override { pages.clear(); }
    void AddRow(const statistics::StatisticsRow& row) override { pages.append(row.page); }
    QStringList pages; // newest first
};

} // namespace

QStringList RecordedPages(const WindowFixture& window, qsizetype count) {
    const QString file = window.PortalPath(u"Aufrufe.sta"_s);
    // The viewer writes the statistics file only after it has started. If the file is still
    // missing after 5 s, the result is empty.
    if (!WaitUntil([&] { return QFileInfo::exists(file); }, 5000)) {
        return {};
    }
    StatisticsRows rows;
    statistics::CAufrufStatistik reader;
    reader.SetStatisticsFile(file);
    reader.SetTable(&rows);
    // Each poll rereads the whole file into the same table, until at least count pages are listed
    // or 5 s pass; a list still too short yields an empty result.
    const bool complete = WaitUntil(
        [&] {
            reader.ReadStatisticsFile();
            return rows.pages.size() >= count;
        },
        5000);
    return complete ? rows.pages : QStringList();
}

QTreeWidget& Tree(const WindowFixture& window, const char* controlId) {
    auto* tree = window.frame->findChild<QTreeWidget*>(QString::fromUtf8(controlId));
    EXPECT_NE(tree, nullptr);
    return *tree;
}

void CopyFixtureFolder(const QString& fixture, const QString& target) {
    const QDir source(FixturePath(fixture.toUtf8().constData()));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The file's path below the fixture folder is rebuilt under target, e.g. fixture/sub/a.xml
        // becomes target/sub/a.xml. mkpath creates the folders first, because QFile::copy does
        // not.
        const QString copy = target + u'/' + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

WindowFixture::WindowFixture(const char* portal, const QStringList& arguments)
    : startArguments(arguments) {
    host.mounts.mounts = {{u"/"_s, u"/dev/vda1"_s, u"ext4"_s, false}};
    host.system.loginName = u"tester"_s;
    host.system.tempPath = folder.filePath(u"temp"_s) + u'/';
    QDir().mkpath(host.system.tempPath);
    CopyFixtureFolder(QString::fromUtf8(portal), folder.filePath(u"portal"_s));
}

WindowFixture::~WindowFixture() {
    // Tears down in reverse order. The frame lets go of the document, the document (built on the
    // frame) is destroyed before the frame, and ExitInstance runs last.
    if (frame) {
        frame->SetDocument(nullptr);
    }
    document.reset();
    frame.reset();
    app.ExitInstance();
}

bool WindowFixture::Start() {
    app.InitInstance(QStringList{PortalPath(u"Start.xml"_s)} + startArguments);
    frame = std::make_unique<ui::CMainFrame>(app);
    document = std::make_unique<app::CMorvekDoc>(app, *frame);
    return ui::OpenAndShow(app, *frame, *document);
}

QString WindowFixture::PortalPath(const QString& name) const {
    return folder.filePath(u"portal/"_s + name);
}

bool WindowFixture::WaitForTitle(const QString& title) const {
    return WaitUntil([&] { return frame->TitlePaneText() == title; }, 10000);
}

QVariant WindowFixture::RunScript(const QString& script) const {
    QVariant result;
    bool done = false;
    // runJavaScript delivers its result later through the callback, so the call waits up to 10 s
    // for it; on timeout the result is an invalid QVariant.
    frame->HtmlView().page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return WaitUntil([&] { return done; }, 10000) ? result : QVariant();
}

QPoint WindowFixture::CenterOf(const QString& element) const {
    // element is a JavaScript expression that yields a page element, and the script returns that
    // element's centre: left 100 and width 40 give x 120. Any result other than a two-item list
    // yields QPoint(0, 0).
    const QVariantList xy = RunScript(u"(r => [r.left + r.width / 2, r.top + r.height / 2])(("_s +
                                      element + u").getBoundingClientRect())"_s)
                                .toList();
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

void WindowFixture::Click(const QString& element) const {
    constexpr int kClickDelay = 300;
    // The click goes to the view's focus proxy, which receives the view's input; the 300 ms delay
    // keeps consecutive clicks apart.
    QTest::mouseClick(frame->HtmlView().focusProxy(), Qt::LeftButton, {}, CenterOf(element),
                      kClickDelay);
}

} // namespace morvek::test
