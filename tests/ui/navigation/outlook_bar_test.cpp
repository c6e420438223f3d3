/*
 * Drives the navigation bar through its public calls and through real mouse and key events. The
 * fixture shows a bar that has a hidden calendar tab followed by three area tabs, and it keeps the
 * trees those tabs use. The tests check which tab becomes active and when activeTabChanged is
 * emitted: clicks and hiding the active tab emit it, while SetActiveTab does not. Other tests
 * cover ownership: the trees are handed to the caller, outlive the bar and survive RemoveAllTabs,
 * and the calendar pane is made once by the factory and then reused. Renaming a tab in place is
 * checked through a double-click, then keys or a focus change.
 */
#include "base/string_table.h"
#include "config/memory_tree.h"
#include "recording_tree_events.h"
#include "ui/navigation/area_tab_button.h"
#include "ui/navigation/navigation_tree.h"
#include "ui/navigation/outlook_bar.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::StringLiterals;

// A bar as a start file with three areas leaves it: the hidden calendar, then the areas.
class OutlookBarTest : public testing::Test {
protected:
    // The factory lambda counts its calls, so tests can prove that the calendar pane is built only
    // once, even across RemoveAllTabs and a later AddCalendarTab.
    OutlookBarTest()
        : bar(
              [this](QWidget* parent) {
                  ++calendarsMade;
                  return new QLabel(u"Kalenderblatt"_s, parent);
              },
              events, nullptr) {
        // The bar is shown and exposed before any tab is added; isVisible on a tab button only
        // reports true once its window is on screen.
        bar.resize(250, 500);
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
        // The calendar becomes tab 0 and starts hidden, so tab n for n from 1 to 3 belongs to
        // trees[n - 1].
        bar.AddCalendarTab(base::LoadString(base::IDS_CALENDAR), false);
        const QStringList areas{u"Handbuch"_s, u"Formulare"_s, u"Kontakte"_s};
        for (int i = 0; i < areas.size(); ++i) {
            // Each tree gets control id 3010 + i and image index i + 4, so the areas use ids 3010
            // to 3012 and images 4 to 6.
            trees.push_back(bar.CreateTreeWindow(3010 + i));
            bar.AddAreaTab(*trees.back(), areas[i], i + 4);
        }
    }

    void ClickTab(int tab) { QTest::mouseClick(bar.TabButton(tab), Qt::LeftButton); }
    // The current page of the bar's QStackedWidget; this assumes the bar contains such a stack.
    QWidget* Page() const { return bar.findChild<QStackedWidget*>()->currentWidget(); }
    // Null once trees[area] has been reset, or for a tree that is not a widget.
    QWidget* TreeWidget(size_t area) const { return dynamic_cast<QWidget*>(trees[area].get()); }

    // Members are destroyed in reverse order, so the bar goes before the trees and events it
    // refers to.
    RecordingTreeEvents events;
    int calendarsMade = 0;
    std::vector<std::unique_ptr<config::TreeWindow>> trees;
    COutlookBar bar;
};

TEST_F(OutlookBarTest, CalendarFirstThenTheAreas) {
    // Four tabs: the calendar plus three areas.
    ASSERT_EQ(bar.TabCount(), 4);
    EXPECT_FALSE(bar.IsTabVisible(0));
    EXPECT_FALSE(bar.TabButton(0)->isVisible());
    EXPECT_EQ(bar.TabLabel(0), base::LoadString(base::IDS_CALENDAR));
    for (int tab = 1; tab <= 3; ++tab) {
        EXPECT_TRUE(bar.IsTabVisible(tab));
        EXPECT_TRUE(bar.TabButton(tab)->isVisible());
    }
    EXPECT_EQ(bar.TabLabel(2), u"Formulare"_s);
    // Adding tabs activates none of them; -1 means no active tab.
    EXPECT_EQ(bar.ActiveTab(), -1);
    EXPECT_EQ(calendarsMade, 1);
    // The pane's grandparent is the bar itself, so the pane lives inside the bar's widget tree.
    EXPECT_EQ(bar.CalendarPane()->parentWidget()->parentWidget(), &bar);
}

