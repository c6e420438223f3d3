/*
 * Drives a NavigationTree with control id 3010 through real key presses, mouse clicks and tooltip
 * events. A RecordingTreeEvents owner records each activation and tooltip request. The fixture
 * builds six items, all expanded, and stores each item's position in the list as its data, so
 * recorded activations read as positions. The tests cover which gestures activate or only select,
 * tooltips from the owner or for cut labels, wrapping of long tooltips, fonts, colours and item
 * images.
 */
#include "recording_tree_events.h"
#include "ui/icons/icon_strip.h"
#include "ui/navigation/navigation_item.h"
#include "ui/navigation/navigation_tree.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>
#include <ostream>

namespace morvek::ui {
namespace {

using namespace Qt::StringLiterals;
using config::kNoTreeItem;
using config::TreeItemHandle;

// Start (0) with Kapitel 1 (1) and Kapitel 2 (2); Anhang (3) with Quellen (4); Impressum (5).
// The item data is the position in this list.
class NavigationTreeTest : public testing::Test {
protected:
    // With no parent widget the tree is a window of its own; it is shown and exposed so that
    // clicks and keys reach it.
    NavigationTreeTest() : tree(3010, events, nullptr) {
        // Only Start gets image numbers of its own, 16 and 15, which the image test compares with
        // the strip's cells; every other item uses 3 for both.
        const TreeItemHandle start = Insert(kNoTreeItem, u"Start"_s, 16, 15);
        Insert(start, u"Kapitel 1"_s);
        Insert(start, u"Kapitel 2"_s);
        const TreeItemHandle appendix = Insert(kNoTreeItem, u"Anhang"_s);
        Insert(appendix, u"Quellen"_s);
        Insert(kNoTreeItem, u"Impressum"_s);
        // Expanding everything puts all six rows on screen in the order 0 to 5, which the key and
        // click tests rely on.
        for (const TreeItemHandle item : items) {
            tree.Expand(item);
        }
        tree.resize(300, 300);
        tree.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    TreeItemHandle Insert(TreeItemHandle parent, const QString& text, int image = 3,
                          int selectedImage = 3) {
        // The data passed is items.size() before the append, so each item's data equals its index.
        items.append(tree.InsertItem(parent, text, image, selectedImage, items.size()));
        return items.last();
    }

    QTreeWidgetItem* Item(qsizetype index) const { return tree.FindItem(items[index]); }
    QRect RectOf(qsizetype index) const { return tree.visualItemRect(Item(index)); }
    // Offsets from the row's left edge: 10 pixels in lies on the icon, 36 on the label.
    QPoint OnIcon(qsizetype index) const {
        return {RectOf(index).left() + 10, RectOf(index).center().y()};
    }
    QPoint OnLabel(qsizetype index) const {
        return {RectOf(index).left() + 36, RectOf(index).center().y()};
    }
    QPoint OnExpandButton(qsizetype index) const {
        // Half an indentation left of the row is the branch column that holds the item's expand
        // button.
        return {RectOf(index).left() - tree.indentation() / 2, RectOf(index).center().y()};
    }
    void Click(QPoint pos) { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, pos); }
    qsizetype Current() const {
        // Maps the current item back to its position in items; the result is −1 when its handle is
        // not in the list.
        return items.indexOf(NavigationTree::HandleOf(tree.currentItem()));
    }

