#include "window_fixture.h"

#include "support/fixtures.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/viewer.h"
#include "ui/support/wait_until.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QWebEnginePage>

namespace morvek::test {

using namespace Qt::Literals::StringLiterals;

void CopyFixtureFolder(const QString& fixture, const QString& target) {
    const QDir source(FixturePath(fixture.toUtf8().constData()));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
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
    frame->HtmlView().page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    return WaitUntil([&] { return done; }, 10000) ? result : QVariant();
}

QPoint WindowFixture::CenterOf(const QString& element) const {
    const QVariantList xy = RunScript(u"(r => [r.left + r.width / 2, r.top + r.height / 2])(("_s +
                                      element + u").getBoundingClientRect())"_s)
                                .toList();
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

void WindowFixture::Click(const QString& element) const {
    constexpr int kClickDelay = 300;
    QTest::mouseClick(frame->HtmlView().focusProxy(), Qt::LeftButton, {}, CenterOf(element),
                      kClickDelay);
}

} // namespace morvek::test