TEST_F(OutlookBarTest, TreeWindowsCarryTheirControlId) {
    // trees[1] is the second area, so its id is 3010 + 1.
    auto* second = dynamic_cast<NavigationTree*>(trees[1].get());
    ASSERT_NE(second, nullptr);
    // The object name is the id as text, so findChild by name reaches the tree.
    EXPECT_EQ(second->objectName(), u"3011"_s);
    EXPECT_EQ(second->ControlId(), 3011);
    EXPECT_EQ(bar.findChild<NavigationTree*>(u"3011"_s), second);
}

// The indices -1, 4, 9, -2 and 7 all lie outside 0..3; lookups give false, an empty string or
// null, and SetActiveTab ignores them.
TEST_F(OutlookBarTest, OutOfRangeTabsAreHarmless) {
    EXPECT_FALSE(bar.IsTabVisible(-1));
    EXPECT_FALSE(bar.IsTabVisible(4));
    EXPECT_EQ(bar.TabLabel(9), QString());
    EXPECT_EQ(bar.TabButton(-2), nullptr);
    bar.SetActiveTab(7);
    bar.SetActiveTab(-1);
    EXPECT_EQ(bar.ActiveTab(), -1);
}

// The spy exists before the call, so an empty spy shows that SetActiveTab emits nothing. Tab 2
// shows trees[1].
TEST_F(OutlookBarTest, SetActiveTabShowsThePageWithoutNotice) {
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    bar.SetActiveTab(2);
    EXPECT_EQ(bar.ActiveTab(), 2);
    EXPECT_EQ(Page(), TreeWidget(1));
    EXPECT_EQ(bar.Caption(), u"Formulare"_s);
    EXPECT_TRUE(bar.TabButton(2)->IsActive());
    EXPECT_TRUE(changes.isEmpty());
}

