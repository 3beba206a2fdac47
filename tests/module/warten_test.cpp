#include "module/modzahlenreigen.h"
#include "ui/scripted/scriptedplatform.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using modZahlenreigen::Warten;

struct Wartezeit {
    std::string name;
    double ms;
    std::uint32_t schlaf;
};

class WartenSchlaeft : public ::testing::TestWithParam<Wartezeit> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(WartenSchlaeft, DieGerundeteZeitUndGibtDannEinmalAb) {
    Warten(GetParam().ms);
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>{GetParam().schlaf});
    EXPECT_EQ(platform.yields(), 1);
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Zeiten, WartenSchlaeft,
    ::testing::Values(Wartezeit{"Eins", 1, 1}, Wartezeit{"ZweiKommaFuenf", 2.5, 2},
                      Wartezeit{"DreiKommaFuenf", 3.5, 4}, Wartezeit{"KnappUnterHalb", 0.49, 0},
                      Wartezeit{"Null", 0, 0}, Wartezeit{"LangsamMal30", 30 * 80, 2400},
                      // Nonsense times neither crash nor sleep for weeks.
                      Wartezeit{"Negativ", -5, 0}, Wartezeit{"MinusUnendlich", -kUnendlich, 0},
                      Wartezeit{"KeineZahl", std::numeric_limits<double>::quiet_NaN(), 0},
                      Wartezeit{"Riesig", 1e300, 2147483647},
                      Wartezeit{"Unendlich", kUnendlich, 2147483647}),
    [](const auto& info) { return info.param.name; });

// What happens during the sleep is handled at the end of the same call, not before the sleep.
TEST(Warten, SchlaeftErstUndLiefertDannDieAnstehendenEreignisse) {
    ui::ScriptedPlatform platform;
    std::size_t sleepsImEreignis = 0;
    double uhrImEreignis = 0;
    platform.atYield(1, [&] {
        sleepsImEreignis = platform.sleeps().size();
        uhrImEreignis = platform.now();
    });
    Warten(4);
    EXPECT_EQ(sleepsImEreignis, 1u);
    EXPECT_EQ(uhrImEreignis, 15.625);
}

// Warten sleeps to the tick of the classic desktop's timer, 64 a second: the times the pass and
// the motions ask for are whole ticks on the clock.
struct Takte {
    std::string name;
    double ms;
    int takte;
};

class WartenDauert : public ::testing::TestWithParam<Takte> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(WartenDauert, GanzeTakte) {
    Warten(GetParam().ms);
    EXPECT_EQ(platform.now(), GetParam().takte * 15.625);
}

INSTANTIATE_TEST_SUITE_P(Zeiten, WartenDauert,
                         ::testing::Values(Takte{"EinBewegungsschritt", 1, 1},
                                           Takte{"SchnellMal2", 8, 1},
                                           Takte{"TauschDerLinien", 10, 1},
                                           Takte{"SchnellMal30", 120, 8},
                                           Takte{"LangsamMal30", 2400, 154}, Takte{"Null", 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Warten, KehrtNachDemProgrammendeNichtZurueck) {
    ui::ScriptedPlatform platform;
    platform.atYield(1, [&] { platform.endProgram(); });
    EXPECT_THROW(Warten(1), ui::ProgramEnded);
    EXPECT_EQ(platform.sleeps().size(), 1u);
}

} // namespace
