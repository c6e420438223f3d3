/*
 * Checks the table of nine looks: ids 210 to 218 in menu order, their flags and their distinct
 * face colours. Also checks the fallback for unknown ids, how colour references are read, and that
 * every look's palette keeps text readable by the WCAG contrast ratio.
 */
#include "pagegen/style_colour.h"
#include "ui/looks/colour_ref.h"
#include "ui/looks/look_palette.h"
#include "ui/looks/look_table.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

TEST(LookTableTest, ListsTheNineLooksInMenuOrderWithTheirFlags) {
    const QList<LookInfo> table = LookTable();
    const QStringList texts{QStringLiteral("Windows 2000"),
                            QStringLiteral("Office XP"),
                            QStringLiteral("Windows XP"),
                            QStringLiteral("Office 2003"),
                            QStringLiteral("Visual Studio .NET 2005"),
                            QStringLiteral("Office 2007 (Stil '&Blau')"),
                            QStringLiteral("Office 2007 (Stil 'S&chwarz')"),
                            QStringLiteral("Office 2007 (Stil '&Silber')"),
                            QStringLiteral("Office 2007 (Stil '&Aqua')")};
    ASSERT_EQ(table.size(), texts.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const LookInfo& look = table[i];
        // Ids run on from 210 in menu order. Only 212 has three-dimensional tabs, and 213 onwards
        // dock smartly.
        EXPECT_EQ(look.id, 210 + i);
        EXPECT_EQ(look.menuText, texts[i]);
        EXPECT_EQ(look.threeDimensionalTabs, look.id == 212) << look.id;
        EXPECT_EQ(look.smartDocking, look.id >= 213) << look.id;
        EXPECT_EQ(LookOf(look.id).menuText, look.menuText);
    }
}

TEST(LookTableTest, EveryLookHasAFaceOfItsOwn) {
    QSet<quint32> faces;
    for (const LookInfo& look : LookTable()) {
        faces.insert(LookFaceColour(look.id));
    }
    // Nine distinct faces in the set mean no two looks share one.
    EXPECT_EQ(faces.size(), 9);
}

TEST(LookTableTest, BlueOffice2007IsTheDefaultLookColour) {
    EXPECT_EQ(kDefaultLook, 215);
    EXPECT_EQ(LookFaceColour(215), pagegen::DefaultLookColour().StyleBackgroundColour());
    // HashColour writes red first, whereas the colour reference keeps red in its low byte, as
    // ColourFromRefTest shows.
    EXPECT_EQ(pagegen::HashColour(LookFaceColour(215)), QStringLiteral("#BFDBFF"));
    EXPECT_EQ(LookFaceColour(210), 0x00C8D0D4u);
}

class UnknownLookTest : public testing::TestWithParam<int> {};

TEST_P(UnknownLookTest, IsOffice2007WithoutStyleAndWithSmartDocking) {
    const LookInfo look = LookOf(GetParam());
    EXPECT_EQ(look.id, GetParam());
    EXPECT_TRUE(look.menuText.isEmpty());
    EXPECT_TRUE(look.smartDocking);
    EXPECT_FALSE(look.threeDimensionalTabs);
    EXPECT_EQ(LookFaceColour(GetParam()), LookFaceColour(kDefaultLook));
}

// The ids just below and above the table, a negated id and both int limits all fall outside 210 to
// 218.
INSTANTIATE_TEST_SUITE_P(Ids, UnknownLookTest,
                         testing::Values(0, 209, 219, -215, INT_MIN, INT_MAX));

TEST(ColourFromRefTest, ReadsRedFromTheLowByteAndIgnoresTheTopByte) {
    EXPECT_EQ(ColourFromRef(0x00FFDBBF), QColor(191, 219, 255));
    // The top byte 0xFF reaches neither alpha nor any channel, so the result is opaque pure red.
    EXPECT_EQ(ColourFromRef(0xFF0000FF), QColor(255, 0, 0));
}

// WCAG contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            // Each channel, from 0 to 1, is linearised. Small values are divided by 12.92; larger
            // ones are offset and raised to the power 2.4.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite. Black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LookPaletteTest : public testing::TestWithParam<int> {};

TEST_P(LookPaletteTest, ReadsWellOnFacesButtonsEditsAndSelections) {
    const QPalette palette = LookPalette(GetParam());
    const auto contrast = [&](QPalette::ColorRole text, QPalette::ColorRole back) {
        return Contrast(palette.color(QPalette::Active, text),
                        palette.color(QPalette::Active, back));
    };
    EXPECT_EQ(palette.color(QPalette::Window), ColourFromRef(LookFaceColour(GetParam())));
    EXPECT_EQ(palette.color(QPalette::Base), QColor(Qt::white));
    // 4.5 is the WCAG AA minimum for normal text, applied to each text role on its own background.
    EXPECT_GE(contrast(QPalette::WindowText, QPalette::Window), 4.5);
    EXPECT_GE(contrast(QPalette::ButtonText, QPalette::Button), 4.5);
    EXPECT_GE(contrast(QPalette::Text, QPalette::Base), 4.5);
    EXPECT_GE(contrast(QPalette::HighlightedText, QPalette::Highlight), 4.5);
    EXPECT_GE(contrast(QPalette::ToolTipText, QPalette::ToolTipBase), 4.5);
    // A lower bar of 1.3 applies here, because this compares the selection's fill with white
    // rather than text with its background.
    EXPECT_GE(Contrast(palette.color(QPalette::Highlight), palette.color(QPalette::Base)), 1.3)
        << "a selection must stand out from the white list behind it";
}

// Range stops before 220, so 219, an id outside the table, is checked as well.
INSTANTIATE_TEST_SUITE_P(Looks, LookPaletteTest, testing::Range(210, 220));

} // namespace
} // namespace morvek::ui