    RecordingTreeEvents events;
    NavigationTree tree;
    QList<TreeItemHandle> items;
};

TEST_F(NavigationTreeTest, KeepsItemsTextsAndData) {
    EXPECT_EQ(tree.objectName(), u"3010"_s);
    EXPECT_EQ(tree.ControlId(), 3010);
    EXPECT_EQ(tree.ChildItems(kNoTreeItem), (QList{items[0], items[3], items[5]}));
    EXPECT_EQ(tree.ChildItems(items[0]), (QList{items[1], items[2]}));
    EXPECT_TRUE(tree.ChildItems(items[5]).isEmpty());
    EXPECT_EQ(tree.ItemText(items[4]), u"Quellen"_s);
    EXPECT_EQ(tree.ItemData(items[4]), 4);
}

// A handle the tree did not hand out names no item, and nothing happens to it.
TEST_F(NavigationTreeTest, UnknownHandlesNameNothing) {
    // One past the last handle handed out, so the tree knows no item by it.
    const TreeItemHandle unknown = items.last() + 1;
    // Inserting under an unknown parent adds nothing, which is why the top level still holds three
    // items at the end.
    EXPECT_EQ(tree.InsertItem(unknown, u"X"_s, 0, 0, 9), kNoTreeItem);
    EXPECT_TRUE(tree.ChildItems(unknown).isEmpty());
    EXPECT_EQ(tree.ItemText(unknown), QString());
    EXPECT_EQ(tree.ItemData(unknown), -1);
    tree.Expand(unknown);
    tree.SelectItem(unknown);
    tree.SetItemBold(unknown, true);
    EXPECT_FALSE(tree.IsItemBold(unknown));
    EXPECT_EQ(tree.topLevelItemCount(), 3);
}

TEST_F(NavigationTreeTest, ProgrammaticSelectionIsSilent) {
    tree.SelectItem(items[4]);
    tree.SetItemBold(items[4], true);
    EXPECT_EQ(Current(), 4);
    EXPECT_TRUE(Item(4)->isSelected());
    EXPECT_TRUE(tree.IsItemBold(items[4]));
    // SelectItem and SetItemBold change the tree without telling the owner.
    EXPECT_TRUE(events.activations.isEmpty());
}

TEST_F(NavigationTreeTest, MovingThroughTheTreeActivatesEveryItemPassed) {
    tree.SelectItem(items[0]);
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&tree, Qt::Key_Down);
    }
    // With every item expanded, five Down presses from Start pass Kapitel 1, Kapitel 2, Anhang,
    // Quellen and Impressum, each activated in turn.
    EXPECT_EQ(events.ActivatedData(), (QList<qsizetype>{1, 2, 3, 4, 5}));
    ASSERT_EQ(events.activations.size(), 5);
    // Each activation names the item by its handle and carries the tree's control id.
    EXPECT_EQ(events.activations[2].item, items[3]);
    EXPECT_EQ(events.activations[2].controlId, 3010);
}

struct KeyCase {
    const char* name;
    qsizetype start;
    Qt::Key key;
    qsizetype activated; // -1: the selection does not move, nothing is activated
};

