/*
 * Tests CMyMFCListCtrl, a table view whose rows are added as lists of texts with optional
 * ListRowData. Column widths must grow to the widest text measured in the list's font plus 12, and
 * never shrink. Cell texts are readable at once, while the model reports new rows only after
 * posted events are delivered. Row data must be deleted on ClearList, on SetColumns and with the
 * list. Heading clicks sort through each row's Compare, stably and reversibly, and keep the
 * selection. A derived list colours cells through CellColours.
 */
#include "ui/controls/my_mfc_list_ctrl.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace morvek::ui {
namespace {

// Restates the rule under test independently of the list. A text 40 pixels wide in the list's font
// gives 52.
int TextWidth(const CMyMFCListCtrl& list, const QString& text) {
    return QFontMetrics(list.font()).horizontalAdvance(text) + 12;
}

// name becomes the test name's suffix through the lambda at the end of the instantiation; heading
// titles the first column; cells are its texts, added in order.
struct WidthCase {
    const char* name;
    QString heading;
    QStringList cells;
};

class ListColumnWidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(ListColumnWidthTest, IsTheWidestTextPlusTwelveAndNeverShrinks) {
    const WidthCase& c = GetParam();
    CMyMFCListCtrl list;
    // The second column keeps a fixed heading, to show that widening column 0 leaves column 1 at
    // its heading's width.
    list.SetColumns({c.heading, QStringLiteral("Zweite Spalte")});
    EXPECT_EQ(list.columnWidth(0), TextWidth(list, c.heading));
    for (const QString& cell : c.cells) {
        list.AddRow({cell, QStringLiteral("x")});
    }
    // The expected width is the maximum over the heading and all cells, so a shrink after a
    // narrower row would fail the check.
    int widest = TextWidth(list, c.heading);
    for (const QString& cell : c.cells) {
        widest = std::max(widest, TextWidth(list, cell));
    }
    EXPECT_EQ(list.columnWidth(0), widest);
    EXPECT_EQ(list.columnWidth(1), TextWidth(list, QStringLiteral("Zweite Spalte")));
}

// The cases cover: the heading being widest; the first row widening the column; a later row
// widening it further after a narrow one; and wide Latin letters beside characters beyond Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListColumnWidthTest,
    testing::Values(
        WidthCase{"HeadingWidest",
                  QStringLiteral("Eine breite \u00dcberschrift"),
                  {QStringLiteral("kurz"), QStringLiteral("auch kurz")}},
        WidthCase{"FirstRowWidens",
                  QStringLiteral("Wert"),
                  {QStringLiteral("Ein Zellentext, breiter als die \u00dcberschrift"),
                   QStringLiteral("k\u00fcrzer")}},
        WidthCase{"LaterRowWidensMore",
                  QStringLiteral("Wert"),
                  {QStringLiteral("mittellanger Text"), QStringLiteral("i"),
                   QStringLiteral("ein noch viel l\u00e4ngerer Zellentext")}},
        WidthCase{"TextsBeyondLatin1AreMeasured",
                  QStringLiteral("Wert"),
                  {QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
                   QStringLiteral("\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u3002\u65e5"
                                  "\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u3002\u65e5\u672c"
                                  "\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8\u3002\u65e5\u672c\u8a9e"
                                  "\u306e\u30c6\u30ad\u30b9\u30c8")}}),
    [](const testing::TestParamInfo<WidthCase>& param) { return std::string(param.param.name); });

