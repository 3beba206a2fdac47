// While a sort is drawn again to an earlier pause point, no time passes, and the event loop
// runs only now and then; what it starts meanwhile takes its time as usual.
#include "module/modzahlenreigen.h"
#include "module/takt.h"
#include "ui/scripted/scriptedplatform.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

class Replaying : public ::testing::Test {
protected:
    Replaying() { platform.clearSleeps(); }

    ui::ScriptedPlatform platform;
    modZahlenreigen::Stillstand stillstand;
};

TEST_F(Replaying, WartenSleepsNoneAndOneYieldInSixtyFourReachesTheEventLoop) {
    for (int i = 0; i < 100; ++i)
        stillstand.warten(30 * 80);
    for (int i = 0; i < 28; ++i)
        stillstand.zulassen();
    EXPECT_TRUE(platform.sleeps().empty());
    EXPECT_EQ(platform.yields(), 2);
}

TEST_F(Replaying, WhatTheEventLoopRunsMeanwhileWaitsAsUsual) {
    std::vector<std::uint32_t> nested;
    platform.atYield(1, [&] {
        modZahlenreigen::Warten(10);
        nested = platform.sleeps();
    });
    for (int i = 0; i < 64; ++i)
        stillstand.zulassen();
    EXPECT_EQ(nested, std::vector<std::uint32_t>{10});
    EXPECT_EQ(platform.yields(), 2) << "the still yield and the nested wait's own";
}

TEST(NotReplaying, EveryYieldReachesTheEventLoop) {
    ui::ScriptedPlatform platform;
    for (int i = 0; i < 5; ++i)
        modZahlenreigen::Echtzeit().zulassen();
    EXPECT_EQ(platform.yields(), 5);
}

} // namespace
