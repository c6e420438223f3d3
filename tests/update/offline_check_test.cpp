/*
 * Tests OfflineCheck, which takes a loader that receives the check and returns a Probe. The loader
 * does not run at construction and `urlLibraryPending` stays true until then. It runs only on the
 * first IsOffline call, after which the flag is false. An empty Probe answers "not offline". A
 * returned probe is asked again on every later call.
 */
#include "update/offline_check.h"

#include <gtest/gtest.h>

namespace morvek::update {
namespace {

TEST(OfflineCheckTest, LoadsOnTheFirstQuestionOnlyAndAnswersFromWhatItLoaded) {
    struct Case {
        bool backend;
        bool offline;
        bool expected;
    };
    // The three cases are: a backend that reports offline gives true, a backend that reports
    // online gives false, and no backend gives false even though the offline flag is set.
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        int loads = 0;
        OfflineCheck check([&](OfflineCheck&) -> OfflineCheck::Probe {
            ++loads;
            if (!c.backend) {
                return {};
            }
            // The probe captures the case by reference, so each IsOffline call reads the flag anew
            // instead of a value stored at load time.
            return [&] { return c.offline; };
        });
        EXPECT_TRUE(check.urlLibraryPending);
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(check.IsOffline(), c.expected);
        EXPECT_EQ(check.IsOffline(), c.expected);
        EXPECT_FALSE(check.urlLibraryPending);
        EXPECT_EQ(loads, 1);
    }
}

// A change made after the first answer still shows up, because the loaded probe is asked again
// rather than its result being kept.
TEST(OfflineCheckTest, TheAnswerFollowsTheNetwork) {
    bool offline = false;
    OfflineCheck check(
        [&](OfflineCheck&) -> OfflineCheck::Probe { return [&] { return offline; }; });
    EXPECT_FALSE(check.IsOffline());
    offline = true;
    EXPECT_TRUE(check.IsOffline());
}

} // namespace
} // namespace morvek::update