// With the animation on the new tab is active at once; only the picture moves.
TEST_F(OutlookBarTest, ClickOnAnotherTabReportsIt) {
    // The spy is made after the programmatic change, so it counts only the click.
    bar.SetActiveTab(1);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    ClickTab(3);
    ASSERT_EQ(changes.size(), 1);
    // The signal's single argument is the index of the new tab.
    EXPECT_EQ(changes[0][0].toInt(), 3);
    EXPECT_EQ(bar.ActiveTab(), 3);
    EXPECT_EQ(Page(), TreeWidget(2));
    EXPECT_EQ(bar.Caption(), u"Kontakte"_s);
    EXPECT_FALSE(bar.TabButton(1)->IsActive());
    // A second click on the tab that is already active emits nothing, so the count stays at 1.
    ClickTab(3);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(OutlookBarTest, WithoutAnimationTheChangeIsTheSame) {
    bar.SetAnimation(false);
    bar.SetActiveTab(1);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    ClickTab(2);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(bar.ActiveTab(), 2);
    // Without animation the new page, trees[1] for tab 2, already sits at its final position.
    EXPECT_EQ(TreeWidget(1)->pos(), QPoint(0, 0));
}

TEST_F(OutlookBarTest, HiddenCalendarIsNeverMadeActive) {
    bar.SetActiveTab(1);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    // A programmatic click reaches even a hidden button, yet neither it nor SetActiveTab(0)
    // activates the hidden calendar.
    bar.TabButton(0)->click();
    bar.SetActiveTab(0);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(bar.ActiveTab(), 1);
}

TEST_F(OutlookBarTest, VisibleCalendarCanBeChosen) {
    bar.SetActiveTab(1);
    bar.SetCalendarTabVisible(true);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    ClickTab(0);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(bar.ActiveTab(), 0);
    EXPECT_EQ(Page(), bar.CalendarPane());
}

// The calendar is made visible and activated first, so that hiding it forces the active tab to
// move.
TEST_F(OutlookBarTest, HidingTheActiveTabActivatesTheNextVisibleOne) {
    bar.SetCalendarTabVisible(true);
    bar.SetActiveTab(0);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    bar.SetCalendarTabVisible(false);
    ASSERT_EQ(changes.size(), 1);
    // The next visible tab after 0 is 1, and this forced change is reported with that index.
    EXPECT_EQ(changes[0][0].toInt(), 1);
    EXPECT_EQ(bar.ActiveTab(), 1);
    EXPECT_EQ(Page(), TreeWidget(0));
}

TEST_F(OutlookBarTest, HidingTheOnlyTabLeavesNoneActive) {
    // Only the calendar remains, so once it is hidden there is no visible tab to move to.
    bar.RemoveAllTabs();
    bar.AddCalendarTab(u"Kalender"_s, true);
    bar.SetActiveTab(0);
    QSignalSpy changes(&bar, &COutlookBar::activeTabChanged);
    bar.SetCalendarTabVisible(false);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(bar.ActiveTab(), -1);
    EXPECT_EQ(bar.Caption(), QString());
}

// The trees stay with their areas and the calendar pane with the bar.
TEST_F(OutlookBarTest, RemoveAllTabsKeepsTheWindows) {
    bar.SetActiveTab(1);
    QWidget* calendar = bar.CalendarPane();
    // The trees are hidden, not deleted, and the pane is kept for the next AddCalendarTab.
    bar.RemoveAllTabs();
    EXPECT_EQ(bar.TabCount(), 0);
    EXPECT_EQ(bar.ActiveTab(), -1);
    EXPECT_EQ(bar.Caption(), QString());
    EXPECT_FALSE(TreeWidget(0)->isVisible());
    bar.AddCalendarTab(u"Kalender"_s, false);
    EXPECT_EQ(bar.CalendarPane(), calendar);
    EXPECT_EQ(calendarsMade, 1);
}

TEST_F(OutlookBarTest, TreeDestroyedByItsAreaLeavesAnEmptyTab) {
    bar.SetActiveTab(2);
    // This destroys the tree behind the active tab 2; the tab itself and a page remain.
    trees[1].reset();
    EXPECT_EQ(bar.TabCount(), 4);
    EXPECT_EQ(bar.ActiveTab(), 2);
    EXPECT_NE(Page(), nullptr);
    // Switching away and back selects the now empty tab again without trouble.
    ClickTab(1);
    ClickTab(2);
    EXPECT_EQ(bar.ActiveTab(), 2);
}

TEST_F(OutlookBarTest, TreesOutliveTheBar) {
    // A bar with no parent and no calendar factory, owned by the test so it can be destroyed
    // early.
    auto lone = std::make_unique<COutlookBar>(nullptr, events, nullptr);
    std::unique_ptr<config::TreeWindow> tree = lone->CreateTreeWindow(3010);
    lone->AddCalendarTab(u"Kalender"_s, true);
    lone->AddAreaTab(*tree, u"Handbuch"_s, 1);
    lone.reset();
    auto* widget = dynamic_cast<QWidget*>(tree.get());
    // When the bar dies it releases the tree's widget rather than deleting it, and the tree still
    // accepts items.
    EXPECT_EQ(widget->parent(), nullptr);
    EXPECT_NE(tree->InsertItem(config::kNoTreeItem, u"Start"_s, 0, 0, 0), config::kNoTreeItem);
}

// A calendar that cannot be made, a tree that is no window, an image outside the strip:
// the tabs are there all the same and keep their numbers.
TEST_F(OutlookBarTest, OddTabsKeepTheirPlace) {
    // The factory returns null, MemoryTreeWindow is not a widget, the same tree is added twice,
    // and the image indices 999 and -1 are out of range.
    COutlookBar odd([](QWidget*) { return nullptr; }, events, nullptr);
    odd.resize(250, 400);
    config::MemoryTreeWindow memoryTree(3010);
    odd.AddCalendarTab(u"Kalender"_s, true);
    odd.AddAreaTab(memoryTree, u"Ohne Fenster"_s, 2);
    std::unique_ptr<config::TreeWindow> tree = odd.CreateTreeWindow(3011);
    odd.AddAreaTab(*tree, QString(), 999);
    odd.AddAreaTab(*tree, u"Kein Bild"_s, -1);
    ASSERT_EQ(odd.TabCount(), 4);
    for (int tab = 0; tab < 4; ++tab) {
        odd.SetActiveTab(tab);
        EXPECT_EQ(odd.ActiveTab(), tab);
        // Each tab can be activated and the bar can still paint itself.
        EXPECT_FALSE(odd.grab().isNull());
    }
    EXPECT_EQ(odd.TabLabel(2), QString());
}

TEST_F(OutlookBarTest, ButtonFontAppliesToAllTabs) {
    // The font is set before one more tab is added, so the new tab 4 must take it up too.
    QFont large = bar.font();
    large.setPixelSize(17);
    bar.SetButtonFont(large);
    EXPECT_EQ(bar.TabButton(1)->font().pixelSize(), 17);
    std::unique_ptr<config::TreeWindow> tree = bar.CreateTreeWindow(3013);
    bar.AddAreaTab(*tree, u"Neu"_s, 0);
    EXPECT_EQ(bar.TabButton(4)->font().pixelSize(), 17);
    EXPECT_GT(bar.TabButton(1)->sizeHint().height(), 0);
}

// name becomes the test-name suffix, typed replaces the selected text, key ends the edit, and
// label is the label expected afterwards.
struct RenameCase {
    const char* name;
    const char16_t* typed;
    Qt::Key key;
    const char16_t* label;
};

class TabRenameTest : public OutlookBarTest, public testing::WithParamInterface<RenameCase> {};

TEST_P(TabRenameTest, DoubleClickEditsTheLabelInPlace) {
    // Tab 2 is made active so that the caption, which shows the active tab's label, follows the
    // rename.
    bar.SetActiveTab(2);
    AreaTabButton* button = bar.TabButton(2);
    QTest::mouseDClick(button, Qt::LeftButton);
    QLineEdit* editor = button->RenameEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), u"Formulare"_s);
    // Selecting everything first makes the typed text replace "Formulare" instead of being
    // appended.
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromUtf16(GetParam().typed));
    QTest::keyClick(editor, GetParam().key);
    EXPECT_FALSE(button->IsRenaming());
    EXPECT_EQ(bar.TabLabel(2), QString::fromUtf16(GetParam().label));
    EXPECT_EQ(bar.Caption(), QString::fromUtf16(GetParam().label));
}

