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
        PlacementCase{"LargerThanTheScreen",
                      {0, 0, 800, 600},
                      {0, 0, 300, 200},
                      1000,
                      700,
                      {0, 0, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
