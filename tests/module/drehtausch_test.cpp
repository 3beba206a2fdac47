#include "module/motion_stage.h"
#include "rownames.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>

namespace {

using modZahlenreigen::Drehtausch;
using ui::Property;

class Turn : public MotionStage {
protected:
    // Where both labels stand after one step of the turn.
    struct Positions {
        float secondLeft, secondTop, firstLeft, firstTop;
    };

    // One step is four writes: the second label's Left and Top, then the first label's.
    std::vector<Positions> steps() const {
        std::vector<Positions> result;
        for (std::size_t i = 0; i + 3 < written.size(); i += 4) {
            EXPECT_EQ(written[i].label, &second);
            EXPECT_EQ(written[i].property, Property::Left);
            EXPECT_EQ(written[i + 1].label, &second);
            EXPECT_EQ(written[i + 1].property, Property::Top);
            EXPECT_EQ(written[i + 2].label, &first);
            EXPECT_EQ(written[i + 2].property, Property::Left);
            EXPECT_EQ(written[i + 3].label, &first);
            EXPECT_EQ(written[i + 3].property, Property::Top);
            result.push_back({written[i].value, written[i + 1].value, written[i + 2].value,
                              written[i + 3].value});
        }
        EXPECT_EQ(written.size() % 4, 0u);
        return result;
    }
};

void expectPositions(const std::vector<float>& actual, const std::vector<float>& wanted,
                     const std::string& where) {
    EXPECT_EQ(actual, wanted) << where;
}

TEST_F(Turn, TheWorkedExampleAtTheEndsAndInTheMiddle) {
    Drehtausch(first, second, einstellungen);
    const auto s = steps();
    ASSERT_EQ(s.size(), 61u);
    // M = 682, R = 622, vertical half-axis 0.75 * 390 = 292.5; the ends exact to the twip.
    expectPositions({s[0].secondLeft, s[0].secondTop, s[0].firstLeft, s[0].firstTop},
                    {1304, 480, 60, 480}, "w = 0");
    expectPositions({s[30].secondLeft, s[30].secondTop, s[30].firstLeft, s[30].firstTop},
                    {682, 772.5f, 682, 187.5f}, "w = 90");
    expectPositions({s[60].secondLeft, s[60].secondTop, s[60].firstLeft, s[60].firstTop},
                    {60, 480, 1304, 480}, "w = 180");
    // No final placement: the labels stay where the last step put them.
    EXPECT_EQ(second.left(), 60);
    EXPECT_EQ(first.left(), 1304);
}

TEST_F(Turn, TheSecondRunsLeftBelowTheRowTheFirstRightAboveIt) {
    Drehtausch(first, second, einstellungen);
    const auto s = steps();
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_GE(s[i].secondTop, 480);
        EXPECT_LE(s[i].firstTop, 480);
        // Half a turn apart: mirrored about the midpoint.
        EXPECT_NEAR(s[i].secondLeft + s[i].firstLeft, 2 * 682, 1e-3);
        EXPECT_NEAR(s[i].secondTop + s[i].firstTop, 2 * 480, 1e-3);
        if (i > 0) {
            EXPECT_LT(s[i].secondLeft, s[i - 1].secondLeft);
            EXPECT_GT(s[i].firstLeft, s[i - 1].firstLeft);
        }
    }
}

// Every step waits one millisecond and then yields once more.
TEST_F(Turn, EachStepWaitsOneMillisecondAndYieldsTwice) {
    Drehtausch(first, second, einstellungen);
    ASSERT_EQ(written.size(), 61u * 4);
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::size_t step = i / 4;
        EXPECT_EQ(written[i].sleepsBefore, step) << "write " << i;
        EXPECT_EQ(written[i].yieldsBefore, static_cast<long>(2 * step)) << "write " << i;
    }
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(61, 1));
    EXPECT_EQ(platform.yields(), 2 * 61);
}

struct AngleCase {
    std::int32_t winkelschritt;
    std::size_t steps;
};

