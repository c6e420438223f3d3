/*
 * Checks the Latin-1 and Windows-1252 conversions. Latin-1 maps each byte to one character and
 * writes '?' for characters it lacks. Windows-1252 covers the euro sign and typographic quotes and
 * returns an optional. The mixed encoder keeps Latin-1 bytes, takes Windows-1252 bytes for
 * characters above Latin-1, and returns no value when a character fits neither code page.
 */
#include "base/code_page.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::base {
namespace {

TEST(CodePage, Latin1MapsEachByteToOneCharacter) {
    // The explicit length 5 keeps the NUL byte and the 'z' after it.
    const QByteArray bytes("\xC4\x80\xFF\x00z", 5);
    const QString text = DecodeLatin1(bytes);
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0], QChar(0xC4));
    EXPECT_EQ(text[1], QChar(0x80));
    EXPECT_EQ(EncodeLatin1(text), bytes);
    // € is outside Latin-1 and becomes '?', while ä is 0xE4.
    EXPECT_EQ(EncodeLatin1(u"€ä"), QByteArray("?\xE4"));
}

TEST(CodePage, Windows1252HasTheEuroAndQuotes) {
    const std::optional<QByteArray> bytes = EncodeWindows1252(u"€„Müller“");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, QByteArray("\x80\x84M\xFCller\x93"));
    const std::optional<QString> text = DecodeWindows1252(*bytes);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringLiteral("€„Müller“"));
}

struct MixedCase {
    const char* name;
    const char16_t* text;
    std::optional<QByteArray> bytes; // none: a character is in neither code page
};

class Latin1OrWindows1252 : public testing::TestWithParam<MixedCase> {};

TEST_P(Latin1OrWindows1252, KeepsLatin1BytesAndTakesWindowsBytesAboveIt) {
    EXPECT_EQ(EncodeLatin1OrWindows1252(QString::fromUtf16(GetParam().text)), GetParam().bytes);
}

// In the first case U+0080 keeps the Latin-1 byte 0x80, the same byte the euro sign gets in the
// second case. The arrow, U+FFFD and U+0100 each give no value rather than a '?'.
INSTANTIATE_TEST_SUITE_P(
    CodePage, Latin1OrWindows1252,
    testing::Values(MixedCase{"Latin1", u"J\u00e4ger\u0080\u00ff", QByteArray("J\xE4ger\x80\xFF")},
                    MixedCase{"Windows1252", u"\u20ac\u201e\u201c\u2013\u0160\u2122",
                              QByteArray("\x80\x84\x93\x96\x8A\x99")},
                    MixedCase{"Empty", u"", QByteArray()},
                    MixedCase{"Arrow", u"a\u2192b", std::nullopt},
                    MixedCase{"ReplacementCharacter", u"\ufffd", std::nullopt},
                    MixedCase{"LatinExtended", u"\u0100", std::nullopt}),
    [](const testing::TestParamInfo<MixedCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace morvek::base
