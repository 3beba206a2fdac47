// Every window of the program stands whole on the screen at every size "&Ansicht" can choose,
// from a small screen to a large projector's: each window takes the largest size up to the
// chosen one at which it fits, below the normal size where even that is too large for it.
#include "graphwindow/frmgrafisch.h"
#include "protocolwindow/frmprotokoll.h"
#include "sorting_window.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

constexpr const char* kKeptSize = "Ansicht/Groesse";

struct Screen {
    const char* name;
    int width, height;
};

class WindowsOnTheScreen : public SortingWindow {
protected:
    // The program started at the size `chosen` (kept by an earlier run) with a row of
    // `cells`, the protocol open, then the graph window.
    void openAll(const Screen& screen, const char* cells, int chosen) {
        platform.setScreenSize(screen.width, screen.height);
        platform.keepFromAnEarlierRun(kKeptSize, std::to_string(chosen));
        start(cells);
        click(form->menDatenProtokoll);
        click(form->cmdGrafisch);
        ASSERT_NE(form->Grafikfenster, nullptr);
    }
    void expectWhole(const ui::Form& window, const Screen& screen) {
        const ui::ScriptedPlatform::PixelSize size = platform.shownSize(window);
        EXPECT_LE(size.width, screen.width) << window.name() << " at " << window.viewPercent();
        EXPECT_LE(size.height, screen.height) << window.name() << " at " << window.viewPercent();
    }
};

class EverySize : public WindowsOnTheScreen,
                  public ::testing::WithParamInterface<std::tuple<Screen, const char*, int>> {};

TEST_P(EverySize, ShowsEveryWindowWhole) {
    const auto& [screen, cells, chosen] = GetParam();
    openAll(screen, cells, chosen);
    expectWhole(*form, screen);
    expectWhole(*form->Grafikfenster, screen);
    expectWhole(form->Protokollfenster, screen);
}

INSTANTIATE_TEST_SUITE_P(
    ScreensRowsAndSizes, EverySize,
    ::testing::Combine(::testing::Values(Screen{"Vga", 640, 480}, Screen{"Svga", 800, 600},
                                         Screen{"Xga", 1024, 768}, Screen{"Qhd", 2560, 1440}),
                       ::testing::Values("6", "12"),
                       ::testing::Values(100, 125, 150, 175, 200, 250, 300)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param) + "Cells" +
               std::to_string(std::get<2>(info.param));
    });

// The size each window comes at, in per cent. At the normal size the sorting window with six
// cells is 500 x 218 pixels and a menu bar of 20, with twelve 998 x 218; the graph window
// 708 x 469, the protocol 860 x 360 and no less than 283 x 128; each has a border of 3.
struct SizesCase {
    const char* name;
    Screen screen;
    const char* cells;
    int chosen;
    int sorting, graph, protocol;
};

class SizeOfEachWindow : public WindowsOnTheScreen,
                         public ::testing::WithParamInterface<SizesCase> {};

TEST_P(SizeOfEachWindow, IsTheLargestUpToTheChosenOneThatFits) {
    const SizesCase& c = GetParam();
    openAll(c.screen, c.cells, c.chosen);
    EXPECT_EQ(form->viewPercent(), c.sorting);
    EXPECT_EQ(form->Grafikfenster->viewPercent(), c.graph);
    EXPECT_EQ(form->Protokollfenster.viewPercent(), c.protocol);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SizeOfEachWindow,
    ::testing::Values(
        // 643 pixels wide at 90 %; the protocol's table gives up width instead.
        SizesCase{"VgaSixCells", {"Vga", 640, 480}, "6", 100, 100, 75, 100},
        // Twelve cells are 904 pixels wide at 90 %, 755 at 75 %, 605 at 60 %.
        SizesCase{"VgaTwelveCells", {"Vga", 640, 480}, "12", 100, 60, 75, 100},
        SizesCase{"SvgaTwelveCells", {"Svga", 800, 600}, "12", 100, 75, 100, 100},
        // The protocol is 2586 pixels wide at 300 %.
        SizesCase{"QhdSixCells", {"Qhd", 2560, 1440}, "6", 300, 300, 300, 250},
        SizesCase{"QhdTwelveCells", {"Qhd", 2560, 1440}, "12", 300, 250, 300, 250},
        // Too small even for the smallest: the smallest, and the protocol as small as it goes.
        SizesCase{"TooSmallForAnything", {"Tiny", 320, 240}, "12", 100, 50, 50, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// On a small screen the sizes below the normal one are shown, never chosen: "&Kleiner" stays
// at the normal size, and a shorter row brings the normal size back.
TEST_F(WindowsOnTheScreen, ALongRowOnASmallScreenComesSmallerAndAShortOneAtTheNormalSize) {
    platform.setScreenSize(640, 480);
    start("12");
    EXPECT_EQ(platform.viewPercent(), 60);
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());

    click(form->menAnsichtNormalgroesse);
    EXPECT_EQ(platform.viewPercent(), 60);
    pressNeueDaten("6");
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());
    EXPECT_TRUE(form->menAnsichtGroesser.enabled()) << "six cells are 631 pixels wide at 125 %";
}

} // namespace
