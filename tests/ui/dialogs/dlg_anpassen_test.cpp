/*
 * Tests CDlgAnpassen against a real COutlookBar and a FakeHost settings store. The dialog ticks
 * box 1000 and box 1002 from the stored CheckFarbe and CheckKalender values. Ticking box 1002
 * shows the calendar tab at once without changing the active tab. Cancelling by button, Escape or
 * close box restores the tab and stores nothing. OK keeps the state and stores both options as 0
 * or 1. Without a calendar tab, only the setting changes.
 */
#include "support/fake_host.h"
#include "ui/dialogs/dlg_anpassen.h"
#include "ui/navigation/outlook_bar.h"
#include "ui/navigation/recording_tree_events.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace morvek::ui {
namespace {

using namespace Qt::StringLiterals;

// An area bar as a start file leaves it: the calendar tab, hidden as stored, then one area,
// which is active.
class DlgAnpassenTest : public testing::Test {
protected:
    // The lambda builds the calendar page as a plain label. The calendar tab starts hidden, and
    // the area tab at index 1 is active.
    DlgAnpassenTest()
        : bar([](QWidget* parent) { return new QLabel(u"Kalenderblatt"_s, parent); }, events,
              nullptr) {
        bar.AddCalendarTab(u"Kalender"_s, false);
        tree = bar.CreateTreeWindow(3010);
        bar.AddAreaTab(*tree, u"Handbuch"_s, 4);
        bar.SetActiveTab(1);
    }

    void Store(int colour, int calendar) {
        host.settings.SetValue(u"DlgAnpassen"_s, u"CheckFarbe"_s, colour);
        host.settings.SetValue(u"DlgAnpassen"_s, u"CheckKalender"_s, calendar);
    }
    QVariant Stored(const QString& value) const {
        // FakeHost keeps each value under "group/key".
        return host.settings.values.value(u"DlgAnpassen/"_s + value);
    }

    static void Show(CDlgAnpassen& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    static QCheckBox* Box(const CDlgAnpassen& dialog, int id) {
        return dialog.findChild<QCheckBox*>(QString::number(id));
    }
    // On the box's indicator, where a user ticks it.
    static void Tick(const CDlgAnpassen& dialog, int id) {
        QCheckBox* box = Box(dialog, id);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Press(const CDlgAnpassen& dialog, int button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(button)), Qt::LeftButton);
    }

    test::FakeHost host;
    RecordingTreeEvents events;
    std::unique_ptr<config::TreeWindow> tree;
    COutlookBar bar;
};

TEST_F(DlgAnpassenTest, TicksTheBoxesAsStored) {
    const struct {
        bool stored;
        int colour;
        int calendar;
    } cases[] = {{false, 0, 0}, {true, 1, 0}, {true, 0, 1}, {true, 1, 1}};
    for (const auto& c : cases) {
        // Clearing on each round keeps one case's values from reaching the next.
        host.settings.values.clear();
        if (c.stored) {
            Store(c.colour, c.calendar);
        }
        const CDlgAnpassen dialog(bar, nullptr);
        EXPECT_EQ(Box(dialog, 1000)->isChecked(), c.colour == 1) << c.colour << c.calendar;
        EXPECT_EQ(Box(dialog, 1002)->isChecked(), c.calendar == 1) << c.colour << c.calendar;
    }
}

TEST_F(DlgAnpassenTest, TickingKalenderShowsTheTabAtOnceAndCancellingHidesItAgain) {
    const struct {
        const char* way;
        std::function<void(CDlgAnpassen&)> cancel;
    } cases[] = {
        {"Abbrechen", [](CDlgAnpassen& dialog) { Press(dialog, 2); }},
        {"Escape", [](CDlgAnpassen& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](CDlgAnpassen& dialog) { dialog.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        CDlgAnpassen dialog(bar, nullptr);
        Show(dialog);
        Tick(dialog, 1002);
        // The colour box is ticked too, to show that cancelling stores neither option.
        Tick(dialog, 1000);
        EXPECT_TRUE(bar.IsTabVisible(0));
        // Showing the calendar tab must not make it active.
        EXPECT_EQ(bar.ActiveTab(), 1);

        c.cancel(dialog);
        EXPECT_FALSE(bar.IsTabVisible(0));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(host.settings.values.isEmpty());
    }
}

TEST_F(DlgAnpassenTest, OkKeepsTheTabAndStoresBothOptions) {
    CDlgAnpassen dialog(bar, nullptr);
    Show(dialog);
    Tick(dialog, 1002);
    Press(dialog, 1);

    EXPECT_TRUE(bar.IsTabVisible(0));
    EXPECT_EQ(bar.ActiveTab(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored(u"CheckKalender"_s), 1);
    EXPECT_EQ(Stored(u"CheckFarbe"_s), 0);
}

TEST_F(DlgAnpassenTest, UntickingBothHidesTheTabAndStoresZeros) {
    // The stored values and the visible tab agree, as after an earlier OK.
    Store(1, 1);
    bar.SetCalendarTabVisible(true);
    CDlgAnpassen dialog(bar, nullptr);
    Show(dialog);
    Tick(dialog, 1000);
    Tick(dialog, 1002);
    // Unticking hides the tab at once, before OK.
    EXPECT_FALSE(bar.IsTabVisible(0));
    Press(dialog, 1);

    EXPECT_FALSE(bar.IsTabVisible(0));
    EXPECT_EQ(Stored(u"CheckKalender"_s), 0);
    EXPECT_EQ(Stored(u"CheckFarbe"_s), 0);
}

TEST(DlgAnpassen, WithoutACalendarTabOnlyTheSettingChanges) {
    test::FakeHost host;
    RecordingTreeEvents events;
    // There is no calendar page factory and no calendar tab at all.
    COutlookBar bar(nullptr, events, nullptr);
    const auto tree = bar.CreateTreeWindow(3010);
    bar.AddAreaTab(*tree, u"Handbuch"_s, 4);
    // Button 1 is OK and button 2 is cancel; either way the single area tab must stay.
    for (const int button : {1, 2}) {
        CDlgAnpassen dialog(bar, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QCheckBox*>(u"1002"_s)->click();
        dialog.findChild<QPushButton*>(QString::number(button))->click();
        EXPECT_EQ(bar.TabCount(), 1);
        EXPECT_TRUE(bar.IsTabVisible(0));
    }
    // The first round starts unticked, is ticked and stores 1 on OK. The second starts ticked from
    // that 1, is unticked and is cancelled, so the 1 remains.
    EXPECT_EQ(host.settings.values.value(u"DlgAnpassen/CheckKalender"_s), 1);
}

} // namespace
} // namespace morvek::ui