class TreeKeyTest : public NavigationTreeTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TreeKeyTest, ActivatesTheItemTheSelectionMovesTo) {
    tree.SelectItem(items[GetParam().start]);
    QTest::keyClick(&tree, GetParam().key);
    const QList<qsizetype> expected =
        GetParam().activated < 0 ? QList<qsizetype>() : QList{GetParam().activated};
    EXPECT_EQ(events.ActivatedData(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TreeKeyTest,
    testing::Values(KeyCase{"Down", 0, Qt::Key_Down, 1}, KeyCase{"Up", 2, Qt::Key_Up, 1},
                    KeyCase{"Home", 4, Qt::Key_Home, 0}, KeyCase{"End", 0, Qt::Key_End, 5},
                    KeyCase{"PageDown", 0, Qt::Key_PageDown, 5},
                    KeyCase{"PageUp", 5, Qt::Key_PageUp, 0},
                    KeyCase{"LeftOnlyCollapses", 3, Qt::Key_Left, -1},
                    KeyCase{"RightToChild", 3, Qt::Key_Right, 4},
                    KeyCase{"TypeAhead", 0, Qt::Key_I, 5}, KeyCase{"UpAtTop", 0, Qt::Key_Up, -1},
                    KeyCase{"EndAtEnd", 5, Qt::Key_End, -1}),
    [](const testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

enum class ItemSpot { Icon, Label };

class TreeItemClickTest : public NavigationTreeTest, public testing::WithParamInterface<ItemSpot> {
protected:
    QPoint Spot(qsizetype index) const {
        return GetParam() == ItemSpot::Icon ? OnIcon(index) : OnLabel(index);
    }
};

TEST_P(TreeItemClickTest, ActivatesAndSelectsTheItem) {
    Click(Spot(1));
    EXPECT_EQ(events.ActivatedData(), QList<qsizetype>{1});
    EXPECT_EQ(Current(), 1);
}

// Showing the page of the selected item again is what a click on it is for.
TEST_P(TreeItemClickTest, ActivatesTheSelectedItemAgain) {
    // SelectItem is silent, so both activations come from the clicks: one per click, although the
    // item is already selected.
    tree.SelectItem(items[4]);
    Click(Spot(4));
    Click(Spot(4));
    EXPECT_EQ(events.ActivatedData(), (QList<qsizetype>{4, 4}));
}

INSTANTIATE_TEST_SUITE_P(Spots, TreeItemClickTest, testing::Values(ItemSpot::Icon, ItemSpot::Label),
                         [](const testing::TestParamInfo<ItemSpot>& param) {
                             return std::string(param.param == ItemSpot::Icon ? "Icon" : "Label");
                         });

TEST_F(NavigationTreeTest, ExpandButtonOnlyExpandsAndCollapses) {
    tree.SelectItem(items[5]);
    // Anhang starts expanded, so the first click collapses it and the second expands it again.
    Click(OnExpandButton(3));
    EXPECT_FALSE(Item(3)->isExpanded());
    Click(OnExpandButton(3));
    EXPECT_TRUE(Item(3)->isExpanded());
    EXPECT_TRUE(events.activations.isEmpty());
    EXPECT_EQ(Current(), 5);
}

// Dragging with the button held neither moves the selection nor makes a click.
TEST_F(NavigationTreeTest, PressAndReleaseOnDifferentItemsIsNoClick) {
    QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, OnLabel(1));
    QTest::mouseMove(tree.viewport(), OnLabel(2));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, OnLabel(2));
    EXPECT_TRUE(events.activations.isEmpty());
    // The press alone makes item 1 current, but moving to item 2 and releasing there activates
    // nothing.
    EXPECT_EQ(Current(), 1);
}

enum class MissSpot { RightOfLabel, InIndent, BelowItems };

class TreeMissTest : public NavigationTreeTest, public testing::WithParamInterface<MissSpot> {
protected:
    QPoint Spot() const {
        switch (GetParam()) {
        case MissSpot::RightOfLabel:
            // 200 pixels past the row's left edge lies beyond the label Kapitel 1 but still within
            // its row.
            return {RectOf(1).left() + 200, RectOf(1).center().y()};
        case MissSpot::InIndent:
            // For Quellen (4) this is one indentation left of its own expand column, in the column
            // of its parent Anhang; the test's last check shows that Anhang stays expanded.
            return {RectOf(4).left() - tree.indentation() * 3 / 2, RectOf(4).center().y()};
        case MissSpot::BelowItems:
            break;
        }
        // Five pixels above the viewport's bottom lies below all six rows.
        return {40, tree.viewport()->height() - 5};
    }
};

// Beside the icon and label nothing is activated and the selection stays.
TEST_P(TreeMissTest, NeitherActivatesNorSelects) {
    tree.SelectItem(items[5]);
    Click(Spot());
    EXPECT_TRUE(events.activations.isEmpty());
    EXPECT_EQ(Current(), 5);
    EXPECT_TRUE(Item(3)->isExpanded());
}

std::string MissSpotName(const testing::TestParamInfo<MissSpot>& spot) {
    switch (spot.param) {
    case MissSpot::RightOfLabel:
        return "RightOfLabel";
    case MissSpot::InIndent:
        return "InIndent";
    case MissSpot::BelowItems:
        break;
    }
    return "BelowItems";
}

INSTANTIATE_TEST_SUITE_P(Spots, TreeMissTest,
                         testing::Values(MissSpot::RightOfLabel, MissSpot::InIndent,
                                         MissSpot::BelowItems),
                         MissSpotName);

void SendTooltipRequest(QWidget& viewport, QPoint pos) {
    // A ToolTip help event with both local and global positions, sent straight to the viewport,
    // the kind Qt sends when the pointer rests.
    QHelpEvent request(QEvent::ToolTip, pos, viewport.mapToGlobal(pos));
    QApplication::sendEvent(&viewport, &request);
}

TEST_F(NavigationTreeTest, InfoTipComesFromTheOwner) {
    // The owner's tooltips are keyed by item data, which here is the item's position.
    events.tooltips.insert(2, u"Das zweite Kapitel"_s);
    SendTooltipRequest(*tree.viewport(), OnLabel(2));
    EXPECT_EQ(events.tooltipRequests, QList<qsizetype>{2});
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), u"Das zweite Kapitel"_s);
}

