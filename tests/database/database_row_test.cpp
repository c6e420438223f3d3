/*
 * Tests CompareDatabaseRows, a three-way comparison of two rows on one column that returns a
 * negative, zero or positive result. The CellKind stored with each cell decides the method:
 * integers and reals compare by numeric value, dates are parsed back in the default locale, and
 * texts compare without regard to ASCII case. A column past the end of a row compares as empty
 * text.
 */
#include "database/database_row.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace morvek::database {
namespace {

// The two cell texts are listed in their expected order.
struct OrderCase {
    const char* name;
    CellKind kind;
    const char16_t* first; // sorts before `second`
    const char16_t* second;
};

class RowOrder : public testing::TestWithParam<OrderCase> {
protected:
    // The first cell is the same in both rows, so only column 1 can decide the order.
    static DatabaseRow Row(CellKind kind, const char16_t* text) {
        // The cell sorted by is the second one.
        return {{QStringLiteral("x"), QString::fromUtf16(text)}, {CellKind::Text, kind}};
    }
};

// Dates are read back in the default locale.
TEST_P(RowOrder, ComparesByTheKindOfTheCell) {
    // The previous default is saved before the change and restored at the end. The checks are
    // EXPECTs, which do not return early, so the restore always runs.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const OrderCase& c = GetParam();
    const DatabaseRow first = Row(c.kind, c.first);
    const DatabaseRow second = Row(c.kind, c.second);
    // The test compares in both orders and a row with itself, so a result that ignores argument
    // order or never returns zero fails.
    EXPECT_LT(CompareDatabaseRows(first, second, 1), 0);
    EXPECT_GT(CompareDatabaseRows(second, first, 1), 0);
    EXPECT_EQ(CompareDatabaseRows(first, first, 1), 0);
    QLocale::setDefault(previous);
}

// An empty integer sorts before -5. As text, "10" sorts before "9". "A" before "b" and "a" before
// "B" show that case is ignored. A date-only value is midnight, one second before 00:00:01, and an
// unparsable date sorts before the year 100.
INSTANTIATE_TEST_SUITE_P(
    DatabaseRow, RowOrder,
    testing::Values(
        OrderCase{"IntegerNineBeforeTen", CellKind::Integer, u"9", u"10"},
        OrderCase{"IntegerNegative", CellKind::Integer, u"-10", u"-9"},
        OrderCase{"IntegerBeyond32Bits", CellKind::Integer, u"2147483648", u"5000000000"},
        OrderCase{"IntegerNullFirst", CellKind::Integer, u"", u"-5"},
        OrderCase{"TextUpperABeforeLowerB", CellKind::Text, u"A", u"b"},
        OrderCase{"TextLowerABeforeUpperB", CellKind::Text, u"a", u"B"},
        OrderCase{"TextTenBeforeNine", CellKind::Text, u"10", u"9"},
        OrderCase{"RealByValue", CellKind::Real, u"9.500000", u"10.250000"},
        OrderCase{"RealNegative", CellKind::Real, u"-2.000000", u"-1.500000"},
        OrderCase{"DateByValueNotText", CellKind::Date, u"31.12.2012", u"01.01.2013 10:00:00"},
        OrderCase{"DateMidnightBeforeLater", CellKind::Date, u"27.06.2013", u"27.06.2013 00:00:01"},
        OrderCase{"DateInvalidFirst", CellKind::Date, u"Invalid DateTime", u"01.01.0100"}),
    [](const testing::TestParamInfo<OrderCase>& param) { return param.param.name; });

// MÜLLER and Müller differ only in Ü against ü, which is not ASCII, so they stay unequal. müller
// and Müller differ only in the ASCII letter M, so they are equal.
TEST(DatabaseRow, TextsEqualWithoutRegardToAsciiCase) {
    const DatabaseRow upper{{QStringLiteral("MÜLLER")}, {CellKind::Text}};
    const DatabaseRow lower{{QStringLiteral("müller")}, {CellKind::Text}};
    const DatabaseRow mixed{{QStringLiteral("Müller")}, {CellKind::Text}};
    EXPECT_NE(CompareDatabaseRows(upper, mixed, 0), 0);
    EXPECT_EQ(CompareDatabaseRows(lower, mixed, 0), 0);
}

// A column beyond a row's cells compares as empty text instead of reading past the row.
TEST(DatabaseRow, MissingCellsCompareAsEmpty) {
    // The short row has no column 1, so it compares as empty text, which sorts before "a".
    const DatabaseRow shortRow{{QStringLiteral("1")}, {CellKind::Integer}};
    const DatabaseRow longRow{{QStringLiteral("1"), QStringLiteral("a")},
                              {CellKind::Integer, CellKind::Text}};
    EXPECT_LT(CompareDatabaseRows(shortRow, longRow, 1), 0);
    EXPECT_GT(CompareDatabaseRows(longRow, shortRow, 1), 0);
}

} // namespace
} // namespace morvek::database
