// The search dialog as command 3154 opens it in the viewer's window.
#include "base/command_id.h"
#include "search/search_hit.h"
#include "ui/browser/find_bar.h"
#include "ui/dialogs/dlg_suchen.h"
#include "ui/dialogs/my_liste_such.h"
#include "ui/frame/main_ribbon.h"
#include "ui/support/wait_until.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::WindowFixture;

// Dereferences the ribbon's action for base::ID_SEARCH without a check, so every test here relies
// on the ribbon having that command.
QAction& SearchCommand(const WindowFixture& window) {
    return *window.frame->Ribbon().Command(base::ID_SEARCH);
}

// Opens the dialog with the command and searches the term until the list is filled.
CDlgSuchen& Search(const WindowFixture& window, const QString& term) {
    SearchCommand(window).trigger();
    CDlgSuchen* dialog = window.frame->SearchWindow();
    // ASSERT macros cannot be used in a function that returns a reference, so a missing dialog is
    // only recorded here and the next line still dereferences it.
    EXPECT_NE(dialog, nullptr);
    // The term field and the start button are found by their object names, which are the control
    // numbers written as strings.
    dialog->findChild<QLineEdit*>(u"1019"_s)->setText(term);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"1020"_s), Qt::LeftButton);
    // Waits up to 5000 ms until Building() turns false, so callers see the finished row list.
    EXPECT_TRUE(test::WaitUntil([dialog] { return !dialog->Building(); }, 5000));
    return *dialog;
}

// Clicks once and then double-clicks, both at the centre of the row's first-column cell, which
// visualRect gives in viewport coordinates.
void DoubleClickRow(CDlgSuchen& dialog, int row) {
    CMyListeSuch& list = dialog.List();
    const QPoint cell = list.visualRect(list.model()->index(row, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
}

TEST(FrameSearchTest, TheCommandNeedsAStartFile) {
    WindowFixture window("search");
    ASSERT_TRUE(window.Start());
    EXPECT_TRUE(SearchCommand(window).isEnabled());
    window.document->OnNewDocument();
    // OnNewDocument leaves the viewer without a start file, which disables the command; triggering
    // a disabled QAction does nothing, so no search window may appear.
    EXPECT_FALSE(SearchCommand(window).isEnabled());
    SearchCommand(window).trigger();
    EXPECT_EQ(window.frame->SearchWindow(), nullptr);
}

// Closing destroys the window with its rows; the cache stays with the document.
TEST(FrameSearchTest, ClosingDestroysTheWindowAndTheNextCommandMakesANewOne) {
    WindowFixture window("search");
    ASSERT_TRUE(window.Start());
    QPointer<CDlgSuchen> first = &Search(window, u"preisliste"_s);
    ASSERT_EQ(first->List().RowCount(), 4);
    SearchCommand(window).trigger();
    // A second trigger while the window is open brings back the same window instead of making
    // another one.
    EXPECT_EQ(window.frame->SearchWindow(), first.data());
    first->close();
    // The QPointer turns null only once the dialog object is deleted, so this proves that closing
    // destroys it rather than hiding it.
    ASSERT_TRUE(test::WaitUntil([&first] { return first.isNull(); }));
    // The 10 cached entries outlive the window; the new window below still starts with no rows.
    EXPECT_EQ(window.document->SearchCache().size(), 10);
    SearchCommand(window).trigger();
    CDlgSuchen* second = window.frame->SearchWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->List().RowCount(), 0);
}

TEST(FrameSearchTest, ADoubleClickOnAPageHitShowsThePageWithTheTermHighlighted) {
    WindowFixture window("search");
    ASSERT_TRUE(window.Start());
    ASSERT_TRUE(window.WaitForTitle(u"Willkommen in köln"_s));
    CDlgSuchen& dialog = Search(window, u"alte preisliste"_s);
    ASSERT_EQ(dialog.List().RowCount(), 2);
    // The hit's area is checked before the double click because the page and the tree item tested
    // afterwards belong to it.
    ASSERT_EQ(dialog.List().HitAt(0)->area, u"Allgemein"_s);
    DoubleClickRow(dialog, 0);
    ASSERT_TRUE(window.WaitForTitle(u"Preisliste"_s));
    FindBar& find = window.frame->FindOnPage();
    ASSERT_TRUE(test::WaitUntil([&find] { return !find.ResultText().isEmpty(); }));
    EXPECT_TRUE(find.isVisible());
    // The find bar reports one hit out of one for the searched term on the page that opened.
    EXPECT_EQ(find.ResultText(), u"1 von 1"_s);
    QTreeWidget& tree = test::Tree(window, "3010");
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), u"Preise"_s);
    EXPECT_TRUE(tree.currentItem()->font(0).bold());
}

TEST(FrameSearchTest, ClosingTheViewerWhileTheCacheIsBuiltStopsTheReading) {
    WindowFixture window("search");
    ASSERT_TRUE(window.Start());
    SearchCommand(window).trigger();
    QPointer<CDlgSuchen> dialog = window.frame->SearchWindow();
    dialog->findChild<QLineEdit*>(u"1019"_s)->setText(u"preisliste"_s);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"1020"_s), Qt::LeftButton);
    // Closing happens while Building() is still true, that is before the cache is complete.
    ASSERT_TRUE(dialog->Building());
    window.frame->close();
    ASSERT_TRUE(test::WaitUntil([&dialog] { return dialog.isNull(); }));
    // An interrupted build leaves the document's cache empty rather than partly filled.
    EXPECT_TRUE(window.document->SearchCache().isEmpty());
}

} // namespace
} // namespace morvek::ui
