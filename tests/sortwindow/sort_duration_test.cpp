// How long a whole sort lasts on the clock: every wait ends on a tick of the classic desktop's
// timer, 64 a second, so a learner sees each step of a motion as a frame of its own.
#include "sort_protokoll.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double kTickMs = 15.625;

struct Sortdauer {
    std::string name;
    std::vector<std::string> zeile;
    bool langsam;
    long takte;
};

class SortDuration : public Sortierfenster, public ::testing::WithParamInterface<Sortdauer> {};

TEST_P(SortDuration, IsTheTicksOfItsWaits) {
    const Sortdauer& fall = GetParam();
    starte(std::to_string(fall.zeile.size()));
    setzeZeile(*form, fall.zeile);
    if (fall.langsam)
        klicke(form->optlangsam);
    platform.clearSleeps();
    const double beginn = platform.now();
    klicke(form->cmdSort);

    EXPECT_EQ(platform.now() - beginn, static_cast<double>(fall.takte) * kTickMs);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

std::vector<std::string> absteigend(int von, int schritt, int anzahl) {
    std::vector<std::string> zeile;
    for (int i = 0; i < anzahl; ++i)
        zeile.push_back(std::to_string(von - i * schritt));
    return zeile;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SortDuration,
    ::testing::Values(
        // 1740 steps of 1 ms, 60 waits of 8 and 15 of 40: 1845 ticks, 28.83 s.
        Sortdauer{"SixDescendingSchnell", absteigend(60, 10, 6), false, 1845},
        // Turns of 181 steps, and waits of 160 and 800 ms: 11 and 52 ticks; 77.8 s.
        Sortdauer{"SixDescendingLangsam", absteigend(60, 10, 6), true, 4980},
        // Texts of two lengths compare other than their keys: 24 slides back more; 138.1 s.
        Sortdauer{"TwelveDescendingSchnell", absteigend(120, 10, 12), false, 8838}),
    [](const auto& info) { return info.param.name; });

// The times the pass asks for stay on record as asked, before the tick stretches them.
TEST_F(Sortierfenster, TheRequestedWaitsOfASortStayOnRecord) {
    starte("6");
    setzeZeile(*form, absteigend(60, 10, 6));
    platform.clearSleeps();
    klicke(form->cmdSort);
    const auto& sleeps = platform.sleeps();
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1u), 1740);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 8u), 60);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 40u), 15);
    EXPECT_EQ(sleeps.size(), 1815u);
}

} // namespace
