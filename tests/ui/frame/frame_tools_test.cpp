// The page history, the XML display and the tool windows as the ribbon's commands reach them.
#include "base/command_id.h"
#include "base/log.h"
#include "ribbon_element.h"
#include "ui/browser/morvek_view.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/dlg_anpassen.h"
#include "ui/dialogs/dlg_debug.h"
#include "ui/dialogs/dlg_env.h"
#include "ui/dialogs/dlg_show_icon.h"
#include "ui/dialogs/dlg_statistik.h"
#include "ui/frame/main_ribbon.h"
#include "ui/navigation/area_tab_button.h"
#include "ui/navigation/navigation_item.h"
#include "ui/ribbon/my_mfc_ribbon_button.h"
#include "ui/support/wait_until.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::WindowFixture;
using FrameToolsShownTest = test::ShownWindowTest;

// ASSERT_NE in a void helper returns only from the helper, so the calling test goes on after a
// missing command has been recorded.
void RunCommand(const WindowFixture& window, int command) {
    QAction* action = window.frame->Ribbon().Command(command);
    ASSERT_NE(action, nullptr);
    action->trigger();
}

// Dereferences the command without a check, so it needs a command that the ribbon has.
bool Enabled(const WindowFixture& window, int command) {
    return window.frame->Ribbon().Command(command)->isEnabled();
}

// Runs `act` on the modal dialog of type D once it is open.
template <typename D, typename Act>
void WhenModalOpens(Act act) {
    // The zero timer queues the check on the event loop, and a modal dialog's own loop runs it
    // while the dialog is open; call this before the command that opens the dialog, because the
    // tests read their flags as soon as RunCommand returns.
    QTimer::singleShot(0, [act] {
        // Waits up to 5 s for a modal widget of type D. The result is ignored because the check
        // below skips `act` when no dialog came, and then the test's flag stays unset.
        test::WaitUntil([] { return qobject_cast<D*>(QApplication::activeModalWidget()); }, 5000);
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            act(*dialog);
        }
    });
}

TEST_F(FrameToolsShownTest, BackToAPageOfAnotherAreaBringsItsTabAndItemBackWithoutNewRecords) {
    // Right after the start the history holds a single page, so neither step command is enabled.
    EXPECT_FALSE(Enabled(window, base::ID_HISTORY_BACK));
    EXPECT_FALSE(Enabled(window, base::ID_HISTORY_FORWARD));
    QTest::mouseClick(window.frame->OutlookBar().TabButton(2), Qt::LeftButton);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Drei"_s));
    // The back command is enabled asynchronously once the new page is recorded, so the test polls
    // for it.
    ASSERT_TRUE(test::WaitUntil([&] { return Enabled(window, base::ID_HISTORY_BACK); }));

    RunCommand(window, base::ID_HISTORY_BACK);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    EXPECT_EQ(window.frame->OutlookBar().ActiveTab(), 1);
    QTreeWidget& tree = Tree(window, "3010");
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), u"Eins"_s);
    EXPECT_TRUE(static_cast<NavigationItem*>(tree.currentItem())->IsBold());
    EXPECT_FALSE(Enabled(window, base::ID_HISTORY_BACK));
    EXPECT_TRUE(Enabled(window, base::ID_HISTORY_FORWARD));
    // Stepping back brings back the earlier area's tab and tree item but adds no record: the count
    // stays at the two pages shown so far.
    EXPECT_EQ(window.document->History().Count(), 2);

    RunCommand(window, base::ID_HISTORY_FORWARD);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Drei"_s));
    EXPECT_EQ(window.frame->OutlookBar().ActiveTab(), 2);
    // The next page of the user's own is recorded after the first two only.
    QTest::mouseClick(window.frame->OutlookBar().TabButton(1), Qt::LeftButton);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    // After back and forward, the click on tab 1 is a new visit, so three records are expected:
    // Eins, Drei, then Eins again.
    const QStringList recorded = test::RecordedPages(window, 3);
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_TRUE(recorded[0].endsWith(u"Eins.xml"_s));
    EXPECT_TRUE(recorded[1].endsWith(u"Drei.xml"_s));
    EXPECT_EQ(window.document->History().Count(), 3);

    QComboBox* list = test::RibbonElement<QComboBox>(window.frame->Ribbon(), base::ID_HISTORY_LIST);
    // Three history entries but two combo items, because Eins.xml appears twice and gets a single
    // item.
    ASSERT_EQ(list->count(), 2) << "one item per text";
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_TRUE(list->currentText().contains(u"Eins.xml  (Seite Eins)"_s))
        << list->currentText().toStdString();
    list->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice, so
    // the test emits it itself.
    emit list->activated(0);
    EXPECT_TRUE(window.WaitForTitle(u"Seite Drei"_s));
    EXPECT_EQ(window.frame->OutlookBar().ActiveTab(), 2);
}

