/*
 * Drives a real web view through the ViewTest fixture. Each test loads the Links page or another
 * target through the document. It then checks the log text, the recorded visits, the frame's calls
 * and the page's own state, which it reads with Run. Loading is asynchronous, so navigations are
 * wrapped in Loaded or polled with qWaitFor for up to kTimeout.
 */
#include "support/printers.h"
#include "ui/browser/resource_scheme_handler.h"
#include "ui/browser/view_test_fixture.h"

#include <QWebEngineSettings>

namespace morvek::ui {
namespace {

using MorvekViewTest = ViewTest;

TEST_F(MorvekViewTest, ShowsTheConvertedPageAndRecordsTheVisit) {
    ASSERT_TRUE(ShowLinksPage());
    const QString page = PagePath("Links.xml");
    // Positions in the log let the test check order: the navigation into the temp folder must be
    // logged before the title line.
    const qsizetype navigation = Log().indexOf(u"Navigation: "_s + document().Context().tempFolder);
    const qsizetype title = Log().indexOf(u"Dokumenttitel: \"Prüfseite\"\r\n"_s);
    EXPECT_NE(navigation, -1) << Log().toStdString();
    EXPECT_GT(title, navigation) << Log().toStdString();
    ASSERT_EQ(Visits().size(), 1);
    // The shown address is the converted file in the temp folder, while visitedPage keeps the
    // source XML path.
    EXPECT_TRUE(Visits()[0]->shownAddress.startsWith(document().Context().tempFolder + u"Datei"_s));
    EXPECT_EQ(Visits()[0]->visitedPage, page);
    EXPECT_EQ(Visits()[0]->title, u"Prüfseite");
    EXPECT_EQ(frame().calls, QStringList{page});
    EXPECT_EQ(frame().captions, QStringList{page});
    EXPECT_EQ(frame().titlePanes, QStringList{u"Prüfseite"_s});
    EXPECT_EQ(frame().xmlMenuFills, 1);
    EXPECT_EQ(document().ShownXmlPage(), page);
    EXPECT_EQ(document().PageTitle(), u"Prüfseite");
}

TEST_F(MorvekViewTest, ShowsTheUtf16PageWithItsUmlauts) {
    ASSERT_TRUE(ShowLinksPage());
    EXPECT_TRUE(Run(u"document.body.innerText"_s).toString().contains(u"Grüße aus Übersee"));
}

TEST_F(MorvekViewTest, ProgramLinkStartsTheProgramAndStays) {
    ASSERT_TRUE(ShowLinksPage());
    const QUrl shown = view().url();
    Click(Link(u"Editor"));
    // The program starts asynchronously, so the test waits for the shell request before inspecting
    // it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !browser->host.programs.ShellRequests().isEmpty(); },
                                kTimeout));
    EXPECT_EQ(browser->host.programs.ShellRequests().first().file, u"Notiz.txt");
    EXPECT_TRUE(Log().contains(u"Navigation: prog:Editor\r\n")) << Log().toStdString();
    // The unchanged URL and the single visit show that the program link did not navigate away.
    EXPECT_EQ(view().url(), shown);
    EXPECT_EQ(Visits().size(), 1);
}

TEST_F(MorvekViewTest, LinkIntoANewWindowIsDispatchedInThisView) {
    ASSERT_TRUE(ShowLinksPage());
    // Counting from the requests already present means that only the request caused by this click
    // is waited for.
    const qsizetype before = browser->host.programs.ShellRequests().size();
    Click(u"document.getElementById('neu')"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [before] { return browser->host.programs.ShellRequests().size() == before + 1; },
        kTimeout));
}

TEST_F(MorvekViewTest, AnchorJumpScrollsAndCompletes) {
    ASSERT_TRUE(ShowLinksPage());
    Click(Link(u"Unten"));
    // The anchor jump scrolls the page and counts as a second visit whose address ends in the
    // fragment.
    EXPECT_TRUE(QTest::qWaitFor([] { return Run(u"window.scrollY"_s).toInt() > 0; }, kTimeout));
    ASSERT_TRUE(QTest::qWaitFor([] { return Visits().size() == 2; }, kTimeout));
    EXPECT_TRUE(Visits()[1]->shownAddress.endsWith(u".htm#unten"))
        << Visits()[1]->shownAddress.toStdString();
    EXPECT_TRUE(Log().contains(u"Navigation: "_s + Visits()[1]->shownAddress + u"\r\n"_s))
        << Log().toStdString();
    EXPECT_EQ(Visits()[1]->title, u"Prüfseite");
}

