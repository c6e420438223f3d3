/*
 * Checks that applying a look sets the application palette's window colour to the look's face
 * colour and picks the widget style, and that the look is remembered.
 */
#include "ui/looks/application_look.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace morvek::ui {
namespace {

class ApplicationLookTest : public testing::TestWithParam<int> {
protected:
    // The look is application-wide state, so each test restores the default for the tests that
    // follow.
    void TearDown() override { ApplyApplicationLook(kDefaultLook); }
};

TEST_P(ApplicationLookTest, PaintsWindowsInTheFaceColourAndRemembersTheLook) {
    const int id = GetParam();
    QWidget widget;
    ApplyApplicationLook(id);
    // Widgets take the application palette when its change event reaches them.
    QCoreApplication::sendPostedEvents();
    const QColor face = ColourFromRef(LookFaceColour(id));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), face);
    EXPECT_EQ(widget.palette().color(QPalette::Window), face);
    EXPECT_EQ(CurrentLook(), id);
    EXPECT_EQ(StyleBackgroundColour(), LookFaceColour(id));
}

// 7 lies outside the table's ids 210 to 218, so its expected face is the default look's.
INSTANTIATE_TEST_SUITE_P(Looks, ApplicationLookTest, testing::Values(210, 212, 215, 216, 218, 7));

TEST(ApplicationStyleTest, Windows2000UsesTheClassicStyleAndTheOthersFusion) {
    ApplyApplicationLook(210);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    ApplyApplicationLook(217);
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    ApplyApplicationLook(kDefaultLook);
    EXPECT_EQ(StyleBackgroundColour(), 0x00FFDBBFu);
}

} // namespace
} // namespace morvek::ui
