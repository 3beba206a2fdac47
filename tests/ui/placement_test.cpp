// A window that belongs beside another: right of it, below, left, above, slid along that side
// to stay on the screen; where no side has room, where it covers the least; never larger than
// the screen. The sorting window's frame at 100 % is 792 x 272 pixels, at 125 % 989 x 338, at
// 200 % 1578 x 490; the protocol's is 866 x 366 at 100 %, 1081 x 456 at 125 % and 1726 x 726
// at 200 %.
#include "ui/placement.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace ui {
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
} // namespace ui

namespace {

constexpr int kGap = 8;

struct PlacementCase {
    const char* name;
    ui::ScreenRect screen, neighbour;
    int width, height;
    ui::ScreenRect expected;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, StandsBesideWhereThereIsRoomElseCoversTheLeast) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(ui::placeBeside(c.screen, c.neighbour, c.width, c.height, kGap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        PlacementCase{"Right1920At100",
                      {0, 0, 1920, 1080},
                      {10, 10, 792, 272},
                      866,
                      366,
                      {810, 10, 866, 366}},
        PlacementCase{
            "Below1280At100", {0, 0, 1280, 800}, {10, 10, 792, 272}, 866, 366, {10, 290, 866, 366}},
        // A panel takes the top 27 pixels of the screen.
        PlacementCase{"Below1024At100UnderAPanel",
                      {0, 27, 1024, 741},
                      {10, 37, 792, 272},
                      866,
                      366,
                      {10, 317, 866, 366}},
        // Wider than the screen: as wide as the screen, over as little of the window as it can.
        PlacementCase{"Covering1024At125",
                      {0, 0, 1024, 768},
                      {10, 10, 989, 338},
                      1081,
                      456,
                      {0, 312, 1024, 456}},
        PlacementCase{"Covering1280At125",
                      {0, 0, 1280, 800},
                      {10, 10, 989, 338},
                      1081,
                      456,
                      {199, 344, 1081, 456}},
        PlacementCase{"Covering1920At200",
                      {0, 0, 1920, 1080},
                      {10, 10, 1578, 490},
                      1726,
                      726,
                      {194, 354, 1726, 726}},
        // Right of a window low on the screen: slid up to stay on it.
        PlacementCase{
            "RightSlidUp", {0, 0, 1920, 1080}, {10, 900, 792, 170}, 866, 366, {810, 714, 866, 366}},
        PlacementCase{"BelowSlidLeft",
                      {0, 0, 1920, 1080},
                      {1100, 10, 792, 272},
                      866,
                      366,
                      {1054, 290, 866, 366}},
        PlacementCase{
            "Left", {0, 0, 1280, 800}, {500, 100, 700, 650}, 400, 300, {92, 100, 400, 300}},
        PlacementCase{
            "Above", {0, 0, 1280, 800}, {100, 450, 1100, 340}, 400, 300, {100, 142, 400, 300}},
        // At the screen's left edge, below: right of it 4 pixels short.
        PlacementCase{"BelowFromTheLeftEdge",
                      {0, 0, 1280, 800},
                      {0, 10, 792, 272},
                      484,
                      366,
                      {0, 290, 484, 366}},
        // Above, 4 pixels short of its gap: pushed onto the screen in line with the window, not
        // into a corner that covers it as little.
        PlacementCase{"AboveShortOfTheGap",
                      {0, 0, 1024, 768},
                      {10, 370, 792, 272},
                      866,
                      366,
                      {10, 0, 866, 366}},
        PlacementCase{"LargerThanTheScreen",
                      {0, 0, 800, 600},
                      {0, 0, 300, 200},
                      1000,
                      700,
                      {0, 0, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A window that may shrink: the protocol, 860 x 360 pixels at 100 % without a frame, at least
// 283 x 136 (4245 x 2040 twips), beside a sorting window of six cells that stands one pixel
// from the screen's left edge, centred top to bottom: 500 x 233 at 100 %, 625 x 291 at 125 %,
// 1000 x 465 at 200 %.
struct ShrinkingCase {
    const char* name;
    ui::ScreenRect screen, neighbour;
    int width, height, leastWidth, leastHeight;
    ui::ScreenRect expected;
};

class ShrinkingPlacement : public ::testing::TestWithParam<ShrinkingCase> {};

TEST_P(ShrinkingPlacement, ShrinksIntoTheSideWithTheMostRoomBeforeItCovers) {
    const ShrinkingCase& c = GetParam();
    EXPECT_EQ(
        ui::fitBeside(c.screen, c.neighbour, c.width, c.height, c.leastWidth, c.leastHeight, kGap),
        c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShrinkingPlacement,
    ::testing::Values(
        // 144 pixels below, 143 above: below, shorter, instead of over the panel at 164,408.
        ShrinkingCase{"Below1024At200",
                      {0, 0, 1024, 768},
                      {1, 151, 1000, 465},
                      860,
                      360,
                      283,
                      136,
                      {1, 624, 860, 144}},
        // 771 x 360 on the right holds more than 860 x 276 below: narrower.
        ShrinkingCase{"Right1280At100",
                      {0, 0, 1280, 800},
                      {1, 283, 500, 233},
                      860,
                      360,
                      283,
                      136,
                      {509, 283, 771, 360}},
        ShrinkingCase{"Right1280At125",
                      {0, 0, 1280, 800},
                      {1, 254, 625, 291},
                      1075,
                      450,
                      354,
                      170,
                      {634, 254, 646, 450}},
        // At 200 % the least is 566 x 272: 271 on the right, 160 below, 159 above. It covers,
        // as large as the screen lets it, where it covers the least.
        ShrinkingCase{"Covering1280At200",
                      {0, 0, 1280, 800},
                      {1, 167, 1000, 465},
                      1720,
                      720,
                      566,
                      272,
                      {0, 80, 1280, 720}},
        // Low on the screen: above, where 292 pixels are left.
        ShrinkingCase{"Above1024At200",
                      {0, 0, 1024, 768},
                      {1, 300, 1000, 400},
                      860,
                      360,
                      283,
                      136,
                      {1, 0, 860, 292}},
        // 344 x 360 on the right holds as much as 860 x 144 below: right, the side tried first.
        ShrinkingCase{"RightAsMuchAsBelow1024",
                      {0, 0, 1024, 768},
                      {1, 151, 671, 465},
                      860,
                      360,
                      283,
                      136,
                      {680, 151, 344, 360}},
        // Where the full size has room it is not shrunk.
        ShrinkingCase{"FullSizeBelow1024At100",
                      {0, 0, 1024, 768},
                      {1, 10, 500, 233},
                      860,
                      360,
                      283,
                      136,
                      {1, 251, 860, 360}}),
    [](const auto& info) { return std::string(info.param.name); });
