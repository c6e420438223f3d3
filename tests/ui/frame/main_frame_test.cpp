/*
 * Drives the main frame through a fake host and test portals: the start and its log and records,
 * navigation by tree, tabs, links and keys, the find bar, history scroll positions, file drops,
 * looks and stored settings, the choice of view for a target, and the status panes. Most tests
 * start a WindowFixture and wait for page titles; the ShownWindowTest ones begin with a shown
 * window, and a few build a bare CMainFrame with a FakeHost alone. Results are read back from the
 * host's messages, settings and program requests, from the log, and from the page by running
 * scripts.
 */
#include "base/command_id.h"
#include "base/log.h"
#include "ribbon_element.h"
#include "support/printers.h"
#include "ui/browser/find_bar.h"
#include "ui/browser/morvek_view.h"
#include "ui/frame/main_ribbon.h"
#include "ui/looks/colour_ref.h"
#include "ui/looks/look_table.h"
#include "ui/navigation/area_tab_button.h"
#include "ui/ribbon/key_tip_badge.h"
#include "ui/ribbon/ribbon_edit_box.h"
#include "ui/support/wait_until.h"
#include "ui/table/view1.h"
#include "window_fixture.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::WindowFixture;
using MainFrameShownTest = test::ShownWindowTest;

QTreeWidgetItem* ItemNamed(QTreeWidget& tree, const QString& text) {
    // MatchRecursive also searches child items; when several match, the first one found is used.
    const QList<QTreeWidgetItem*> items =
        tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // Returns null when no item has exactly this text.
    return items.isEmpty() ? nullptr : items.first();
}

bool LogContains(const QString& line) {
    // Searches the whole log text, so a test that needs a line from its own run calls ClearLog
    // before starting.
    return base::logText().contains(line);
}

// Clicks the link with this text as the user does.
void ClickLink(const WindowFixture& window, const QString& text) {
    // Finds the first link whose trimmed text equals `text`; the text is placed into the script's
    // string as it is.
    window.Click(u"Array.from(document.links).find(a => a.textContent.trim() == '%1')"_s.arg(text));
}

TEST(MainFrameTest, StartShowsTheFirstPageOfTheFirstAreaAndRecordsIt) {
    base::ClearLog();
    WindowFixture window;
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    EXPECT_TRUE(window.frame->windowTitle().endsWith(u"Eins.xml"_s));
    EXPECT_TRUE(LogContains(u"Navigation: "_s));
    EXPECT_TRUE(LogContains(u"Dokumenttitel: \"Seite Eins\""_s));
    const QStringList recorded = RecordedPages(window, 1);
    ASSERT_FALSE(recorded.isEmpty());
    EXPECT_TRUE(recorded.first().endsWith(u"Eins.xml"_s));
    // An empty message list means the start raised no message; on failure the log is printed.
    EXPECT_EQ(window.host.messages.messages, QStringList()) << base::logText().toStdString();
}

// The portal that the README's run command shows. With MORVEK_SCREENSHOT set to a file name the
// test keeps a picture of the window there.
TEST(MainFrameTest, TheSamplePortalStartsWithoutAMessage) {
    WindowFixture window("../../sample");
    // The sample portal is started with the login name admin.
    window.host.system.loginName = u"admin"_s;
    ASSERT_TRUE(window.Start());
    window.frame->resize(1280, 800);
    ASSERT_TRUE(window.WaitForTitle(u"Willkommen"_s));
    EXPECT_EQ(window.frame->OutlookBar().TabCount(), 4);
    EXPECT_EQ(window.host.messages.messages, QStringList());
    const QString screenshot = qEnvironmentVariable("MORVEK_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        // The predicate never holds, so this simply waits the full 1500 ms to let the page paint
        // before the grab.
        test::WaitUntil([] { return false; }, 1500);
        window.frame->grab().save(screenshot);
    }
}

