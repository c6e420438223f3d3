/*
 * Exercises the table model that the database view fills. Rows are appended in blocks once the
 * columns are set, are fitted to the column count, and are sorted by the kind of each cell in
 * either direction. A parameterised suite checks the order for each cell kind, and single tests
 * check that the sort is stable, that rows without columns are dropped, and that persistent
 * indexes move with their rows.
 */
#include "ui/table/database_table_model.h"

#include <QLocale>
#include <QPersistentModelIndex>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;
using database::CellKind;
using database::DatabaseRow;

// Reads one column from top to bottom as the model shows it, so a sort's result can be compared as
// a list.
QStringList Column(const DatabaseTableModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.CellText(row, column));
    }
    return texts;
}

struct SortCase {
    const char* name;
    CellKind kind;
    QStringList texts;
    QStringList ascending;
};

class ModelSort : public testing::TestWithParam<SortCase> {};

// Dates are read back in the default locale, as they were written.
TEST_P(ModelSort, OrdersByTheKindOfTheCellsAndReversesWithTheDirection) {
    // A default-constructed QLocale takes the current default, so it can be restored at the end of
    // the test.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const SortCase& c = GetParam();
    DatabaseTableModel model;
    model.SetColumns({QStringLiteral("Nr"), QStringLiteral("Wert")});
    std::vector<DatabaseRow> rows;
    for (const QString& text : c.texts) {
        // Column 0 holds the input position as an integer, so only column 1 decides the order.
        rows.push_back({{QString::number(rows.size()), text}, {CellKind::Integer, c.kind}});
    }
    model.AppendRows(rows);
    // The second argument is the direction: 1 sorts ascending and -1 descending, and descending
    // must be exactly the ascending list reversed.
    model.SortRows(1, 1);
    EXPECT_EQ(Column(model, 1), c.ascending);
    model.SortRows(1, -1);
    QStringList descending = c.ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Column(model, 1), descending);
    QLocale::setDefault(previous);
}

// Integers compare as numbers, so 9 comes before 10 and 5000000000, beyond 32 bits, comes last,
// while the empty cell comes first. Dates are read in the German locale, so the invalid text comes
// first and 31.12.2012 comes before 01.01.2013 10:00:00, although it is greater as text.
INSTANTIATE_TEST_SUITE_P(
    DatabaseTableModel, ModelSort,
    testing::Values(SortCase{"IntegersByValue",
                             CellKind::Integer,
                             {u"10"_s, u"9"_s, u"-3"_s, u""_s, u"5000000000"_s},
                             {u""_s, u"-3"_s, u"9"_s, u"10"_s, u"5000000000"_s}},
                    SortCase{"TextsWithoutRegardToCase",
                             CellKind::Text,
                             {u"b"_s, u"A"_s, u"c"_s, u"B2"_s},
                             {u"A"_s, u"b"_s, u"B2"_s, u"c"_s}},
                    SortCase{"RealsByValue",
                             CellKind::Real,
                             {u"10.250000"_s, u"9.500000"_s, u"-1.000000"_s},
                             {u"-1.000000"_s, u"9.500000"_s, u"10.250000"_s}},
                    SortCase{"DatesByValueNotText",
                             CellKind::Date,
                             {u"01.01.2013 10:00:00"_s, u"31.12.2012"_s, u"Invalid DateTime"_s},
                             {u"Invalid DateTime"_s, u"31.12.2012"_s, u"01.01.2013 10:00:00"_s}}),
    [](const testing::TestParamInfo<SortCase>& param) { return param.param.name; });

// Equal cells keep the order they had, so that sorting by a second column refines the first.
TEST(DatabaseTableModel, SortIsStable) {
    DatabaseTableModel model;
    model.SetColumns({QStringLiteral("Gruppe"), QStringLiteral("Nr")});
    model.AppendRows({{{u"b"_s, u"1"_s}, {CellKind::Text, CellKind::Integer}},
                      {{u"a"_s, u"2"_s}, {CellKind::Text, CellKind::Integer}},
                      {{u"B"_s, u"3"_s}, {CellKind::Text, CellKind::Integer}},
                      {{u"A"_s, u"4"_s}, {CellKind::Text, CellKind::Integer}}});
    // Ignoring case, b, a, B, A fall into the groups a, A and b, B; stability keeps the input
    // order within each group, so the numbers come out 2, 4, 1, 3.
    model.SortRows(0, 1);
    EXPECT_EQ(Column(model, 1), QStringList({u"2"_s, u"4"_s, u"1"_s, u"3"_s}));
}

// Rows read in blocks sit below each other; a row's missing cells are empty texts and extra
// ones are dropped; columns are set once per result.
TEST(DatabaseTableModel, AppendsBlocksAndFitsRowsToTheColumns) {
    DatabaseTableModel model;
    // Without columns the appended row is dropped, so the count stays at zero.
    model.AppendRows({{{u"ohne Spalten"_s}, {CellKind::Text}}});
    EXPECT_EQ(model.rowCount(), 0);
    model.SetColumns({u"a"_s, u"b"_s});
    // Only the first SetColumns counts: there are still two columns afterwards, and the header of
    // column 1 still reads b.
    model.SetColumns({u"x"_s});
    model.AppendRows({{{u"1"_s, u"eins"_s}, {CellKind::Integer, CellKind::Text}}});
    // The second row lacks its text cell and gets an empty one; the third has an extra cell, which
    // is dropped, and only one kind, yet KindOf(2, 1) reports Text for the cell without a given
    // kind.
    model.AppendRows({{{u"2"_s}, {CellKind::Integer}},
                      {{u"3"_s, u"drei"_s, u"zu viel"_s}, {CellKind::Integer}}});
    model.Squeeze();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), u"b"_s);
    EXPECT_EQ(Column(model, 0), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Column(model, 1), QStringList({u"eins"_s, u""_s, u"drei"_s}));
    EXPECT_EQ(model.KindOf(2, 1), CellKind::Text);
    EXPECT_EQ(model.KindOf(0, 0), CellKind::Integer);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

// A selected row stays selected where the sort puts it.
TEST(DatabaseTableModel, IndexesFollowTheirRowsThroughASort) {
    DatabaseTableModel model;
    model.SetColumns({u"n"_s});
    model.AppendRows({{{u"3"_s}, {CellKind::Integer}},
                      {{u"1"_s}, {CellKind::Integer}},
                      {{u"2"_s}, {CellKind::Integer}}});
    // A persistent index on the row holding 3; the ascending sort moves that row from 0 to 2, and
    // the index must follow it.
    const QPersistentModelIndex three(model.index(0, 0));
    model.SortRows(0, 1);
    EXPECT_EQ(three.row(), 2);
    EXPECT_EQ(three.data().toString(), u"3"_s);
}

} // namespace
} // namespace morvek::ui
