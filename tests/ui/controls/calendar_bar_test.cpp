/*
 * Checks, at two window sizes, how CCalendarBar places its parts. The calendar must sit 10 pixels
 * in from the top, left and right and end 90 pixels above the bottom, and the heading must start
 * 70 pixels above the bottom. A grab of the widget's pixels then shows the face colour outside the
 * drawn parts, lines at the top and bottom of the heading band, and a pale yellow entry band 5
 * pixels below it.
 */
#include "ui/controls/calendar_bar.h"
#include "ui/looks/application_look.h"

#include <QCalendarWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

class CalendarBarTest : public testing::TestWithParam<QSize> {};

TEST_P(CalendarBarTest, KeepsCalendarAndHeadingAtTheirDistancesFromTheEdges) {
    const QSize size = GetParam();
    CCalendarBar bar;
    bar.resize(size);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    EXPECT_EQ(bar.Calendar()->geometry(), QRect(10, 10, size.width() - 20, size.height() - 100));
    EXPECT_EQ(bar.Calendar()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    EXPECT_EQ(bar.HeadingTop(), size.height() - 70);

    const QImage image = bar.grab().toImage();
    const QColor face = ColourFromRef(StyleBackgroundColour());
    // Bands are one and a half font heights, rounded down. For a 16-pixel font at height 420, the
    // band is 24, the heading starts at 350 and the entry starts at 350 + 24 + 5 = 379.
    const int band = bar.fontMetrics().height() * 3 / 2;
    const int entryTop = bar.HeadingTop() + band + 5;
    EXPECT_EQ(image.pixelColor(2, 2), face);
    EXPECT_EQ(image.pixelColor(size.width() / 2, bar.HeadingTop() - 2), face);
    EXPECT_NE(image.pixelColor(size.width() / 2, bar.HeadingTop()), face) << "line on top";
    EXPECT_NE(image.pixelColor(size.width() / 2, bar.HeadingTop() + band - 1), face)
        << "line at the bottom";
    EXPECT_EQ(image.pixelColor(size.width() - 2, entryTop + band / 2), QColor(255, 255, 213));
    EXPECT_EQ(image.pixelColor(2, entryTop - 1), face) << "5 pixels apart from the heading";
    EXPECT_EQ(image.pixelColor(2, entryTop + band), face) << "the entry band ends";
}

// One size is wider and shorter, the other narrower and taller, so every offset is checked against
// both dimensions.
INSTANTIATE_TEST_SUITE_P(Sizes, CalendarBarTest, testing::Values(QSize(250, 420), QSize(190, 640)));

} // namespace
} // namespace morvek::ui
