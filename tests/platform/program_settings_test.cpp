/*
 * Pins the program's stored settings to fixed keys, defaults and ranges through the fake host's
 * settings store. Integer settings are checked as one parameterised suite: default on an empty
 * store, round trip of a written value, and fallback when the stored text is not a number.
 * Separate tests cover the string font size, the binary window placement, the colour choice,
 * clearing the workspace section and the drive and share lookups.
 */
#include "platform/program_settings.h"
#include "support/fake_host.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace morvek::platform::settings {
namespace {

using namespace Qt::Literals::StringLiterals;

// Other versions of the program read the same stored values: the names, defaults and ranges
// are fixed.
struct IntCase {
    const char* name;
    // The case holds a reference to the setting constant itself, so its minimum and maximum are
    // read from the real definition.
    const IntSetting& setting;
    QString storedAs;
    int defaultValue;
    int minimum;
    int maximum;
};

class IntSettingTest : public testing::TestWithParam<IntCase> {};

// The fake host starts empty, so the first read must give the default. Writing 7 must land under
// the stored key, and text that is not a number must read back as the default again.
TEST_P(IntSettingTest, IsStoredUnderItsNameWithItsDefault) {
    const IntCase& c = GetParam();
    test::FakeHost host;
    EXPECT_EQ(Read(c.setting), c.defaultValue);
    EXPECT_EQ(c.setting.minimum, c.minimum);
    EXPECT_EQ(c.setting.maximum, c.maximum);
    Write(c.setting, 7);
    EXPECT_EQ(host.settings.values.value(c.storedAs), 7);
    EXPECT_EQ(Read(c.setting), 7);
    host.settings.values.insert(c.storedAs, u"keine Zahl"_s);
    EXPECT_EQ(Read(c.setting), c.defaultValue);
}

// The full int range stands for a setting with no limit, as the area bar width has.
constexpr int kAny = std::numeric_limits<int>::min();
constexpr int kAnyUp = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(
    Settings, IntSettingTest,
    testing::Values(
        IntCase{"Look", kApplicationLook, u"Workspace/ApplicationLook"_s, 215, 210, 218},
        IntCase{"Animation", kOutlookAnimation, u"Workspace/OutlookAnimation"_s, 1, 0, 1},
        IntCase{"AreaBar", kAreaBarWidth, u"Frame/BreiteOutlookBar"_s, 250, kAny, kAnyUp},
        IntCase{"TextZoom", kTextZoom, u"Frame/ZoomHtml"_s, 2, 0, 4},
        IntCase{"LogFont", kLogFontSize, u"DlgDebug/FontSize"_s, 11, 11, 29},
        IntCase{"Colour", kPagesTakeLookColour, u"DlgAnpassen/CheckFarbe"_s, 0, 0, 1},
        IntCase{"Calendar", kCalendarTab, u"DlgAnpassen/CheckKalender"_s, 0, 0, 1}),
    [](const testing::TestParamInfo<IntCase>& param) { return param.param.name; });

// The font size is stored as the typed text, and no range is applied on writing, so "30 px" is
// kept although the maximum is 18.
TEST(ProgramSettingsTest, TheNavigationFontSizeIsStoredAsTyped) {
    test::FakeHost host;
    EXPECT_EQ(Read(kNavFontSize), u"14"_s);
    EXPECT_EQ(kNavFontSize.minimum, 11);
    EXPECT_EQ(kNavFontSize.maximum, 18);
    Write(kNavFontSize, u"30 px"_s);
    EXPECT_EQ(host.settings.values.value(u"Frame/NavFontSize"_s), u"30 px"_s);
}

TEST(ProgramSettingsTest, TheWindowPlacementIsARecordThatMayBeMissing) {
    test::FakeHost host;
    EXPECT_TRUE(Read(kWindowPlacement).isEmpty());
    Write(kWindowPlacement, QByteArray("Lage"));
    EXPECT_EQ(host.settings.values.value(u"Frame/Fenster"_s), QByteArray("Lage"));
}

// Only a stored 1 turns the choice on. 2, -1 and 0 all read as off.
TEST(ProgramSettingsTest, OnlyOneChoosesPagesInTheLookColour) {
    test::FakeHost host;
    EXPECT_FALSE(PagesTakeLookColour());
    for (const int stored : {1, 2, -1, 0}) {
        Write(kPagesTakeLookColour, stored);
        EXPECT_EQ(PagesTakeLookColour(), stored == 1) << stored;
    }
}

// ClearWorkspace removes the Workspace section only, so the look reads back as its default 215
// while the Frame zoom keeps 3.
TEST(ProgramSettingsTest, ClearingTheWorkspaceLeavesTheFrameSettings) {
    test::FakeHost host;
    Write(kApplicationLook, 212);
    Write(kTextZoom, 3);
    ClearWorkspace();
    EXPECT_FALSE(host.settings.values.contains(u"Workspace/ApplicationLook"_s));
    EXPECT_EQ(Read(kApplicationLook), 215);
    EXPECT_EQ(Read(kTextZoom), 3);
}

// Share names match regardless of case, so "SERVER/Daten" finds the entry stored as
// "server/daten". An unknown drive or share gives an empty string.
TEST(ProgramSettingsTest, DrivesAndSharesNameTheirMountPoints) {
    test::FakeHost host;
    host.settings.values.insert(u"Drives/X"_s, u"/mnt/x"_s);
    host.settings.values.insert(u"Shares/server/daten"_s, u"/mnt/daten"_s);
    EXPECT_EQ(DriveMountPoint(u"X"_s), u"/mnt/x"_s);
    EXPECT_EQ(DriveMountPoint(u"Y"_s), QString());
    EXPECT_EQ(ShareMountPoint(u"SERVER/Daten"_s), u"/mnt/daten"_s);
    EXPECT_EQ(ShareMountPoint(u"server/andere"_s), QString());
}

} // namespace
} // namespace morvek::platform::settings