TEST_F(MorvekViewTest, BlankPageIsNoVisit) {
    ASSERT_TRUE(ShowLinksPage());
    // The traces of the earlier page are cleared, so that any visit, call or title line found
    // afterwards can only come from the blank page.
    ForgetRecords();
    base::ClearLog();
    ShowBlank();
    EXPECT_TRUE(Visits().isEmpty());
    EXPECT_TRUE(frame().calls.isEmpty());
    EXPECT_FALSE(Log().contains(u"Dokumenttitel"));
}

TEST_F(MorvekViewTest, HistoryNavigationMakesNoVisitOnce) {
    // A page requested from history is shown and its title is logged, but it makes no visit.
    // FromHistory is already false afterwards, so the next ordinary page records its visit again.
    ASSERT_TRUE(Loaded([] { document().RequestHistoryPage(PagePath("Links.xml"), false); }));
    EXPECT_TRUE(Visits().isEmpty());
    EXPECT_TRUE(frame().calls.isEmpty());
    EXPECT_TRUE(Log().contains(u"Dokumenttitel: \"Prüfseite\""));
    EXPECT_FALSE(document().FromHistory());
    ASSERT_TRUE(ShowLinksPage());
    EXPECT_EQ(Visits().size(), 1);
    EXPECT_EQ(frame().calls.size(), 1);
}

TEST_F(MorvekViewTest, HistoryNavigationThatShowsNothingDoesNotSwallowTheNextVisit) {
    // A history target that does not exist shows one message and leaves the view unchanged, and
    // the following page still counts as a visit.
    const QUrl shown = view().url();
    document().RequestHistoryPage(PagePath("Fehlt.xml"), false);
    EXPECT_EQ(browser->host.messages.messages.size(), 1);
    EXPECT_EQ(view().url(), shown);
    EXPECT_EQ(frame().xmlMenuFills, 1);
    ASSERT_TRUE(ShowLinksPage());
    EXPECT_EQ(Visits().size(), 1);
}

TEST_F(MorvekViewTest, DatabaseTargetLeavesTheBrowserBlank) {
    ASSERT_TRUE(ShowLinksPage());
    ForgetRecords();
    // The target is a request separated by # characters rather than a page, so the view goes blank
    // with no caption and no visit.
    ASSERT_TRUE(Loaded([] { document().RequestPage(u"view1#DSN=x#SELECT 1#Titel"_s); }));
    EXPECT_EQ(view().url(), QUrl(u"about:blank"_s));
    EXPECT_TRUE(frame().captions.isEmpty());
    EXPECT_TRUE(Visits().isEmpty());
}

TEST_F(MorvekViewTest, HoveringAProgramLinkLogsItsEntryAndShowsIt) {
    ASSERT_TRUE(ShowLinksPage());
    // The mouse only hovers over the link, so the status text and the logged entry (program,
    // parameter, folder and flags in CRLF lines) come from hovering, not from a click.
    QTest::mouseMove(view().focusProxy(), CenterOf(Link(u"Editor")));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return frame().statusTexts.contains(u"prog:Editor"); }, kTimeout));
    EXPECT_TRUE(Log().contains(u"prog:Editor\r\nProgramm=Notiz.txt\r\nParameter=-n\r\n"
                               u"Arbeitsverzeichnis=/tmp\r\nFlags=0\r\n"))
        << Log().toStdString();
}

// The page records the presses and releases that reach it; releases pass the guard, so each
// click can be waited for.
TEST_F(MorvekViewTest, ClockIgnoresPressesAndFilmGetsThem) {
    ASSERT_TRUE(ShowLinksPage());
    const QString clock = u"document.getElementById('330')"_s;
    const QString film = u"document.getElementById('film')"_s;
    Run(clock + u".scrollIntoView()"_s);
    const auto releases = [](int count) {
        return QTest::qWaitFor(
            [count] { return Run(u"window.releases.length"_s).toInt() == count; }, kTimeout);
    };
    Click(film);
    ASSERT_TRUE(releases(1));
    Click(clock);
    ASSERT_TRUE(releases(2));
    Click(film);
    ASSERT_TRUE(releases(3));
    // Only the two film clicks left presses; the clock's press between them never reached the
    // page, although its release did.
    EXPECT_EQ(Run(u"window.presses.join(',')"_s).toString(), u"film,film");
    EXPECT_TRUE(Run(u"window.releases.join(',')"_s).toString().contains(u"330"));
}