TEST_F(NavigationTreeTest, EmptyInfoTipShowsNone) {
    events.tooltips.insert(2, u"Das zweite Kapitel"_s);
    SendTooltipRequest(*tree.viewport(), OnLabel(2));
    // Kapitel 1 (1) has no entry, so its tooltip is empty. The tooltip of item 2 must then
    // disappear, which may need event processing, hence the wait.
    SendTooltipRequest(*tree.viewport(), OnLabel(1));
    EXPECT_EQ(events.tooltipRequests, (QList<qsizetype>{2, 1}));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

TEST_F(NavigationTreeTest, NoInfoTipRequestOutsideTheItems) {
    // Below the rows no item is hit, so the owner is not even asked.
    SendTooltipRequest(*tree.viewport(), {40, tree.viewport()->height() - 5});
    EXPECT_TRUE(events.tooltipRequests.isEmpty());
}

const QString kLongLabel = u"Bedienungsanleitungen der Maschinen und Anlagen im Werk Nord"_s;

// The tree of the fixture with one more top-level item (6) whose label is wider than the tree.
class LongLabelTest : public NavigationTreeTest {
protected:
    LongLabelTest() {
        Insert(kNoTreeItem, kLongLabel);
        // The label must really be wider than the viewport, or the tests built on this fixture
        // would prove nothing.
        EXPECT_GT(tree.fontMetrics().horizontalAdvance(kLongLabel), tree.viewport()->width());
    }

    bool ScrollsSideways() const {
        return QTest::qWaitFor([&] { return tree.horizontalScrollBar()->maximum() > 0; }, 1000);
    }

    // A point of the item's row in the middle of what the tree shows.
    QPoint InRow(qsizetype index) const {
        return {tree.viewport()->width() / 2, RectOf(index).center().y()};
    }
};

TEST_F(LongLabelTest, TheTreeScrollsSidewaysToShowTheWholeLabel) {
    ASSERT_TRUE(ScrollsSideways());
    // The column must be at least as wide as item 6's offset from item 0 plus the advance of the
    // whole label.
    EXPECT_GE(tree.columnWidth(0), RectOf(6).left() - RectOf(0).left() +
                                       tree.fontMetrics().horizontalAdvance(kLongLabel));
    tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->maximum());
    // Scrolled fully to the right, the label's end lies within the viewport.
    EXPECT_LE(RectOf(6).right(), tree.viewport()->width());
}

struct CutLabelCase {
    const char* name;
    qsizetype item;
    bool scrolledToTheEnd;
    QString ownTooltip;
    QString shown; // empty: no tooltip
};

void PrintTo(const CutLabelCase& c, std::ostream* out) {
    *out << c.name;
}

class CutLabelTooltipTest : public LongLabelTest,
                            public testing::WithParamInterface<CutLabelCase> {};

TEST_P(CutLabelTooltipTest, ACutLabelWithoutTooltipShowsItsWholeText) {
    const CutLabelCase& c = GetParam();
    ASSERT_TRUE(ScrollsSideways());
    // Scrolling to the end pushes part of the short label Impressum out at the left edge.
    if (c.scrolledToTheEnd) {
        tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->maximum());
    }
    if (!c.ownTooltip.isEmpty()) {
        events.tooltips.insert(c.item, c.ownTooltip);
    }
    // InRow aims at the middle of the viewport, so the point lies in the item's row whatever the
    // label's scroll position.
    SendTooltipRequest(*tree.viewport(), InRow(c.item));
    // The owner is asked in every case, even where the tree then shows the whole label instead.
    EXPECT_EQ(events.tooltipRequests, QList<qsizetype>{c.item});
    if (c.shown.isEmpty()) {
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    } else {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), c.shown);
    }
}