// Texts of every Latin-1 character and many lengths, in a fixed pseudo-random order; the
// column must end exactly as wide as the widest of them measured.
TEST(ListControlTest, KeepsTheRuleForManyTexts) {
    CMyMFCListCtrl list;
    list.SetColumns({QStringLiteral("T")});
    // A fixed seed gives the same texts on every run, so a reported failing text can be
    // reproduced.
    quint32 seed = 12345;
    const auto next = [&seed] {
        // A linear congruential step, wrapping modulo 2^32 in quint32. Bits 16 to 30 give values
        // from 0 to 32767.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int widest = TextWidth(list, QStringLiteral("T"));
    for (int i = 0; i < 3000; ++i) {
        QString text;
        // Lengths range from 1 to 30 characters.
        const auto length = static_cast<int>(1 + next() % 30);
        for (int k = 0; k < length; ++k) {
            // 0x20 plus 0 to 0xDF gives code points from 0x20 through 0xFF, covering printable
            // ASCII and the rest of Latin-1.
            text.append(QChar(static_cast<char16_t>(0x20 + next() % 0xE0)));
        }
        widest = std::max(widest, TextWidth(list, text));
        list.AddRow({text});
        // The width is checked after every row, so the first row that breaks the rule is reported
        // with its index and text.
        ASSERT_EQ(list.columnWidth(0), widest) << i << ": " << text.toStdString();
    }
}

TEST(ListControlTest, WidensAColumnTheUserNarrowedWhenAWiderTextComes) {
    CMyMFCListCtrl list;
    list.SetColumns({QStringLiteral("Name")});
    // Narrowing to 15 pixels stands for a user's drag. A row as wide as the heading must restore
    // the measured width, so the rule compares against the current width, not only the widest text
    // so far.
    list.setColumnWidth(0, 15);
    list.AddRow({QStringLiteral("Name")});
    EXPECT_EQ(list.columnWidth(0), TextWidth(list, QStringLiteral("Name")));
}

TEST(ListControlTest, MeasuresInTheListsFont) {
    CMyMFCListCtrl list;
    QFont large = list.font();
    // At 30 pixels, measuring in the default font would give a different width.
    large.setPixelSize(30);
    list.setFont(large);
    list.SetColumns({QStringLiteral("Datei")});
    EXPECT_EQ(list.columnWidth(0),
              QFontMetrics(large).horizontalAdvance(QStringLiteral("Datei")) + 12);
}

TEST(ListControlTest, KeepsTheTextsOfARowAndIgnoresValuesWithoutAColumn) {
    CMyMFCListCtrl list;
    list.SetColumns({QStringLiteral("A"), QStringLiteral("B")});
    // The third value has no column and is dropped. The next row leaves its missing cell empty.
    list.AddRow({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
    list.AddRow({QStringLiteral("nur eins")});
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.model()->columnCount(), 2);
    EXPECT_EQ(list.CellText(0, 1), QStringLiteral("zwei"));
    EXPECT_EQ(list.CellText(1, 0), QStringLiteral("nur eins"));
    EXPECT_EQ(list.CellText(1, 1), QString());
    // A row or column index out of range yields an empty text rather than failing.
    EXPECT_EQ(list.CellText(2, 0), QString());
    EXPECT_EQ(list.CellText(0, -1), QString());
    // RowCount and CellText read the list's own storage immediately. The model shows the two rows
    // only once the posted events are sent.
    EXPECT_EQ(list.model()->rowCount(), 0) << "views learn of new rows in one batch";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list.model()->rowCount(), 2);
    EXPECT_EQ(list.model()->data(list.model()->index(0, 1)).toString(), QStringLiteral("zwei"));
    // Row 1 was added without data, yet it still has a row-data object; only rows out of range
    // give null.
    EXPECT_NE(list.RowData(1), nullptr);
    EXPECT_EQ(list.RowData(2), nullptr);
    EXPECT_EQ(list.RowData(-1), nullptr);

    // ClearList removes the columns as well as the rows. After it, a row added without columns
    // still keeps its text.
    list.ClearList();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.model()->columnCount(), 0);
    list.AddRow({QStringLiteral("ohne Spalten")});
    EXPECT_EQ(list.CellText(0, 0), QStringLiteral("ohne Spalten"));
}

// A row that counts its living instances.
class CountingRow final : public ListRowData {
public:
    explicit CountingRow(int& counter) : living(counter) { ++living; }
    ~CountingRow() override { --living; }
    CountingRow(const CountingRow&) = delete;
    CountingRow& operator=(const CountingRow&) = delete;

private:
    // The reference points into the test's own counter, so the count outlives every row.
    int& living;
};

using RowsEnd = void (*)(std::unique_ptr<CMyMFCListCtrl>&);

// Each parameter is one way in which the rows stop existing.
class ListRowOwnershipTest : public testing::TestWithParam<RowsEnd> {};

TEST_P(ListRowOwnershipTest, DeletesTheRowsDataWithTheRows) {
    int living = 0;
    auto list = std::make_unique<CMyMFCListCtrl>();
    list->SetColumns({QStringLiteral("Treffer")});
    for (int i = 0; i < 3; ++i) {
        // Each row's data is handed over by unique_ptr, so the list owns it.
        list->AddRow({QString::number(i)}, std::make_unique<CountingRow>(living));
    }
    ASSERT_EQ(living, 3);
    GetParam()(list);
    EXPECT_EQ(living, 0);
}