// The sample's stock list: the table view takes the HTML view's place, "Speichern unter"
// follows the rows, the text size reaches the table, and a page brings the HTML view back.
TEST(MainFrameTest, TheSamplePortalsDatabaseEntryShowsTheTableView) {
    WindowFixture window("../../sample");
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Willkommen"_s));
    QTest::mouseClick(window.frame->OutlookBar().TabButton(2), Qt::LeftButton);
    ASSERT_TRUE(window.WaitForTitle(u"Dokumente"_s));
    QTreeWidget* tree = nullptr;
    for (QTreeWidget* candidate : window.frame->findChildren<QTreeWidget*>()) {
        // Keeps the last visible tree that holds the entry, because several area trees exist and
        // only the shown one can be clicked.
        if (candidate->isVisible() && ItemNamed(*candidate, u"Lagerbestand"_s)) {
            tree = candidate;
        }
    }
    ASSERT_NE(tree, nullptr);
    CView1* table = window.frame->TableView();
    ASSERT_NE(table, nullptr);
    QSignalSpy ended(table, &CView1::queryFinished);
    const QRect row = tree->visualItemRect(ItemNamed(*tree, u"Lagerbestand"_s));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 30, row.center().y()));
    // The spy may already hold the signal emitted during the click, and wait() only catches a new
    // one, so the existing count is checked first.
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(10000));
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(window.frame->HtmlView().isVisible());
    EXPECT_EQ(table->Title().text(), u"Lagerbestand"_s);
    EXPECT_EQ(table->List().model()->rowCount(), 10);
    // The title pane counts the rows shown: 10 here, the same as the model's row count.
    EXPECT_EQ(window.frame->TitlePaneText(), u"Anzahl der Tabelleneinträge: 10"_s);
    EXPECT_EQ(window.frame->windowTitle(), u"Datenbank"_s);
    EXPECT_TRUE(window.frame->Ribbon().Command(base::ID_FILE_SAVE_AS)->isEnabled());
    EXPECT_EQ(window.host.messages.messages, QStringList());

    // Zoom step 4 is emitted directly as the ribbon would emit it, and the table's font turns
    // bold.
    emit window.frame->Ribbon().textZoomChanged(4);
    EXPECT_TRUE(table->List().font().bold());

    const QRect first = tree->visualItemRect(ItemNamed(*tree, u"Dokumente"_s));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(first.left() + 30, first.center().y()));
    ASSERT_TRUE(window.WaitForTitle(u"Dokumente"_s));
    EXPECT_TRUE(window.frame->HtmlView().isVisible());
    // A page item brings the HTML view back and hides the table.
    EXPECT_FALSE(table->isVisible());
}

TEST_F(MainFrameShownTest, ClickOnAnItemShowsItsPageAndArrowKeysShowEveryItemPassed) {
    QTreeWidget& tree = Tree(window, "3010");
    QTreeWidgetItem* second = ItemNamed(tree, u"Zwei"_s);
    ASSERT_NE(second, nullptr);
    // On the label: the item's row also spans the empty space right of it.
    const QRect row = tree.visualItemRect(second);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 30, row.center().y()));
    ASSERT_TRUE(window.WaitForTitle(u"Seite Zwei"_s));
    const QStringList recorded = RecordedPages(window, 2);
    ASSERT_FALSE(recorded.isEmpty());
    // The newest record comes first in the list read back here.
    EXPECT_TRUE(recorded.first().endsWith(u"Zwei.xml"_s));

    tree.setFocus();
    // The first Up lands on the group, which shows nothing, and the second reaches Eins; the title
    // confirms that the page changed at that second key press.
    QTest::keyClick(&tree, Qt::Key_Up); // the group, which has no page
    QTest::keyClick(&tree, Qt::Key_Up);
    EXPECT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
}

TEST_F(MainFrameShownTest, ChoosingAnotherAreaShowsItsFirstPage) {
    AreaTabButton* second = window.frame->OutlookBar().TabButton(2);
    ASSERT_NE(second, nullptr);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(window.WaitForTitle(u"Seite Drei"_s));
    EXPECT_TRUE(LogContains(u"\r\nTreedatei: "_s));
}

TEST_F(MainFrameShownTest, ActionLinksRunAndTheNavigationStaysOnThePage) {
    ClickLink(window, u"Programm"_s);
    ASSERT_TRUE(test::WaitUntil([&] {
        return !window.host.programs.ShellRequests().isEmpty() ||
               !window.host.programs.ProcessCalls().isEmpty();
    }));
    // Counts the shell requests made so far, so the next wait looks for one more request from the
    // second link.
    const qsizetype started = window.host.programs.ShellRequests().size();

    ClickLink(window, u"Dokument"_s);
    EXPECT_TRUE(
        test::WaitUntil([&] { return window.host.programs.ShellRequests().size() > started; }));
    // The title is unchanged, which shows that an action link runs without leaving the page.
    EXPECT_EQ(window.RunScript(u"document.title"_s).toString(), u"Seite Eins"_s);

    ClickLink(window, u"Nach unten"_s);
    // The in-page link scrolls the page; any offset above 1000 counts as having moved down.
    EXPECT_TRUE(
        test::WaitUntil([&] { return window.RunScript(u"window.scrollY"_s).toInt() > 1000; }));
}