// Item 6 is cut at the right while unscrolled, and its own tooltip takes precedence when it has
// one. Impressum (5) is whole and gets no tooltip unless the tree is scrolled to the end.
INSTANTIATE_TEST_SUITE_P(
    Labels, CutLabelTooltipTest,
    testing::Values(CutLabelCase{"cut at the right edge", 6, false, {}, kLongLabel},
                    CutLabelCase{"cut, with a tooltip of its own", 6, false, u"Werk Nord"_s,
                                 u"Werk Nord"_s},
                    CutLabelCase{"whole", 5, false, {}, {}},
                    CutLabelCase{"cut at the left edge", 5, true, {}, u"Impressum"_s}));

struct WrapCase {
    const char* name;
    QString tooltip;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << c.name;
}

// The lines a tooltip shows, as plain text.
QStringList ShownLines(const QString& tooltip) {
    QTextDocument shown;
    // The tooltip may be rich text; parsing it that way yields the text a reader sees, without
    // tags.
    if (Qt::mightBeRichText(tooltip)) {
        shown.setHtml(tooltip);
    } else {
        shown.setPlainText(tooltip);
    }
    return shown.toPlainText().split(u'\n');
}

class TooltipWrapTest : public NavigationTreeTest, public testing::WithParamInterface<WrapCase> {};

// Every line of a long tooltip fits the readable width, and the text reads as the portal has it.
TEST_P(TooltipWrapTest, LongTooltipsWrapAtAReadableWidth) {
    events.tooltips.insert(2, GetParam().tooltip);
    SendTooltipRequest(*tree.viewport(), OnLabel(2));
    ASSERT_TRUE(QToolTip::isVisible());
    const QStringList lines = ShownLines(QToolTip::text());
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 60) << line.toStdString();
    }
    // Joining the lines with single spaces must give back the original, so lines break only at
    // spaces; in the markup case the tags must appear as text, not act as formatting.
    EXPECT_EQ(lines.join(u' '), GetParam().tooltip);
}

// The second case contains a bold tag, which Qt::mightBeRichText takes for markup.
INSTANTIATE_TEST_SUITE_P(
    Tooltips, TooltipWrapTest,
    testing::Values(WrapCase{"plain",
                             u"Das Kapitel beschreibt die Wartung der Pressen, die Pflege der "
                             u"Schmierstellen und den Wechsel der Werkzeuge in allen Hallen."_s},
                    WrapCase{"looks like markup",
                             u"<b>Achtung</b> Dieses Kapitel gilt nur für die Anlagen "
                             u"im Werk Nord, nicht für die im Werk Süd."_s}));

// The bold font of the active item follows the tree's font size.
TEST_F(NavigationTreeTest, FontSizeAppliesToAllItems) {
    tree.SetItemBold(items[1], true);
    tree.SetFontPixelSize(16);
    EXPECT_EQ(tree.font().pixelSize(), 16);
    // The bold font is stored on the item itself through FontRole, so it must carry the new pixel
    // size too.
    const QFont boldFont = Item(1)->data(0, Qt::FontRole).value<QFont>();
    EXPECT_EQ(boldFont.pixelSize(), 16);
    EXPECT_TRUE(boldFont.bold());
    // Items that are not bold carry no font of their own and follow the tree's font; turning bold
    // off removes the role again.
    EXPECT_FALSE(Item(2)->data(0, Qt::FontRole).isValid());
    tree.SetItemBold(items[1], false);
    EXPECT_FALSE(Item(1)->data(0, Qt::FontRole).isValid());
}

