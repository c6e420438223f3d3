#include "ui/browser/page_saver.h"
#include "ui/browser/view_test_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QStringDecoder>

namespace morvek::ui {
namespace {

// The view's own commands: its context menu, the mouse's history buttons, the keys, saving.
class ViewCommandsTest : public ViewTest {
protected:
    // The context menu that the view shows now; nullptr until it shows one.
    static QMenu* OpenMenu() {
        for (QMenu* menu : view().findChildren<QMenu*>()) {
            if (menu->isVisible()) {
                return menu;
            }
        }
        return nullptr;
    }
    static QMenu* RightClick(const QString& element) {
        QTest::mouseClick(view().focusProxy(), Qt::RightButton, {}, CenterOf(element), kClickDelay);
        EXPECT_TRUE(test::WaitUntil([] { return OpenMenu() != nullptr; }));
        return OpenMenu();
    }
    static QStringList Texts(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts.append(action->text());
        }
        return texts;
    }
    static QAction* ActionOf(const QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
};

TEST_F(ViewCommandsTest, ContextMenuOffersTheProgramsOwnCommandsOnly) {
    ASSERT_TRUE(ShowLinksPage());
    QMenu* onLink = RightClick(Link(u"Editor"));
    ASSERT_NE(onLink, nullptr);
    EXPECT_EQ(Texts(*onLink), (QStringList{u"Link öffnen"_s,
                                           u"Linkadresse kopieren"_s,
                                           {},
                                           u"Kopieren"_s,
                                           u"Alles auswählen"_s,
                                           {},
                                           u"Eine Seite zurück"_s,
                                           u"Eine Seite vor"_s,
                                           {},
                                           u"Drucken..."_s,
                                           u"Seitenansicht"_s,
                                           u"Speichern unter..."_s}));
    ActionOf(*onLink, u"Linkadresse kopieren"_s)->trigger();
    onLink->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"prog:Editor");

    QMenu* onLinkAgain = RightClick(Link(u"Editor"));
    ASSERT_NE(onLinkAgain, nullptr);
    ActionOf(*onLinkAgain, u"Link öffnen"_s)->trigger();
    onLinkAgain->close();
    EXPECT_TRUE(test::WaitUntil([] { return !browser->host.programs.ShellRequests().isEmpty(); }))
        << "the link passes the dispatcher";

    QMenu* onText = RightClick(u"document.body"_s);
    ASSERT_NE(onText, nullptr);
    EXPECT_FALSE(Texts(*onText).contains(u"Link öffnen"_s));
    QSignalSpy back(&frame().back, &QAction::triggered);
    ActionOf(*onText, u"Eine Seite zurück"_s)->trigger();
    onText->close();
    EXPECT_EQ(back.count(), 1) << "back goes through the viewer's history";
}

TEST_F(ViewCommandsTest, MouseBackAndForwardButtonsStepThroughTheViewersHistory) {
    ASSERT_TRUE(ShowLinksPage());
    QSignalSpy back(&frame().back, &QAction::triggered);
    QSignalSpy forward(&frame().forward, &QAction::triggered);
    const QUrl shown = view().url();
    QTest::mouseClick(view().focusProxy(), Qt::BackButton, {}, QPoint(10, 10));
    QTest::mouseClick(view().focusProxy(), Qt::ForwardButton, {}, QPoint(10, 10));
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(forward.count(), 1);
    EXPECT_EQ(view().url(), shown);
}

TEST_F(ViewCommandsTest, CtrlASelectsTheTextOfThePage) {
    ASSERT_TRUE(ShowLinksPage());
    view().setFocus();
    QTest::keyClick(view().focusProxy(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(test::WaitUntil(
        [] { return Run(u"window.getSelection().toString()"_s).toString().contains(u"Ende"); }));
}

TEST_F(ViewCommandsTest, SavesThePageAndReportsWhyItCannot) {
    ASSERT_TRUE(ShowLinksPage());
    QTemporaryDir target;
    // What each kind of file holds of the page: UTF-8 text, UTF-16 with its mark, an archive.
    const struct {
        QWebEngineDownloadRequest::SavePageFormat format;
        QStringConverter::Encoding encoding;
        QString text;
    } cases[] = {
        {QWebEngineDownloadRequest::SingleHtmlSaveFormat, QStringConverter::Utf8,
         u"Grüße aus Übersee"_s},
        {QWebEngineDownloadRequest::CompleteHtmlSaveFormat, QStringConverter::Utf16,
         u"Grüße aus Übersee"_s},
        {QWebEngineDownloadRequest::MimeHtmlSaveFormat, QStringConverter::Utf8,
         u"Content-Type: text/html"_s},
    };
    for (const auto& c : cases) {
        const QString path = target.filePath(u"Seite%1.htm"_s.arg(c.format));
        QSignalSpy finished(&view().Saver(), &PageSaver::Finished);
        view().Saver().Save(path, c.format);
        ASSERT_TRUE(finished.wait(kTimeout)) << c.format;
        EXPECT_TRUE(finished.first().first().toBool()) << c.format;
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.format;
        EXPECT_TRUE(
            QStringDecoder(c.encoding).decode(saved.readAll()).operator QString().contains(c.text))
            << c.format;
    }
    EXPECT_TRUE(browser->host.messages.messages.isEmpty());

    const QString missing = target.filePath(u"fehlt/Seite.htm"_s);
    QSignalSpy failed(&view().Saver(), &PageSaver::Finished);
    view().Saver().Save(missing, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed.first().first().toBool());
    EXPECT_EQ(browser->host.messages.messages, QStringList{missing + u" wurde nicht gefunden."_s});
}

TEST(PageSaverTest, ProposesThePageTitleAsTheName) {
    const struct {
        QString title;
        QString fileName;
        QString proposed;
    } cases[] = {
        {u"Prüfseite"_s, u"Datei3.htm"_s, u"Prüfseite.htm"_s},
        {u" Preise: 2024/25 \"neu\" "_s, u"Datei3.htm"_s, u"Preise_ 2024_25 _neu_.htm"_s},
        {u""_s, u"Datei3.htm"_s, u"Datei3.htm"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PageSaver::ProposedName(c.title, c.fileName), c.proposed);
    }
}

} // namespace
} // namespace morvek::ui
