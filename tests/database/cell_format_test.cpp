/*
 * Tests the text forms of database cell values. FormatDateTime writes date and time fields in a
 * locale's short date format with a four-digit year, leaving out a time of exactly midnight.
 * ReadDateTime reads such text back with the same locale. Invalid fields give the text "Invalid
 * DateTime". Reals, integers and booleans are written the same way whatever the default locale is.
 */
#include "database/cell_format.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::database {
namespace {

// Built once at namespace scope and shared by the parameter tables below.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);

struct DateCase {
    const char* name;
    DateTimeFields value;
    QLocale locale;
    const char* text;
};

class DateTimeText : public testing::TestWithParam<DateCase> {};

TEST_P(DateTimeText, FollowsTheLocaleAndReadsBack) {
    const DateCase& c = GetParam();
    const QString text = FormatDateTime(c.value, c.locale);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    // Reading the text back must give the same fields, so the text may not lose the century or the
    // seconds.
    const std::optional<QDateTime> read = ReadDateTime(text, c.locale);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->date(), QDate(c.value.year, c.value.month, c.value.day));
    EXPECT_EQ(read->time(), QTime(c.value.hour, c.value.minute, c.value.second));
}

// Only exactly 00:00:00 drops the time; one second later shows it. Years below 1000 are padded to
// four digits, as "0100" shows.
INSTANTIATE_TEST_SUITE_P(
    CellFormat, DateTimeText,
    testing::Values(
        DateCase{"GermanWithTime", {2013, 6, 27, 12, 30, 5}, kGerman, "27.06.2013 12:30:05"},
        DateCase{"GermanMidnightOmitsTheTime", {2013, 6, 27, 0, 0, 0}, kGerman, "27.06.2013"},
        DateCase{"OneSecondAfterMidnightShowsIt",
                 {2013, 6, 27, 0, 0, 1},
                 kGerman,
                 "27.06.2013 00:00:01"},
        // The short format's two-digit year would read back as 1913.
        DateCase{"AmericanFourDigitYear", {1913, 1, 2, 15, 4, 0}, kAmerican, "1/2/1913 3:04:00 PM"},
        DateCase{"FirstYear", {100, 1, 1, 0, 0, 0}, kGerman, "01.01.0100"},
        DateCase{"LastYear", {9999, 12, 31, 23, 59, 59}, kGerman, "31.12.9999 23:59:59"}),
    [](const testing::TestParamInfo<DateCase>& param) { return param.param.name; });

struct InvalidDateCase {
    const char* name;
    DateTimeFields value;
};

class InvalidDateTime : public testing::TestWithParam<InvalidDateCase> {};

TEST_P(InvalidDateTime, ShowsInvalidDateTime) {
    EXPECT_EQ(FormatDateTime(GetParam().value, kGerman), QStringLiteral("Invalid DateTime"));
}

// Years outside 100 to 9999, a month or day that does not exist, and hour 24 all count as invalid.
INSTANTIATE_TEST_SUITE_P(CellFormat, InvalidDateTime,
                         testing::Values(InvalidDateCase{"YearZero", {0, 0, 0, 0, 0, 0}},
                                         InvalidDateCase{"Year99", {99, 12, 31, 0, 0, 0}},
                                         InvalidDateCase{"Year10000", {10000, 1, 1, 0, 0, 0}},
                                         InvalidDateCase{"Month13", {2013, 13, 1, 0, 0, 0}},
                                         InvalidDateCase{"February30", {2013, 2, 30, 0, 0, 0}},
                                         InvalidDateCase{"Hour24", {2013, 6, 27, 24, 0, 0}}),
                         [](const testing::TestParamInfo<InvalidDateCase>& param) {
                             return param.param.name;
                         });

TEST(CellFormat, ReadingBackRejectsOtherTexts) {
    EXPECT_FALSE(ReadDateTime(QStringLiteral("Invalid DateTime"), kGerman).has_value());
    // Neither the invalid marker nor an empty text reads back as a date.
    EXPECT_FALSE(ReadDateTime(QString(), kGerman).has_value());
}

// The locale's decimal comma must not reach a real's text.
TEST(CellFormat, NumbersIgnoreTheLocale) {
    // The default locale is saved and set back afterwards so that later tests see it unchanged.
    const QLocale previous;
    QLocale::setDefault(kGerman);
    // Six decimals with a point, in the manner of printf's %f. -0.0000004 rounds to zero but keeps
    // its sign, and 1e20 is written in full without an exponent.
    EXPECT_EQ(FormatReal(1234.5), QStringLiteral("1234.500000"));
    EXPECT_EQ(FormatReal(-0.0000004), QStringLiteral("-0.000000"));
    EXPECT_EQ(FormatReal(1e20), QStringLiteral("100000000000000000000.000000"));
    EXPECT_EQ(FormatInteger(1234567), QStringLiteral("1234567"));
    QLocale::setDefault(previous);
    // A value beyond 32 bits keeps all its digits.
    EXPECT_EQ(FormatInteger(-5000000000), QStringLiteral("-5000000000"));
    EXPECT_EQ(FormatBoolean(true), QStringLiteral("true"));
    EXPECT_EQ(FormatBoolean(false), QStringLiteral("false"));
}

} // namespace
} // namespace morvek::database