class StepsOfTheTurn : public Turn, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(StepsOfTheTurn, CountsTheStepsBothEndsIncluded) {
    einstellungen.Winkelschritt = GetParam().winkelschritt;
    Drehtausch(first, second, einstellungen);
    EXPECT_EQ(steps().size(), GetParam().steps);
    EXPECT_EQ(platform.sleeps().size(), GetParam().steps);
    EXPECT_EQ(platform.yields(), static_cast<long>(2 * GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, StepsOfTheTurn,
    ::testing::Values(AngleCase{3, 61}, AngleCase{1, 181},
                      // 180 is not reached: the last step is at 175.
                      AngleCase{7, 26}, AngleCase{180, 2}, AngleCase{181, 1},
                      // No step or a backward one would never end.
                      AngleCase{0, 181}, AngleCase{-3, 181}),
    [](const ::testing::TestParamInfo<AngleCase>& info) {
        return zrtest::rowName({"Winkelschritt", zrtest::rowName(info.param.winkelschritt)});
    });

TEST_F(Turn, WithStep1ItAlsoEndsExactlyAtTheExchangedPlaces) {
    einstellungen.Winkelschritt = 1;
    Drehtausch(first, second, einstellungen);
    const auto s = steps();
    ASSERT_EQ(s.size(), 181u);
    expectPositions({s[90].secondLeft, s[90].secondTop, s[90].firstLeft, s[90].firstTop},
                    {682, 772.5f, 682, 187.5f}, "w = 90");
    expectPositions({s[180].secondLeft, s[180].secondTop, s[180].firstLeft, s[180].firstTop},
                    {60, 480, 1304, 480}, "w = 180");
}

TEST_F(Turn, ASpeedChangeDuringTheTurnAppliesFromTheNextExchange) {
    platform.atYield(10, [this] { einstellungen.Winkelschritt = 1; });
    Drehtausch(first, second, einstellungen);
    EXPECT_EQ(einstellungen.Winkelschritt, 1);
    EXPECT_EQ(steps().size(), 61u);

    platform.clearSleeps();
    Drehtausch(first, second, einstellungen);
    EXPECT_EQ(platform.sleeps().size(), 181u);
}

// Where the turn begins: M from the sum of both Lefts, rounded and then halved truncating; T
// from the first label's Top alone.
struct StartCase {
    std::string name;
    float firstLeft, firstTop, secondLeft, secondTop;
    float firstAtZero, secondAtZero, topAtZero;
};

class StartOfTheTurn : public Turn, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartOfTheTurn, PutsBothLabelsAtAngleZero) {
    const StartCase& a = GetParam();
    first.setLeft(a.firstLeft);
    first.setTop(a.firstTop);
    second.setLeft(a.secondLeft);
    second.setTop(a.secondTop);
    written.clear();
    Drehtausch(first, second, einstellungen);
    const auto s = steps();
    ASSERT_FALSE(s.empty());
    expectPositions({s[0].secondLeft, s[0].secondTop, s[0].firstLeft, s[0].firstTop},
                    {a.secondAtZero, a.topAtZero, a.firstAtZero, a.topAtZero}, a.name);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, StartOfTheTurn,
    ::testing::Values(
        // Sum 1365 halves to 682, not 682.5: the odd pitch ends one twip short on the right.
        StartCase{"NeighboursOnTheGrid", 60, 480, 1305, 480, 60, 1304, 480},
        // The sum is rounded, not each Left: 1365.5 gives 1366 and M = 683.
        StartCase{"FractionsInTheSum", 60.25f, 480, 1305.25f, 480, 61, 1305, 480},
        // One twip left of its place after an earlier exchange: the first step puts it back.
        StartCase{"OneTwipLeftOfTheGrid", 1304, 480, 2550, 480, 1305, 2549, 480},
        StartCase{"TopHalfToEven", 60, 480.5f, 1305, 480, 60, 1304, 480},
        StartCase{"TopHalfRoundedUp", 60, 481.5f, 1305, 480, 60, 1304, 482},
        // The second label's own Top is not read.
        StartCase{"SecondTopDoesNotCount", 60, 480, 1305, 900, 60, 1304, 480}),
    [](const auto& info) { return info.param.name; });

} // namespace