TEST_F(MorvekViewTest, TextSizeFollowsTheSettingOnEveryPage) {
    const struct {
        int zoomHtml;
        int pixels;
    } cases[] = {{0, 12}, {1, 14}, {2, 16}, {3, 19}, {4, 24}, {9, 24}, {-3, 12}};
    for (const auto& c : cases) {
        browser->host.settings.SetValue(u"Frame"_s, u"ZoomHtml"_s, c.zoomHtml);
        // The page is loaded again for each case, which shows that the size is applied on every
        // load.
        ASSERT_TRUE(ShowLinksPage());
        EXPECT_EQ(view().page()->settings()->fontSize(QWebEngineSettings::DefaultFontSize),
                  c.pixels)
            << c.zoomHtml;
    }
    // With no setting left, ApplyTextZoom falls back to 16 pixels, the size of level 2.
    browser->host.settings.values.clear();
    view().ApplyTextZoom();
    EXPECT_EQ(view().page()->settings()->fontSize(QWebEngineSettings::DefaultFontSize), 16);
}

TEST_F(MorvekViewTest, TagDescriptionLoadsWithItsStyleSheet) {
    ASSERT_TRUE(Loaded(
        [] { document().RequestResourcePage(kTagDescriptionResource, u"Kurzbeschreibung"_s); }));
    EXPECT_EQ(view().url(), ResourceUrl(kTagDescriptionResource));
    EXPECT_EQ(document().ShownXmlPage(), u"Kurzbeschreibung");
    EXPECT_TRUE(Visits().isEmpty());
    EXPECT_TRUE(frame().calls.isEmpty());
    EXPECT_TRUE(Log().contains(u"Dokumenttitel: \"Kurzbeschreibung der Tags\""))
        << Log().toStdString();
    // The heading colour comes from the resource's style sheet, so it shows that the sheet was
    // loaded along with the page.
    EXPECT_EQ(Run(u"getComputedStyle(document.querySelector('h1')).color"_s).toString(),
              u"rgb(139, 26, 26)");
    EXPECT_TRUE(Run(u"document.body.innerText"_s).toString().contains(u"TEXTBEREICH"));
}

// What has no content of its own gets a short German page; a folder opens on the desktop.
TEST_F(MorvekViewTest, MissingFilesShowAPageOfTheProgramAndFoldersOpenOnTheDesktop) {
    // A missing file and the device /dev/zero both get the same page, which names the path that
    // was requested.
    for (const QString& path : {PagePath("Fehlt.htm"), u"/dev/zero"_s}) {
        ASSERT_TRUE(Loaded([&path] { document().RequestFileAsIs(path); })) << path.toStdString();
        EXPECT_EQ(Run(u"document.body.innerText"_s).toString(),
                  u"Seite nicht gefunden\n\nDie Seite "_s + path + u" wurde nicht gefunden."_s);
    }
    const QUrl shown = view().url();
    const QString folder = QStringLiteral(MORVEK_BROWSER_PAGES);
    // A folder is not loaded into the view, so WaitUntil polls the shell requests until the last
    // one names the folder.
    document().RequestFileAsIs(folder);
    EXPECT_TRUE(test::WaitUntil([&folder] {
        const auto requests = browser->host.programs.ShellRequests();
        return !requests.isEmpty() && requests.last().file == folder;
    }));
    EXPECT_EQ(view().url(), shown);
}

TEST_F(MorvekViewTest, PageShownAsItIsKeepsItsAddress) {
    // Shown as it is, an XML page keeps its own path as its address and leaves no shown XML page,
    // unlike the converted page from ShowLinksPage.
    ASSERT_TRUE(Loaded([] { document().RequestFileAsIs(PagePath("Links.xml")); }));
    ASSERT_EQ(Visits().size(), 1);
    EXPECT_EQ(Visits()[0]->shownAddress, PagePath("Links.xml"));
    EXPECT_TRUE(document().ShownXmlPage().isEmpty());
}

TEST_F(MorvekViewTest, WrittenHtmlReplacesTheDocument) {
    ASSERT_TRUE(ShowLinksPage());
    // The written HTML replaces the body asynchronously, so the test polls the text until it
    // matches.
    view().WriteHtmlToBrowser(u"<p>Direkt geschrieben: Äpfel</p>"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return Run(u"document.body.innerText"_s).toString() == u"Direkt geschrieben: Äpfel"; },
        kTimeout));
}

} // namespace
} // namespace morvek::ui