// Return takes the new text, Escape restores the old one, and a label of blanks only is rejected,
// keeping "Formulare".
INSTANTIATE_TEST_SUITE_P(
    Keys, TabRenameTest,
    testing::Values(RenameCase{"EnterKeeps", u"Vorlagen", Qt::Key_Return, u"Vorlagen"},
                    RenameCase{"EscapeCancels", u"Vorlagen", Qt::Key_Escape, u"Formulare"},
                    RenameCase{"EmptyIsNotTaken", u"  ", Qt::Key_Return, u"Formulare"}),
    [](const testing::TestParamInfo<RenameCase>& param) { return std::string(param.param.name); });

TEST_F(OutlookBarTest, LeavingTheEditorKeepsTheNewLabel) {
    bar.SetActiveTab(1);
    // Focus moves only inside an active window, so the window must be active before the editor can
    // gain and lose focus.
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    AreaTabButton* button = bar.TabButton(1);
    QTest::mouseDClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->IsRenaming());
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->RenameEditor()->hasFocus(); }));
    button->RenameEditor()->setText(u"Bücher"_s);
    // Moving focus to tab 1's own tree ends the edit and keeps the text typed so far.
    TreeWidget(0)->setFocus();
    EXPECT_FALSE(button->IsRenaming());
    EXPECT_EQ(bar.TabLabel(1), u"Bücher"_s);
}

} // namespace
} // namespace morvek::ui
