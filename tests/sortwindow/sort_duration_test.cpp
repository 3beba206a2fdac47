// How long a whole sort lasts on the clock: every wait ends on a tick of the classic desktop's
// timer, 64 a second, so a learner sees each step of a motion as a frame of its own.
#include "record.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kTickMs = 15.625;

struct DurationCase {
    std::string name;
    std::vector<std::string> row;
    bool langsam;
    long ticks;
};

class SortDuration : public SortingWindow, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(SortDuration, IsTheTicksOfItsWaits) {
    const DurationCase& given = GetParam();
    start(std::to_string(given.row.size()));
    setRow(*form, given.row);
    if (given.langsam)
        click(form->optlangsam);
    platform.clearSleeps();
    const double startTime = platform.now();
    click(form->cmdSort);

    EXPECT_EQ(platform.now() - startTime, static_cast<double>(given.ticks) * kTickMs);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

std::vector<std::string> descending(int from, int step, int count) {
    std::vector<std::string> row;
    for (int i = 0; i < count; ++i)
        row.push_back(std::to_string(from - i * step));
    return row;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SortDuration,
    ::testing::Values(
        // 1740 steps of 1 ms, 60 waits of 8 and 15 of 40: 1845 ticks, 28.83 s.
        DurationCase{"SixDescendingSchnell", descending(60, 10, 6), false, 1845},
        // Turns of 181 steps, and waits of 160 and 800 ms: 11 and 52 ticks; 77.8 s.
        DurationCase{"SixDescendingLangsam", descending(60, 10, 6), true, 4980},
        // Texts of two lengths: the marker follows the keys, so every pair is exchanged and
        // none slides back, as with five-digit numbers; 126.8 s.
        DurationCase{"TwelveDescendingSchnell", descending(120, 10, 12), false, 8118}),
    [](const auto& info) { return info.param.name; });

// The times the pass asks for stay on record as asked, before the tick stretches them.
TEST_F(SortingWindow, TheRequestedWaitsOfASortStayOnRecord) {
    start("6");
    setRow(*form, descending(60, 10, 6));
    platform.clearSleeps();
    click(form->cmdSort);
    const auto& sleeps = platform.sleeps();
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1u), 1740);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 8u), 60);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 40u), 15);
    EXPECT_EQ(sleeps.size(), 1815u);
}

} // namespace
