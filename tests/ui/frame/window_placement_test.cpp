#include "config/start_context.h"
#include "support/fake_host.h"
#include "support/printers.h"
#include "ui/frame/main_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

struct PlacementCase {
    const char* name;
    QRect placed;
    bool maximised;
    // False where no screen shows the place any more.
    bool placeIsVisible;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) {
    *out << placement.name;
}

// Qt estimates the window frame when it moves a window back; the window itself must be whole.
bool OnAScreen(const QRect& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(window);
    });
}

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {
protected:
    // Shows a frame placed as the case says and closes it, as the user ends a run.
    void RunPlacedAndClose() {
        CMainFrame frame(context);
        frame.setGeometry(GetParam().placed);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        if (GetParam().maximised) {
            frame.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMaximized(); }));
        }
        frame.close();
    }

    test::FakeHost host;
    config::CStartContext context;
};

TEST_P(WindowPlacementTest, TheNextStartShowsTheWindowWhereItWasOrOnAVisibleScreen) {
    const PlacementCase& placement = GetParam();
    RunPlacedAndClose();
    ASSERT_TRUE(host.settings.values.contains(u"Frame/Fenster"_s));

    CMainFrame next(context);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.isMaximized(), placement.maximised);
    EXPECT_EQ(next.normalGeometry().size(), placement.placed.size());
    if (placement.placeIsVisible) {
        EXPECT_EQ(next.normalGeometry().topLeft(), placement.placed.topLeft());
    }
    EXPECT_TRUE(OnAScreen(next.geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlacementTest,
    testing::Values(PlacementCase{"normal", QRect(60, 50, 700, 500), false, true},
                    PlacementCase{"maximised", QRect(60, 50, 700, 500), true, true},
                    PlacementCase{"on a screen that is gone", QRect(5000, 4000, 700, 500), false,
                                  false}));

// A stored placement that cannot be read is ignored: the window opens in its first size.
TEST(WindowPlacementStoreTest, AnUnreadablePlacementLeavesTheFirstSize) {
    test::FakeHost host;
    host.settings.SetValue(u"Frame"_s, u"Fenster"_s, QByteArray("kein Fenster"));
    config::CStartContext context;
    const CMainFrame frame(context);
    EXPECT_EQ(frame.size(), QSize(1200, 800));
}

} // namespace
} // namespace morvek::ui
