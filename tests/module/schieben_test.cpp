#include "module/motion_stage.h"
#include "rownames.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using modZahlenreigen::NachLinks;
using modZahlenreigen::NachRechts;
using modZahlenreigen::NachUnten;
using ::testing::ElementsAreArray;
using ui::Property;

std::vector<float> series(float from, float step, int count) {
    std::vector<float> result;
    for (int i = 0; i < count; ++i)
        result.push_back(from + step * static_cast<float>(i));
    return result;
}

struct Slide {
    std::string name;
    void (*procedure)(ui::Control&, const modZahlenreigen::Einstellungen&, modZahlenreigen::Takt&);
    Property property;
    float start;
    std::vector<float> steps;        // positions of the loop, one wait after each
    std::optional<float> finalPlace; // the placement after the loop
};

class Schieben : public MotionStage, public ::testing::WithParamInterface<Slide> {};

TEST_P(Schieben, SetsEveryStepPositionAndWaitsOneMillisecondAfterIt) {
    const Slide& r = GetParam();
    if (r.property == Property::Left)
        first.setLeft(r.start);
    else
        first.setTop(r.start);
    written.clear();

    r.procedure(first, einstellungen, modZahlenreigen::Echtzeit());

    std::vector<float> expected = r.steps;
    if (r.finalPlace)
        expected.push_back(*r.finalPlace);
    EXPECT_THAT(valuesOf(first, r.property), ElementsAreArray(expected));
    // Nothing else is touched: no other property, no other label.
    EXPECT_EQ(written.size(), expected.size());

    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(r.steps.size(), 1));
    EXPECT_EQ(platform.yields(), static_cast<long>(r.steps.size()));
    // Step i is written after i waits, each a sleep and then a yield; the final placement after
    // the last of them.
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].sleepsBefore, i) << "write " << i;
        EXPECT_EQ(written[i].yieldsBefore, static_cast<long>(i)) << "write " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Schieben,
    ::testing::Values(
        Slide{"NachRechtsFrom60", NachRechts, Property::Left, 60, series(60, 45, 28), 1305},
        Slide{"NachLinksFrom1305", NachLinks, Property::Left, 1305, series(1305, -45, 28), 60},
        Slide{"NachUntenFrom480", NachUnten, Property::Top, 480, series(480, 15, 27), std::nullopt},
        // The start is rounded halves to even before the first step.
        Slide{"NachRechtsFrom60Point5", NachRechts, Property::Left, 60.5f, series(60, 45, 28),
              1305},
        Slide{"NachRechtsFrom61Point5", NachRechts, Property::Left, 61.5f, series(62, 45, 28),
              1307},
        Slide{"NachLinksFrom1305Point5", NachLinks, Property::Left, 1305.5f, series(1306, -45, 28),
              61},
        Slide{"NachUntenFrom480Point5", NachUnten, Property::Top, 480.5f, series(480, 15, 27),
              std::nullopt}),
    [](const auto& info) { return info.param.name; });

// A pitch that is no whole multiple of the step: the horizontal slides still end one pitch
// away, the vertical one stays at its last step short of the target.
TEST_F(MotionStage, NachRechtsEndsExactlyOnePitchFurtherAlsoBetweenSteps) {
    einstellungen.SchrittX = 100;
    NachRechts(first, einstellungen);
    EXPECT_THAT(valuesOf(first, Property::Left), ElementsAreArray({60.f, 105.f, 150.f, 160.f}));
}

TEST_F(MotionStage, NachLinksEndsExactlyOnePitchBackAlsoBetweenSteps) {
    einstellungen.SchrittX = 100;
    NachLinks(second, einstellungen);
    EXPECT_THAT(valuesOf(second, Property::Left),
                ElementsAreArray({1305.f, 1260.f, 1215.f, 1205.f}));
}

TEST_F(MotionStage, NachUntenStaysAtTheLastStepShortOfTheTarget) {
    einstellungen.SchrittY = 40;
    NachUnten(first, einstellungen);
    EXPECT_THAT(valuesOf(first, Property::Top), ElementsAreArray({480.f, 495.f, 510.f}));
}

// The step is three pixels (one for NachUnten) rounded halves to even to whole twips.
struct ScreenCase {
    float twipsX, twipsY;
    float right, left, down; // the second position each slide sets
};

class StepFromTheTwipsPerPixel : public MotionStage,
                                 public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StepFromTheTwipsPerPixel, RoundsTheStepToWholeTwips) {
    const ScreenCase& b = GetParam();
    platform.setTwipsPerPixel(b.twipsX, b.twipsY);
    NachRechts(first, einstellungen);
    NachLinks(second, einstellungen);
    NachUnten(first, einstellungen);
    EXPECT_EQ(valuesOf(first, Property::Left).at(1), b.right);
    EXPECT_EQ(valuesOf(second, Property::Left).at(1), b.left);
    EXPECT_EQ(valuesOf(first, Property::Top).at(1), b.down);
}

INSTANTIATE_TEST_SUITE_P(Screens, StepFromTheTwipsPerPixel,
                         ::testing::Values(ScreenCase{12, 12, 96, 1269, 492},
                                           ScreenCase{7.5f, 7.5f, 82, 1283, 488},
                                           ScreenCase{12.5f, 12.5f, 98, 1267, 492},
                                           ScreenCase{20, 8.5f, 120, 1245, 488}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return zrtest::rowName({"X", zrtest::rowName(info.param.twipsX), "_Y",
                                                     zrtest::rowName(info.param.twipsY)});
                         });

// A screen measure that rounds the step to nothing must not leave the slide hanging.
TEST_F(MotionStage, AStepOfZeroTwipsCreepsOneTwipAtATime) {
    platform.setTwipsPerPixel(0, 0);
    einstellungen.SchrittX = 5;
    einstellungen.SchrittY = 3;
    NachRechts(first, einstellungen);
    NachLinks(second, einstellungen);
    NachUnten(first, einstellungen);
    EXPECT_THAT(valuesOf(first, Property::Left),
                ElementsAreArray({60.f, 61.f, 62.f, 63.f, 64.f, 65.f, 65.f}));
    EXPECT_THAT(valuesOf(second, Property::Left),
                ElementsAreArray({1305.f, 1304.f, 1303.f, 1302.f, 1301.f, 1300.f, 1300.f}));
    EXPECT_THAT(valuesOf(first, Property::Top), ElementsAreArray({480.f, 481.f, 482.f, 483.f}));
}

TEST_F(MotionStage, ALabelFarOffTheScreenSlidesWithoutOverflow) {
    first.setLeft(3e9f);
    written.clear();
    NachRechts(first, einstellungen);
    const auto left = valuesOf(first, Property::Left);
    ASSERT_EQ(left.size(), 29u);
    constexpr double start = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(left.front(), static_cast<float>(start));
    EXPECT_EQ(left.back(), static_cast<float>(start + 1245));
}

TEST_F(MotionStage, TheProgramsEndInAStepEndsTheMotionAtOnce) {
    platform.atYield(3, [this] { platform.endProgram(); });
    EXPECT_THROW(NachRechts(first, einstellungen), ui::ProgramEnded);
    EXPECT_THAT(valuesOf(first, Property::Left), ElementsAreArray({60.f, 105.f, 150.f}));
}

} // namespace