// The rows end by ClearList, by replacing the columns, and by destroying the list through reset.
INSTANTIATE_TEST_SUITE_P(
    Ends, ListRowOwnershipTest,
    testing::Values([](std::unique_ptr<CMyMFCListCtrl>& list) { list->ClearList(); },
                    [](std::unique_ptr<CMyMFCListCtrl>& list) {
                        list->SetColumns({QStringLiteral("Neu")});
                    },
                    [](std::unique_ptr<CMyMFCListCtrl>& list) { list.reset(); }));

// A row that sorts by a number of its own, as the statistics rows do.
class NumberRow final : public ListRowData {
public:
    explicit NumberRow(int value) : number(value) {}
    // Only column 0 compares by number; other columns fall back to the base comparison. The
    // static_cast relies on every row in the list being a NumberRow, as SetUp ensures.
    int Compare(const ListRowData& other, int column) const override {
        if (column != 0) {
            return ListRowData::Compare(other, column);
        }
        const int theirs = static_cast<const NumberRow&>(other).number;
        return number < theirs ? -1 : number > theirs ? 1 : 0;
    }

private:
    int number;
};

class ListSortTest : public testing::Test {
protected:
    void SetUp() override {
        list.SetColumns({QStringLiteral("Anzahl"), QStringLiteral("Seite")});
        // As texts "10" < "100" < "9", but as numbers 9, 9, 10, 100, so the first sort proves that
        // Compare was used. The two 9s, b before a, test stability.
        const std::vector<std::pair<int, QString>> rows{{9, QStringLiteral("b")},
                                                        {10, QStringLiteral("c")},
                                                        {9, QStringLiteral("a")},
                                                        {100, QStringLiteral("d")}};
        for (const auto& [number, page] : rows) {
            list.AddRow({QString::number(number), page}, std::make_unique<NumberRow>(number));
        }
        // The list is shown so that clicks reach a real, laid-out header.
        list.resize(400, 300);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    void ClickHeading(int column) {
        QHeaderView* header = list.horizontalHeader();
        // The middle of the section, in viewport coordinates, so scrolling or moved sections
        // cannot misplace the click.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < list.RowCount(); ++row) {
            texts.append(list.CellText(row, column));
        }
        return texts;
    }

    CMyMFCListCtrl list;
};

TEST_F(ListSortTest, AHeadingClickSortsThroughTheRowsComparisonAndASecondOneReverses) {
    // No sort indicator at first, so the first click sorts ascending.
    EXPECT_EQ(list.horizontalHeader()->sortIndicatorSection(), -1);
    ClickHeading(0);
    EXPECT_EQ(Column(0), QStringList({QStringLiteral("9"), QStringLiteral("9"),
                                      QStringLiteral("10"), QStringLiteral("100")}));
    EXPECT_EQ(Column(1).first(), QStringLiteral("b")) << "equal rows keep their order";
    ClickHeading(0);
    EXPECT_EQ(Column(0), QStringList({QStringLiteral("100"), QStringLiteral("10"),
                                      QStringLiteral("9"), QStringLiteral("9")}));
    // Reversed, the equal 9s still come as b then a. The reversal keeps equal rows in their added
    // order rather than flipping them.
    EXPECT_EQ(Column(1).mid(2), QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    ClickHeading(1);
    // Column 1 has no numeric override, so it sorts by text.
    EXPECT_EQ(Column(1), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                      QStringLiteral("d")}));
}

TEST_F(ListSortTest, TheSelectionStaysOnItsRow) {
    // Row 3 holds 100 and d. Two clicks sort ascending, then descending, and both the selection
    // and the current index must follow that row.
    list.selectRow(3);
    ClickHeading(1);
    ClickHeading(1);
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(list.CellText(selected.first().row(), 0), QStringLiteral("100"));
    EXPECT_EQ(list.CellText(list.currentIndex().row(), 1), QStringLiteral("d"));
}

// A list that marks the cells of its second column, as the search hits mark the page column.
class MarkingList final : public CMyMFCListCtrl {
protected:
    // The first colour is the text colour and the second the background, as the role checks below
    // show. Empty colours leave a cell with no colour data.
    ListCellColours CellColours(int, int column) const override {
        if (column == 1) {
            return {Qt::darkBlue, Qt::yellow};
        }
        return {};
    }
};

TEST(ListControlTest, DerivedListsColourCells) {
    MarkingList list;
    list.SetColumns({QStringLiteral("A"), QStringLiteral("B")});
    list.AddRow({QStringLiteral("a"), QStringLiteral("b")});
    // Delivers the posted events so the model knows the row before its data is read.
    QCoreApplication::sendPostedEvents();
    const QAbstractItemModel& model = *list.model();
    EXPECT_EQ(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::yellow));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::darkBlue));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
}

} // namespace
} // namespace morvek::ui
