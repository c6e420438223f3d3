#include "ui/browser/view_test_fixture.h"
#include "ui/support/local_web_server.h"

#include <QFile>

namespace morvek::ui {
namespace {

// Pages from the web must not start, open or close anything of this computer: not by a
// link, a redirect, a window they open or a script, whatever the viewer did before.
class WebOriginTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        document().Portal().areas.extensions = {u".txt"_s};
        QFile note(files.filePath(u"Notiz.txt"_s));
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        web.ServePage(u"/p.html"_s,
                      "<html><head><title>Webseite</title></head><body><p id=\"a\">A</p>"
                      "<div style=\"height:3000px\"></div><p id=\"b\">B</p></body></html>");
    }

    // A portal page with a program entry R1 and one link to `target`.
    QString WritePage(const QString& target) {
        const QString path = files.filePath(u"Seite.xml"_s);
        QFile page(path);
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<XML><SEITE><TEXT>Portalseite</TEXT></SEITE>\n<PROGRAMME><PROG>"
                   "<P_NAME>prog:R1</P_NAME><P_PROGRAMM>" +
                   files.filePath(u"Notiz.txt"_s).toLatin1() +
                   "</P_PROGRAMM></PROG></PROGRAMME>\n<TABELLE><TABELLENZEILE>"
                   "<LINKTEXT>Los</LINKTEXT><LINKAKTION>" +
                   target.toLatin1() + "</LINKAKTION></TABELLENZEILE></TABELLE>\n</XML>\n");
        return path;
    }

    static bool Refused(const QString& target) {
        return test::WaitUntil([&target] {
            return Log().contains(u"Linkaktion einer Webseite abgewiesen: "_s + target);
        });
    }
    static bool NothingStarted() {
        return browser->host.programs.ShellRequests().isEmpty() && frame().closeRequests == 0;
    }

    QTemporaryDir files;
    test::LocalWebServer web;
};

// A web address is logged and left to the browser: nothing of this computer starts.
TEST_F(WebOriginTest, WebAddressOfAPortalPageLoadsFromTheServer) {
    const QString address = web.Url(u"/p.html"_s).toString();
    ASSERT_TRUE(Loaded([&] { document().RequestPage(WritePage(address)); }));
    ASSERT_TRUE(Loaded([] { Click(Link(u"Los")); }));
    EXPECT_EQ(web.requestedPaths.count(u"/p.html"_s), 1);
    EXPECT_TRUE(test::WaitUntil([] { return frame().titlePanes.contains(u"Webseite"_s); }));
    EXPECT_TRUE(Log().contains(u"Navigation: "_s + address + u"\r\n"_s)) << Log().toStdString();
    EXPECT_TRUE(NothingStarted());
}

// The engine itself stops a redirect to a local file; the dispatcher refuses the actions.
TEST_F(WebOriginTest, RedirectOfAPortalPageLinkIsTheWebs) {
    const struct {
        QByteArray location;
        QString refused;
    } cases[] = {
        {"prog:R1", u"prog:R1"_s},
        {"app:ok", u"app:ok"_s},
        {"morvek:" + files.filePath(u"Notiz.txt"_s).toUtf8(), {}},
    };
    for (const auto& c : cases) {
        web.ServeRedirect(u"/go"_s, c.location);
        ASSERT_TRUE(
            Loaded([this] { document().RequestPage(WritePage(web.Url(u"/go"_s).toString())); }));
        EXPECT_FALSE(Loaded([] { Click(Link(u"Los")); })) << c.location.toStdString();
        if (!c.refused.isEmpty()) {
            EXPECT_TRUE(Refused(c.refused)) << Log().toStdString();
        }
        EXPECT_TRUE(NothingStarted()) << c.location.toStdString();
    }
}

TEST_F(WebOriginTest, RedirectOfAPageTheViewerShowsIsTheWebs) {
    web.ServeRedirect(u"/redir"_s, "app:ok");
    document().RequestPage(web.Url(u"/redir"_s).toString());
    EXPECT_TRUE(Refused(u"app:ok"_s)) << Log().toStdString();
    EXPECT_TRUE(NothingStarted());
}

TEST_F(WebOriginTest, ScriptAfterTheViewersAnchorJumpIsTheWebs) {
    const QString page = web.Url(u"/p.html"_s).toString();
    ASSERT_TRUE(Loaded([&page] { document().RequestPage(page); }));
    document().RequestPage(page + u"#b"_s);
    ASSERT_TRUE(test::WaitUntil([] { return Run(u"window.scrollY"_s).toInt() > 0; }));
    Run(u"location.href = 'app:ok'"_s);
    EXPECT_TRUE(Refused(u"app:ok"_s)) << Log().toStdString();
    EXPECT_TRUE(NothingStarted());
}

TEST_F(WebOriginTest, WindowAWebPageOpensIsTheWebs) {
    ASSERT_TRUE(Loaded([this] { document().RequestPage(web.Url(u"/p.html"_s).toString()); }));
    for (const QString& target : {u"app:ok"_s, u"prog:R1"_s}) {
        Run(u"window.open('"_s + target + u"')"_s);
        EXPECT_TRUE(Refused(target)) << Log().toStdString();
    }
    web.ServeRedirect(u"/go"_s, "app:ok");
    base::ClearLog();
    Run(u"window.open('/go')"_s);
    EXPECT_TRUE(Refused(u"app:ok"_s)) << Log().toStdString();
    EXPECT_TRUE(NothingStarted());
}

TEST_F(WebOriginTest, RedirectInAWindowOfAPortalPageIsTheWebs) {
    web.ServeRedirect(u"/go"_s, "app:ok");
    ASSERT_TRUE(Loaded([this] { document().RequestPage(WritePage(u"prog:R1"_s)); }));
    Run(u"window.open('"_s + web.Url(u"/go"_s).toString() + u"')"_s);
    EXPECT_TRUE(Refused(u"app:ok"_s)) << Log().toStdString();
    EXPECT_TRUE(NothingStarted());
}

TEST_F(WebOriginTest, PortalPageLinksStillAct) {
    ASSERT_TRUE(Loaded([this] { document().RequestPage(WritePage(u"prog:R1"_s)); }));
    Click(Link(u"Los"));
    EXPECT_TRUE(test::WaitUntil([] { return browser->host.programs.ShellRequests().size() == 1; }));
}

} // namespace
} // namespace morvek::ui
