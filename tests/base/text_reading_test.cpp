/*
 * Tests the base text helpers: signed and unsigned decimal reading, trimming, and splitting text
 * on a set of separator characters. Each test runs its inputs against expected results, and
 * table-driven tests stream the input after a failed check so that the failing row can be told
 * apart.
 */
#include "base/decimal.h"
#include "base/tokenize.h"
#include "base/trim.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::base {
namespace {

// Leading blanks and tabs are skipped and one sign is taken, then digits until the first
// non-digit. Without any digit the result is 0, so " - 5" gives 0 because the blank after the sign
// ends the reading. Values beyond int clamp to the nearest limit, so "-99999999999" gives
// -2147483648.
TEST(ReadDecimal, ReadsLikeThePortalFiles) {
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u"42", 42},
        {u"  \t-17px", -17},
        {u"+8", 8},
        {u"12abc34", 12},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u" - 5", 0},
        {u"99999999999", 2147483647},
        {u"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadDecimal(c.text), c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

// Any sign counts as a non-digit here, so "-3" and "+8" read no digits and give 0. Overflow still
// clamps to 2147483647.
TEST(ReadUnsignedDecimal, StopsAtASign) {
    const struct {
        const char16_t* text;
        int expected;
    } cases[] = {
        {u" \t20 ", 20}, {u"-3", 0},  {u"+8", 0},
        {u"12abc", 12},  {u"abc", 0}, {u"99999999999", 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadUnsignedDecimal(c.text), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(Trim, RemovesTheSixWhiteSpaceCharacters) {
    EXPECT_EQ(Trim(u" \t\r\n\v\fText mit Blank \f\v\n\r\t "), QStringLiteral("Text mit Blank"));
    EXPECT_EQ(TrimLeft(u"  a  "), QStringLiteral("a  "));
    EXPECT_EQ(TrimRight(u"  a  "), QStringLiteral("  a"));
    // Only the six ASCII white-space characters are removed, so the non-breaking space U+00A0
    // stays on both sides.
    EXPECT_EQ(Trim(u"\u00A0a\u00A0"), QStringLiteral("\u00A0a\u00A0"));
    // A text of white space only trims to an empty string.
    EXPECT_EQ(Trim(u" \t "), QString());
}

TEST(Tokenize, RunsOfSeparatorsCountAsOne) {
    EXPECT_EQ(Tokenize(u";;pdf,,txt;.doc;", u",;"),
              (QStringList{QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral(".doc")}));
    EXPECT_EQ(Tokenize(u"", u","), QStringList());
    EXPECT_EQ(Tokenize(u"a b", u","), QStringList{QStringLiteral("a b")});
}

TEST(Tokenize, TrimmedItemsEndAtTheFirstEmptyItem) {
    // Items are split first, so ", ," gives the item " ", which is empty after trimming and ends
    // the list before "txt". A trailing separator adds no item, as the second check shows.
    EXPECT_EQ(TrimmedItems(u" pdf , ,txt", u",;"), QStringList{QStringLiteral("pdf")});
    EXPECT_EQ(TrimmedItems(u"user1| Admin2 |", u"|"),
              (QStringList{QStringLiteral("user1"), QStringLiteral("Admin2")}));
}

} // namespace
} // namespace morvek::base
