#include "module/festerzufall.h"
#include "module/modzahlenreigen.h"
#include "ui/scripted/scriptedplatform.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using modZahlenreigen::Zufallszahl;

TEST(Zufallszahl, FuenfstelligUeberVieleZuege) {
    ui::ScriptedPlatform platform;
    std::int32_t kleinste = std::numeric_limits<std::int32_t>::max();
    std::int32_t groesste = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t z = Zufallszahl(10000, 99999);
        ASSERT_GE(z, 10000);
        ASSERT_LE(z, 99999);
        kleinste = std::min(kleinste, z);
        groesste = std::max(groesste, z);
    }
    // Spread over the whole range, not bunched in a corner of it.
    EXPECT_LT(kleinste, 10100);
    EXPECT_GT(groesste, 99900);
}

struct Zug {
    std::string name;
    std::int32_t unten, oben;
    double r;
    std::int32_t zahl;
};

class ZufallszahlAus : public ::testing::TestWithParam<Zug> {
protected:
    FesterZufall platform;
};

TEST_P(ZufallszahlAus, DemBruchDesGenerators) {
    platform.r = GetParam().r;
    EXPECT_EQ(Zufallszahl(GetParam().unten, GetParam().oben), GetParam().zahl);
    EXPECT_EQ(platform.gezogen, 1);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Grenzen, ZufallszahlAus,
    ::testing::Values(
        // Both ends of the five-digit range can come out.
        Zug{"UntereGrenze", 10000, 99999, 0.0, 10000},
        Zug{"ObereGrenze", 10000, 99999, 0.9999999999, 99999},
        Zug{"Mitte", 10000, 99999, 0.5, 55000},
        // Floor, not truncation toward zero: -1.7 gives -2.
        Zug{"NegativAbgerundet", -5, 5, 0.3, -2}, Zug{"NegativUnten", -5, 5, 0.0, -5},
        Zug{"NegativOben", -5, 5, 0.9999999999, 5}, Zug{"EineZahl", 7, 7, 0.99, 7},
        // The span of the whole 32-bit range does not overflow.
        Zug{"GanzerBereichUnten", kMin, kMax, 0.0, kMin},
        Zug{"GanzerBereichMitte", kMin, kMax, 0.5, 0},
        Zug{"GanzerBereichOben", kMin, kMax, 0.9999999999, kMax},
        // A generator that strays to 1 still gives a number within the bounds.
        Zug{"GeneratorBeiEins", 1, 6, 1.0, 6},
        // Bounds the wrong way round give a number between them.
        Zug{"VertauschteGrenzen", 6, 1, 0.5, 4}, Zug{"VertauschteGrenzenUnten", 6, 1, 0.0, 6},
        Zug{"VertauschteGrenzenOben", 6, 1, 0.9999999999, 2}),
    [](const auto& info) { return info.param.name; });

} // namespace