TEST_F(MainFrameShownTest, PageLinksShowTheirPages) {
    ClickLink(window, u"Zwei"_s);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Zwei"_s));
    EXPECT_EQ(window.RunScript(u"document.body.innerText.trim()"_s).toString(),
              u"Grüße aus der zweiten Seite."_s);
}

TEST_F(MainFrameShownTest, FindBarHighlightsTheHitsAndEscapeClosesIt) {
    FindBar& bar = window.frame->FindOnPage();
    EXPECT_FALSE(bar.isVisible());
    window.frame->activateWindow();
    QTest::keyClick(window.frame.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar.isVisible());
    // Ctrl+F shows the bar and puts the focus in its edit field.
    EXPECT_TRUE(bar.Edit()->hasFocus());
    QTest::keyClicks(bar.Edit(), u"Ende"_s);
    // "Ende" appears twice, so the bar reports the first of two hits.
    EXPECT_TRUE(test::WaitUntil([&] { return bar.ResultText() == u"1 von 2"_s; }))
        << bar.ResultText().toStdString();
    QTest::keyClick(bar.Edit(), Qt::Key_Return);
    // Return steps to the next hit and Shift+Return steps back to the previous one.
    EXPECT_TRUE(test::WaitUntil([&] { return bar.ResultText() == u"2 von 2"_s; }));
    QTest::keyClick(bar.Edit(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(test::WaitUntil([&] { return bar.ResultText() == u"1 von 2"_s; }));
    // The keys are appended, so the term becomes "Endexyz", which has no hit.
    QTest::keyClicks(bar.Edit(), u"xyz"_s);
    EXPECT_TRUE(test::WaitUntil([&] { return bar.ResultText() == u"Nicht gefunden"_s; }));
    QTest::keyClick(bar.Edit(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(MainFrameShownTest, AltLeftAndRightStepThroughTheHistoryToWhereEachPageWasScrolled) {
    window.RunScript(u"window.scrollTo(0, 1200)"_s);
    // Uses 1199 rather than 1200 to allow for rounding in the reported offset.
    ASSERT_TRUE(test::WaitUntil(
        [&] { return window.frame->HtmlView().ShownScrollPosition().y() >= 1199; }));
    QTreeWidget& tree = Tree(window, "3010");
    const QRect row = tree.visualItemRect(ItemNamed(tree, u"Zwei"_s));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + 30, row.center().y()));
    ASSERT_TRUE(window.WaitForTitle(u"Seite Zwei"_s));

    window.frame->activateWindow();
    // Alt+Left steps back in the history and must restore the scroll offset that the page had.
    QTest::keyClick(window.frame.get(), Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    // Key tips appear only when Alt is pressed on its own, never when it is combined with an arrow
    // key.
    EXPECT_TRUE(window.frame->findChildren<KeyTipBadge*>().isEmpty())
        << "Alt was not pressed alone: no key tips";
    EXPECT_TRUE(test::WaitUntil([&] {
        return window.RunScript(u"window.scrollY"_s).toInt() >= 1199;
    })) << window.RunScript(u"window.scrollY"_s).toInt();
    QTest::keyClick(window.frame.get(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_TRUE(window.WaitForTitle(u"Seite Zwei"_s));
}

TEST_F(MainFrameShownTest, CtrlASelectsThePageTextWhenThePageHasTheFocus) {
    window.frame->activateWindow();
    window.frame->HtmlView().setFocus();
    // The key goes to the view's focus proxy, the widget that receives its keyboard input.
    QTest::keyClick(window.frame->HtmlView().focusProxy(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(test::WaitUntil([&] {
        return window.RunScript(u"window.getSelection().toString()"_s)
            .toString()
            .contains(u"Das Ende der Seite."_s);
    }));
}

TEST_F(MainFrameShownTest, AppOkClosesTheWindow) {
    ClickLink(window, u"Beenden"_s);
    EXPECT_TRUE(test::WaitUntil([&] { return !window.frame->isVisible(); }));
    // The link's target is logged as a navigation to app:ok.
    EXPECT_TRUE(LogContains(u"Navigation: app:ok\r\n"_s));
}

class DropTest : public testing::TestWithParam<bool> {};

TEST_P(DropTest, TheFirstDroppedFileIsShownConvertedOrWithShiftAsItIs) {
    const bool shift = GetParam();
    WindowFixture window;
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(window.PortalPath(u"Zwei.xml"_s)),
                  QUrl::fromLocalFile(window.PortalPath(u"Drei.xml"_s))});
    const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
    // A drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(window.frame.get(), &enter);
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, keys);
    QApplication::sendEvent(window.frame.get(), &drop);
    // Only the first of the two URLs is used, and its full path becomes the window title.
    EXPECT_EQ(window.frame->windowTitle(), window.PortalPath(u"Zwei.xml"_s));
    if (shift) {
        EXPECT_TRUE(test::WaitUntil(
            [&] { return window.frame->HtmlView().url().path().endsWith(u"portal/Zwei.xml"_s); }));
        // With Shift the file is shown as it is, by its own URL, and no XML page counts as shown.
        EXPECT_EQ(window.document->ShownXmlPage(), QString());
    } else {
        EXPECT_TRUE(window.WaitForTitle(u"Seite Zwei"_s));
        EXPECT_EQ(window.document->ShownXmlPage(), window.PortalPath(u"Zwei.xml"_s));
    }
}

// Bool() runs the drop test once without Shift and once with it.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutShift, DropTest, testing::Bool());

TEST(MainFrameTest, ALookChangeRecoloursTheTreesAndAPageColouredAfterTheLook) {
    WindowFixture window;
    // This customize setting makes the page take the look's face colour as its background.
    window.host.settings.SetValue(u"DlgAnpassen"_s, u"CheckFarbe"_s, 1);
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Seite Eins"_s));
    window.frame->ApplyLook(216);
    const QColor face = ColourFromRef(LookFaceColour(216));
    EXPECT_EQ(Tree(window, "3010").palette().color(QPalette::Base), face);
    // Builds the same text as getComputedStyle gives for an opaque colour; a face of 10, 20, 30
    // gives "rgb(10, 20, 30)".
    const QString css = u"rgb(%1, %2, %3)"_s.arg(face.red()).arg(face.green()).arg(face.blue());
    EXPECT_TRUE(test::WaitUntil([&] {
        return window.RunScript(u"getComputedStyle(document.body).backgroundColor"_s).toString() ==
               css;
    }));
    EXPECT_EQ(window.host.settings.IntValue(u"Workspace"_s, u"ApplicationLook"_s, 0), 216);
    // Look 216 checks the black ribbon command and leaves the blue one unchecked.
    EXPECT_TRUE(window.frame->Ribbon().Command(base::ID_LOOK_OFFICE_2007_BLACK)->isChecked());
    EXPECT_FALSE(window.frame->Ribbon().Command(base::ID_LOOK_OFFICE_2007_BLUE)->isChecked());
}

// The workspace section is cleared at every start: a chosen look is used at the next start,
// and a run in which no look is chosen leaves no stored value.
TEST(MainFrameTest, AChosenLookIsUsedAtTheNextStartOnly) {
    test::FakeHost host;
    config::CStartContext context;
    // Each CMainFrame here is a temporary that is destroyed at the end of its own statement, so
    // each line is one run of the viewer.
    CMainFrame(context).ApplyLook(212);
    EXPECT_EQ(host.settings.IntValue(u"Workspace"_s, u"ApplicationLook"_s, 0), 212);
    // The second run reads 212 and clears the stored value, so the third run falls back to 215.
    EXPECT_EQ(CMainFrame(context).AppLook(), 212);
    EXPECT_FALSE(host.settings.values.contains(u"Workspace/ApplicationLook"_s));
    EXPECT_EQ(CMainFrame(context).AppLook(), 215);
    EXPECT_FALSE(host.settings.values.contains(u"Workspace/ApplicationLook"_s));
}

TEST_F(MainFrameShownTest, FirstStartUsesTheDefaultsAndTheChangedSettingsAreStored) {
    CMainFrame& frame = *window.frame;
    EXPECT_EQ(frame.AppLook(), 215);
    EXPECT_EQ(test::RibbonElement<QSlider>(frame.Ribbon(), base::ID_TEXT_ZOOM)->value(), 2);
    EXPECT_EQ(test::RibbonElement<QLineEdit>(frame.Ribbon(), base::ID_NAV_FONT_SIZE)->text(),
              u"14"_s);
    // The area bar's dock widget is found by the object name made from its command id.
    EXPECT_EQ(frame.findChild<QDockWidget*>(QString::number(base::ID_AREA_BAR))->width(), 250);

    test::RibbonElement<QSlider>(frame.Ribbon(), base::ID_TEXT_ZOOM)->setValue(4);
    // Moving the slider stores the new zoom step at once, without waiting for the window to close.
    EXPECT_EQ(window.host.settings.IntValue(u"Frame"_s, u"ZoomHtml"_s, 0), 4);

    QLineEdit* fontSize = test::RibbonElement<QLineEdit>(frame.Ribbon(), base::ID_NAV_FONT_SIZE);
    fontSize->setText(u"30"_s);
    QTest::keyClick(fontSize, Qt::Key_Return);
    EXPECT_EQ(window.host.settings.Value(u"Frame"_s, u"NavFontSize"_s, {}).toString(), u"30"_s);
    EXPECT_EQ(Tree(window, "3010").font().pixelSize(), 30);
    // One step down from 30 gives 18 and applies it to the tree, as typing and Return did.
    frame.findChild<RibbonEditBox*>()->StepBy(-1);
    EXPECT_EQ(window.host.settings.Value(u"Frame"_s, u"NavFontSize"_s, {}).toString(), u"18"_s);
    EXPECT_EQ(Tree(window, "3010").font().pixelSize(), 18) << "the spin buttons apply the size";

    frame.close();
    // Closing stores the area bar width, still 250 because it was never changed.
    EXPECT_EQ(window.host.settings.IntValue(u"Frame"_s, u"BreiteOutlookBar"_s, 0), 250);
}

TEST(MainFrameTest, TheStoredAreaBarWidthIsUsedAtTheNextStart) {
    WindowFixture window;
    // A width stored before the start replaces the default of 250.
    window.host.settings.SetValue(u"Frame"_s, u"BreiteOutlookBar"_s, 320);
    ASSERT_TRUE(window.Start());
    EXPECT_EQ(window.frame->findChild<QDockWidget*>(QString::number(base::ID_AREA_BAR))->width(),
              320);
}

struct ViewCase {
    const char16_t* target;
    bool htmlView;
};

// gtest finds this PrintTo through the case's namespace and uses it to name a failing case by its
// quoted target.
void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.target).toStdString() << '"';
}

class SelectViewTest : public testing::TestWithParam<ViewCase> {};

TEST_P(SelectViewTest, OnlyDatabaseReferencesLeaveTheHtmlView) {
    test::FakeHost host;
    config::CStartContext context;
    CMainFrame frame(context);
    // The second view must exist before a target can select it.
    frame.CreateSecondView();
    EXPECT_EQ(frame.SelectViewForTarget(QString::fromUtf16(GetParam().target)),
              GetParam().htmlView);
}

INSTANTIATE_TEST_SUITE_P(Targets, SelectViewTest,
                         testing::Values(ViewCase{u"View1", false},
                                         ViewCase{u" vIEW1 #db#q", false},
                                         ViewCase{u"View1x", true}, ViewCase{u"", true},
                                         ViewCase{u"C:\\Seiten\\View1.xml", true}));

TEST(MainFrameTest, StatusPanesIgnoreAChangeOfLetterCaseOnly) {
    test::FakeHost host;
    config::CStartContext context;
    CMainFrame frame(context);
    // Before any change the two panes hold their initial texts.
    EXPECT_EQ(frame.StatusText(), u"Bereich 1"_s);
    EXPECT_EQ(frame.TitlePaneText(), u"Bereich 2"_s);
    frame.SetStatusText(u"prog:Editor"_s);
    frame.SetStatusText(u"PROG:EDITOR"_s);
    // A text that differs only in letter case leaves the earlier text in place.
    EXPECT_EQ(frame.StatusText(), u"prog:Editor"_s);
}

} // namespace
} // namespace morvek::ui
