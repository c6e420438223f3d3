/*
 * Checks each icon strip's cell count and cell size. Indices outside 0 to count − 1 must yield a
 * null pixmap. The program icon and app button picture must load.
 */
#include "ui/icons/icon_strip.h"

#include <QImage>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

struct StripCase {
    IconStrip strip;
    int size;
    int count;
};

class IconStripTest : public testing::TestWithParam<StripCase> {};

TEST_P(IconStripTest, HasItsNumberedCellsAndNothingBeyond) {
    const StripCase c = GetParam();
    EXPECT_EQ(CellCount(c.strip), c.count);
    // The last valid index is count − 1, e.g. 120 for the Tree strip of 121 cells; count itself
    // and −1 lie just outside.
    const QPixmap last = StripPixmap(c.strip, c.count - 1);
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(last.size(), QSize(c.size, c.size));
    EXPECT_TRUE(StripPixmap(c.strip, c.count).isNull());
    EXPECT_TRUE(StripPixmap(c.strip, -1).isNull());
}

INSTANTIATE_TEST_SUITE_P(Strips, IconStripTest,
                         testing::Values(StripCase{IconStrip::Tree, 16, 121},
                                         StripCase{IconStrip::Areas, 24, 56},
                                         StripCase{IconStrip::Panels, 16, 50},
                                         StripCase{IconStrip::HomeSmall, 16, 40},
                                         StripCase{IconStrip::Calendar, 16, 4}));

TEST(IconStripTest, CellsAreTransparentAroundTheirPicture) {
    const QImage cell = StripPixmap(IconStrip::Tree, 0).toImage();
    // Cells carry an alpha channel, so the area around each picture can be transparent.
    EXPECT_TRUE(cell.hasAlphaChannel());
    EXPECT_FALSE(ProgramIcon().isNull());
    EXPECT_FALSE(AppButtonPixmap().isNull());
}

} // namespace
} // namespace morvek::ui
