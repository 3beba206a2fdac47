#include "module/modzahlenreigen.h"
#include "ui/scripted/scriptedplatform.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using modZahlenreigen::Warten;

struct WaitCase {
    std::string name;
    double ms;
    std::uint32_t slept;
};

class WartenSleeps : public ::testing::TestWithParam<WaitCase> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(WartenSleeps, TheRoundedTimeThenYieldsOnce) {
    Warten(GetParam().ms);
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>{GetParam().slept});
    EXPECT_EQ(platform.yields(), 1);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Times, WartenSleeps,
    ::testing::Values(WaitCase{"One", 1, 1}, WaitCase{"TwoPointFive", 2.5, 2},
                      WaitCase{"ThreePointFive", 3.5, 4}, WaitCase{"JustBelowHalf", 0.49, 0},
                      WaitCase{"Zero", 0, 0}, WaitCase{"LangsamTimes30", 30 * 80, 2400},
                      // Nonsense times neither crash nor sleep for weeks.
                      WaitCase{"Negative", -5, 0}, WaitCase{"MinusInfinity", -kInfinity, 0},
                      WaitCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0},
                      WaitCase{"Huge", 1e300, 2147483647},
                      WaitCase{"Infinity", kInfinity, 2147483647}),
    [](const auto& info) { return info.param.name; });

// What happens during the sleep is handled at the end of the same call, not before the sleep.
TEST(Warten, SleepsFirstThenDeliversThePendingEvents) {
    ui::ScriptedPlatform platform;
    std::size_t sleepsInTheEvent = 0;
    double clockInTheEvent = 0;
    platform.atYield(1, [&] {
        sleepsInTheEvent = platform.sleeps().size();
        clockInTheEvent = platform.now();
    });
    Warten(4);
    EXPECT_EQ(sleepsInTheEvent, 1u);
    EXPECT_EQ(clockInTheEvent, 15.625);
}

// Warten sleeps to the tick of the classic desktop's timer, 64 a second: the times the pass and
// the motions ask for are whole ticks on the clock.
struct TickCase {
    std::string name;
    double ms;
    int ticks;
};

class WartenLasts : public ::testing::TestWithParam<TickCase> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(WartenLasts, WholeTicks) {
    Warten(GetParam().ms);
    EXPECT_EQ(platform.now(), GetParam().ticks * 15.625);
}

INSTANTIATE_TEST_SUITE_P(
    Times, WartenLasts,
    ::testing::Values(TickCase{"OneMotionStep", 1, 1}, TickCase{"SchnellTimes2", 8, 1},
                      TickCase{"TauschLinien", 10, 1}, TickCase{"SchnellTimes30", 120, 8},
                      TickCase{"LangsamTimes30", 2400, 154}, TickCase{"Zero", 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Warten, DoesNotReturnAfterTheProgramsEnd) {
    ui::ScriptedPlatform platform;
    platform.atYield(1, [&] { platform.endProgram(); });
    EXPECT_THROW(Warten(1), ui::ProgramEnded);
    EXPECT_EQ(platform.sleeps().size(), 1u);
}

} // namespace
