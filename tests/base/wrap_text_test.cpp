/*
 * Checks WrapText against a table of texts and column widths. Each case must match the expected
 * wrapped text exactly, and every line of the result must fit within the width. PrintTo makes
 * gtest show a case as its text and width instead of raw bytes.
 */
#include "base/wrap_text.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <ostream>

namespace morvek::base {
namespace {

struct WrapCase {
    const char16_t* text;
    qsizetype columns;
    const char16_t* wrapped;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << '"' << QString::fromUtf16(c.text).toStdString() << "\" at " << c.columns;
}

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, NoLineIsLongerThanTheColumns) {
    const WrapCase& c = GetParam();
    const QString wrapped = WrapText(c.text, c.columns);
    EXPECT_EQ(wrapped, QString::fromUtf16(c.wrapped));
    // "\r\n" and a lone "\r" in the input both come out as "\n", so splitting on '\n' alone sees
    // every line.
    for (const QString& line : wrapped.split(u'\n')) {
        EXPECT_LE(line.size(), c.columns) << line.toStdString();
    }
}

// Words longer than the width are cut hard at the column: the path at 12 breaks after
// "C:\Portal\Ha", which is exactly 12 characters. Blank runs at a break are dropped, so a text of
// blanks only gives "". Blanks inside a line that fits are kept, and so is a trailing blank that
// fits.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapTextTest,
    testing::Values(WrapCase{u"", 10, u""}, WrapCase{u"kurz  genug", 11, u"kurz  genug"},
                    WrapCase{u"eins zwei drei vier", 10, u"eins zwei\ndrei vier"},
                    WrapCase{u"eins zwei drei", 9, u"eins zwei\ndrei"},
                    WrapCase{u"ab cd\r\nef gh ij\rkl", 5, u"ab cd\nef gh\nij\nkl"},
                    WrapCase{u"a   b    c   d", 3, u"a\nb\nc\nd"},
                    WrapCase{u"C:\\Portal\\Handbuecher\\Anleitung.pdf", 12,
                             u"C:\\Portal\\Ha\nndbuecher\\An\nleitung.pdf"},
                    WrapCase{u"x Donaudampfschiff y", 6, u"x\nDonaud\nampfsc\nhiff y"},
                    WrapCase{u"               ", 4, u""},
                    WrapCase{u"Version im Internet gesucht. ", 20,
                             u"Version im Internet\ngesucht. "}));

} // namespace
} // namespace morvek::base
