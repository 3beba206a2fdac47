#include "module/fixed_random.h"
#include "module/modzahlenreigen.h"
#include "ui/scripted/scriptedplatform.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using modZahlenreigen::Zufallszahl;

TEST(Zufallszahl, FiveDigitsOverManyDraws) {
    ui::ScriptedPlatform platform;
    std::int32_t smallest = std::numeric_limits<std::int32_t>::max();
    std::int32_t largest = std::numeric_limits<std::int32_t>::min();
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t z = Zufallszahl(10000, 99999);
        ASSERT_GE(z, 10000);
        ASSERT_LE(z, 99999);
        smallest = std::min(smallest, z);
        largest = std::max(largest, z);
    }
    // Spread over the whole range, not bunched in a corner of it.
    EXPECT_LT(smallest, 10100);
    EXPECT_GT(largest, 99900);
}

struct DrawCase {
    std::string name;
    std::int32_t low, high;
    double r;
    std::int32_t number;
};

class ZufallszahlFrom : public ::testing::TestWithParam<DrawCase> {
protected:
    FixedRandom platform;
};

TEST_P(ZufallszahlFrom, TheGeneratorsFraction) {
    platform.r = GetParam().r;
    EXPECT_EQ(Zufallszahl(GetParam().low, GetParam().high), GetParam().number);
    EXPECT_EQ(platform.draws, 1);
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Bounds, ZufallszahlFrom,
    ::testing::Values(
        // Both ends of the five-digit range can come out.
        DrawCase{"LowerBound", 10000, 99999, 0.0, 10000},
        DrawCase{"UpperBound", 10000, 99999, 0.9999999999, 99999},
        DrawCase{"Middle", 10000, 99999, 0.5, 55000},
        // Floor, not truncation toward zero: -1.7 gives -2.
        DrawCase{"NegativeRoundedDown", -5, 5, 0.3, -2}, DrawCase{"NegativeLow", -5, 5, 0.0, -5},
        DrawCase{"NegativeHigh", -5, 5, 0.9999999999, 5}, DrawCase{"OneNumber", 7, 7, 0.99, 7},
        // The span of the whole 32-bit range does not overflow.
        DrawCase{"WholeRangeLow", kMin, kMax, 0.0, kMin},
        DrawCase{"WholeRangeMiddle", kMin, kMax, 0.5, 0},
        DrawCase{"WholeRangeHigh", kMin, kMax, 0.9999999999, kMax},
        // A generator that strays to 1 still gives a number within the bounds.
        DrawCase{"GeneratorAtOne", 1, 6, 1.0, 6},
        // Bounds the wrong way round give a number between them.
        DrawCase{"SwappedBounds", 6, 1, 0.5, 4}, DrawCase{"SwappedBoundsLow", 6, 1, 0.0, 6},
        DrawCase{"SwappedBoundsHigh", 6, 1, 0.9999999999, 2}),
    [](const auto& info) { return info.param.name; });

} // namespace