TEST(FrameXmlDisplayTest, ListsPageStartGlobalAndTreeFileAndOpensThem) {
    WindowFixture window;
    // Registers an icon for the XML MIME type in the fake desktop, so that the XML files'
    // programIcon can be non-null.
    window.host.desktop.icons.insert(
        u"application/xml"_s, QStringLiteral(MORVEK_FIXTURES "/../../res/icons/morvek_16.png"));
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    QMenu* menu = window.frame->Ribbon().XmlMenu();
    ASSERT_EQ(menu->actions().size(), 4);
    QStringList names;
    for (const QAction* item : menu->actions()) {
        names.append(item->text());
        EXPECT_TRUE(item->isEnabled());
    }
    // The menu lists the shown page, then the start, global and tree files, in this order.
    EXPECT_EQ(names, QStringList({u"Eins.xml"_s, u"Start.xml"_s, u"Global.xml"_s, u"Baum1.xml"_s}));
    EXPECT_EQ(menu->actions()[1]->toolTip(), window.PortalPath(u"Start.xml"_s));
    // Each entry's data is ID_XML_FILE_FIRST plus its position: the second entry carries
    // ID_XML_FILE_FIRST + 1.
    EXPECT_EQ(menu->actions()[1]->data().toInt(), base::ID_XML_FILE_FIRST + 1);
    EXPECT_FALSE(window.frame->XmlFiles()[1]->programIcon.isNull());
    EXPECT_TRUE(Enabled(window, base::ID_XML_DISPLAY));

    menu->actions()[1]->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return !window.host.programs.ShellRequests().isEmpty(); }));
    // Choosing an entry asks the host's shell to open that file by its full portal path.
    EXPECT_EQ(window.host.programs.ShellRequests().first().file, window.PortalPath(u"Start.xml"_s));

    RunCommand(window, base::ID_TAG_DESCRIPTION);
    ASSERT_TRUE(
        test::WaitUntil([&] { return menu->actions().value(0)->text() == u"Kurzbeschreibung"_s; }));
    // After ID_TAG_DESCRIPTION the first entry names the tag description, which has no XML file,
    // so it is disabled and has no icon.
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(window.frame->XmlFiles()[0]->programIcon.isNull());
    RunCommand(window, base::ID_XML_DISPLAY);
    // With no file behind the shown page, the display command reports the page's name instead of
    // opening anything.
    EXPECT_EQ(window.host.messages.messages,
              QStringList(u"Keine anzuzeigende XML-Datei:\nKurzbeschreibung"_s));
}

TEST(FrameToolsTest, TheLogWindowOpensOnceAndFollowsTheLook) {
    // The log is cleared before the start so the log window's text comes from this run only.
    base::ClearLog();
    WindowFixture window;
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    RunCommand(window, base::ID_LOG_WINDOW);
    QPointer<CDlgDebug> log = window.frame->LogWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    const auto* edit = log->findChild<QPlainTextEdit*>(u"1006"_s);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->toPlainText().contains(u"Dokumenttitel: \"Seite Eins\""_s));
    log->showMinimized();
    RunCommand(window, base::ID_LOG_WINDOW);
    EXPECT_EQ(window.frame->LogWindow(), log);
    // A second run of the command reuses the same window and restores it from being minimized.
    EXPECT_FALSE(log->isMinimized());

    window.frame->ApplyLook(216);
    // ApplyLook recolours an open log window to the style's current background.
    EXPECT_EQ(log->BackgroundColour(), StyleBackgroundColour());
    log->close();
    EXPECT_TRUE(test::WaitUntil([&] { return log.isNull(); }));
}

TEST_F(FrameToolsShownTest, AboutBoxAndCustomizeDialogOpenModally) {
    bool aboutSeen = false;
    WhenModalOpens<CAboutDlg>([&](CAboutDlg& dialog) {
        aboutSeen = true;
        dialog.accept();
    });
    RunCommand(window, base::ID_APP_ABOUT);
    // The about box runs modally, so the flag is already set when the command returns.
    EXPECT_TRUE(aboutSeen);

    const QUrl shownBefore = window.frame->HtmlView().url();
    WhenModalOpens<CDlgAnpassen>([](CDlgAnpassen& dialog) { dialog.accept(); });
    RunCommand(window, base::ID_CUSTOMIZE);
    // Accepting the customize dialog regenerates the page, which shows as a change of the view's
    // URL.
    EXPECT_TRUE(test::WaitUntil([&] { return window.frame->HtmlView().url() != shownBefore; }))
        << "the page is generated again";
}

// Every command of the "Administration" panel opens its dialog; the statistics viewer, offered
// when Shift was held at the start, opens on the file the viewer records its calls in.
TEST(FrameToolsTest, TheAdministrationCommandsOpenTheirDialogsModally) {
    WindowFixture window;
    // The fake host reports Shift as held during the start, which offers the statistics command.
    window.host.system.shift = true;
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    QString statisticsFile;
    WhenModalOpens<CDlgStatistik>([&](CDlgStatistik& dialog) {
        // Field 1026 holds the file path shown by the statistics dialog; it is read before the
        // dialog is rejected.
        statisticsFile = dialog.findChild<QLineEdit*>(u"1026"_s)->text();
        dialog.reject();
    });
    ASSERT_TRUE(Enabled(window, base::ID_STATISTICS));
    RunCommand(window, base::ID_STATISTICS);
    EXPECT_TRUE(statisticsFile.endsWith(u"Aufrufe.sta"_s)) << statisticsFile.toStdString();

    bool environmentSeen = false;
    WhenModalOpens<CDlgEnv>([&](CDlgEnv& dialog) {
        environmentSeen = true;
        dialog.reject();
    });
    ASSERT_TRUE(Enabled(window, base::ID_ENVIRONMENT));
    RunCommand(window, base::ID_ENVIRONMENT);
    EXPECT_TRUE(environmentSeen);

    bool gallerySeen = false;
    WhenModalOpens<CDlgShowIcon>([&](CDlgShowIcon& dialog) {
        gallerySeen = true;
        dialog.reject();
    });
    ASSERT_TRUE(Enabled(window, base::ID_ICON_GALLERY));
    RunCommand(window, base::ID_ICON_GALLERY);
    EXPECT_TRUE(gallerySeen);
}

} // namespace
} // namespace morvek::ui