TEST_F(NavigationTreeTest, FontSizeZeroIsTheSystemsDefault) {
    tree.SetFontPixelSize(25);
    tree.SetFontPixelSize(0);
    // QFontInfo compares the sizes actually resolved, because a font set in points reports −1 from
    // pixelSize.
    EXPECT_EQ(QFontInfo(tree.font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
}

struct ColourCase {
    quint32 colourRef;
    QColor background;
    QColor text;
};

class TreeColourTest : public NavigationTreeTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(TreeColourTest, BackgroundTakesTheColourAndTextStaysReadable) {
    tree.SetBackgroundColour(GetParam().colourRef);
    EXPECT_EQ(tree.palette().color(QPalette::Base), GetParam().background);
    EXPECT_EQ(tree.palette().color(QPalette::Text), GetParam().text);
    const QImage shown = tree.viewport()->grab().toImage();
    // A pixel near the bottom right corner, beyond the rows, shows the background as it is
    // painted.
    EXPECT_EQ(shown.pixelColor(shown.width() - 5, shown.height() - 5), GetParam().background);
}

// Colour references keep red in the low byte, so 0x00FFEEDD gives red DD, green EE, blue FF. The
// light background gets black text and the dark one white text.
INSTANTIATE_TEST_SUITE_P(
    Colours, TreeColourTest,
    testing::Values(ColourCase{0x00FFEEDDu, QColor(0xDD, 0xEE, 0xFF), QColor(Qt::black)},
                    ColourCase{0x00402010u, QColor(0x10, 0x20, 0x40), QColor(Qt::white)}));

void ExpectSelectionColoursWithoutFocus(const QPalette& colours) {
    // A selection looks the same with or without focus: the inactive highlight colours equal the
    // active ones.
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::Highlight),
              colours.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(colours.color(QPalette::Inactive, QPalette::HighlightedText),
              colours.color(QPalette::Active, QPalette::HighlightedText));
}

// Also after a change of the surrounding colours, as a new application look brings.
TEST(NavigationTreeColours, SelectionKeepsItsColoursWithoutFocus) {
    RecordingTreeEvents events;
    QWidget bar;
    // bar owns the tree and deletes it with itself; the tree takes its palette from bar.
    auto* tree = new NavigationTree(3010, events, &bar);
    ExpectSelectionColoursWithoutFocus(tree->palette());
    QPalette look = bar.palette();
    look.setColor(QPalette::Active, QPalette::Highlight, QColor(0xC0, 0x40, 0x10));
    look.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    bar.setPalette(look);
    // After bar's palette changes, the tree uses bar's active highlight for the inactive state as
    // well, not bar's grey.
    EXPECT_EQ(tree->palette().color(QPalette::Inactive, QPalette::Highlight),
              QColor(0xC0, 0x40, 0x10));
    ExpectSelectionColoursWithoutFocus(tree->palette());
}

QImage Picture(const QIcon& icon, QIcon::Mode mode) {
    // Converting both images to ARGB32 makes the comparison one of pixels, not of image formats.
    return icon.pixmap(16, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(NavigationTreeTest, ItemShowsItsImageAndSelectedImage) {
    const QIcon icon = Item(0)->icon(0);
    // Normal mode shows the image 16 given to Start, and Selected mode shows its selected image
    // 15.
    EXPECT_EQ(Picture(icon, QIcon::Normal),
              StripPixmap(IconStrip::Tree, 16).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Picture(icon, QIcon::Selected),
              StripPixmap(IconStrip::Tree, 15).toImage().convertToFormat(QImage::Format_ARGB32));
}

// A number outside the strip shows an empty picture of the same size, so the label stays
// where the others are.
TEST_F(NavigationTreeTest, ImageOutsideTheStripShowsNone) {
    // 500 lies past the Tree strip's 121 cells and −7 lies below zero; the item's data is 6.
    const TreeItemHandle odd = tree.InsertItem(kNoTreeItem, QString(), 500, -7, 6);
    QTreeWidgetItem* item = tree.FindItem(odd);
    ASSERT_NE(item, nullptr);
    const QImage picture = Picture(item->icon(0), QIcon::Normal);
    EXPECT_EQ(picture.size(), QSize(16, 16));
    bool transparent = true;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            transparent = transparent && picture.pixelColor(x, y).alpha() == 0;
        }
    }
    EXPECT_TRUE(transparent);
    tree.SelectItem(odd);
    // Drawing the tree with the odd item selected, and so with its out-of-range selected image,
    // must still produce a picture.
    EXPECT_FALSE(tree.grab().isNull());
    EXPECT_EQ(tree.visualItemRect(item).left(), RectOf(0).left());
}

} // namespace
} // namespace morvek::ui
