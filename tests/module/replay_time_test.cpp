// While a sort is run again to an earlier pause point, no time passes, and the event loop
// runs only now and then; what it starts meanwhile takes its time as usual.
#include "module/modzahlenreigen.h"
#include "ui/scripted/scriptedplatform.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Replaying : public ::testing::Test {
protected:
    Replaying() {
        // A replay counts its yields from the last yield outside one.
        modZahlenreigen::EreignisseZulassen();
        modZahlenreigen::Nachspielen = true;
        platform.clearSleeps();
    }
    ~Replaying() override { modZahlenreigen::Nachspielen = false; }

    ui::ScriptedPlatform platform;
};

TEST_F(Replaying, WartenSleepsNoneAndOneYieldInSixtyFourReachesTheEventLoop) {
    for (int i = 0; i < 100; ++i)
        modZahlenreigen::Warten(30 * 80);
    for (int i = 0; i < 28; ++i)
        modZahlenreigen::EreignisseZulassen();
    EXPECT_TRUE(platform.sleeps().empty());
    EXPECT_EQ(platform.yields(), 1 + 2);
    EXPECT_TRUE(modZahlenreigen::Nachspielen);
}

TEST_F(Replaying, WhatTheEventLoopRunsMeanwhileWaitsAsUsual) {
    std::vector<std::uint32_t> nested;
    platform.atYield(2, [&] {
        EXPECT_FALSE(modZahlenreigen::Nachspielen);
        modZahlenreigen::Warten(10);
        nested = platform.sleeps();
    });
    for (int i = 0; i < 64; ++i)
        modZahlenreigen::EreignisseZulassen();
    EXPECT_EQ(nested, std::vector<std::uint32_t>{10});
    EXPECT_TRUE(modZahlenreigen::Nachspielen) << "still replaying after the yield";
}

TEST(NotReplaying, EveryYieldReachesTheEventLoop) {
    ui::ScriptedPlatform platform;
    for (int i = 0; i < 5; ++i)
        modZahlenreigen::EreignisseZulassen();
    EXPECT_EQ(platform.yields(), 5);
}

} // namespace
