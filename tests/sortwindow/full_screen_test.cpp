// "&Vollbild" (F11): the sorting window or the graph window alone on a projector's screen, as
// large as it fits, and back at the size and place it had by Esc or F11 again.
#include "graphwindow/frmgrafisch.h"
#include "record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;

constexpr const char* kKeptSize = "Ansicht/Groesse";
// 15.625 is 125/8 and exact in binary, so whole multiples of it can be compared with EXPECT_EQ.
constexpr double kTickMs = 15.625;

std::pair<int, int> shownSize(const ui::ScriptedPlatform& platform, const ui::Form& window) {
    const ui::ScriptedPlatform::PixelSize size = platform.shownSize(window);
    return {size.width, size.height};
}

class FullScreen : public SortingWindow {
protected:
    // Starts on a projector's screen with a size chosen in an earlier run.
    void startOn(int width, int height, const char* chosen, const std::string& cells = "6") {
        // Screen and kept size have to be in place before start(), because the window opens with
        // them.
        platform.setScreenSize(width, height);
        platform.keepFromAnEarlierRun(kKeptSize, chosen);
        start(cells);
    }
    void pressEsc(ui::Form& window) {
        ui::deliverLearnerEvent([&] { window.learnerEscape(); });
    }
    // The pointer is followed only after the click that opens the graph window. The form keeps
    // hold of it, so the reference must not outlive the form.
    frmGrafisch& openGraphWindow() {
        click(form->cmdGrafisch);
        return *form->Grafikfenster;
    }
    std::pair<int, int> shown(const ui::Form& window) const { return shownSize(platform, window); }
};

// The window, the screen and the cells of the row, and the largest whole per cent at which the
// client area and the menu bar fit the whole screen: six cells are 500 x 218 pixels at the
// normal size and a menu bar of 20, twelve 998 wide; the graph window is 708 x 469.
struct FullScreenCase {
    const char* name;
    bool graphWindow;
    int width, height;
    const char* cells;
    // The tighter direction decides, cut to a whole per cent. For six cells on 1024 x 768 the
    // width allows 1024 / 500 = 2.048, so 204, while the height with the menu bar, 768 / 238,
    // would allow 322.
    int percent;
};

class FullScreenSizes : public FullScreen, public ::testing::WithParamInterface<FullScreenCase> {};

TEST_P(FullScreenSizes, TheWindowTakesTheLargestSizeThatFitsTheScreen) {
    const FullScreenCase& given = GetParam();
    startOn(given.width, given.height, "100", given.cells);
    // The base class pointer lets both kinds of window share the checks at the end.
    ui::Form* window = form.get();
    if (given.graphWindow) {
        frmGrafisch& graph = openGraphWindow();
        click(graph.menBalkenVollbild);
        EXPECT_TRUE(graph.menBalkenVollbild.checked());
        window = &graph;
    } else {
        click(form->menAnsichtVollbild);
        EXPECT_TRUE(form->menAnsichtVollbild.checked());
    }
    EXPECT_TRUE(window->fullScreen());
    EXPECT_EQ(window->viewPercent(), given.percent);
    // In full screen the window covers the whole screen, even where the enlarged content leaves
    // room in one direction.
    EXPECT_EQ(shown(*window), std::make_pair(given.width, given.height));
    EXPECT_EQ(platform.viewPercent(), 100) << "the prompt and the manual stay as chosen";
}

INSTANTIATE_TEST_SUITE_P(Projectors, FullScreenSizes,
                         ::testing::Values(
                             // 205 % would be 1025 pixels wide.
                             FullScreenCase{"SortingWindowXga", false, 1024, 768, "6", 204},
                             FullScreenCase{"SortingWindowWxga", false, 1280, 800, "6", 256},
                             FullScreenCase{"SortingWindowXgaTwelveCells", false, 1024, 768, "12",
                                            102},
                             FullScreenCase{"GraphWindowXga", true, 1024, 768, "6", 144},
                             // The height decides: 171 % would be 802 pixels high.
                             FullScreenCase{"GraphWindowWxga", true, 1280, 800, "6", 170}),
                         [](const auto& info) { return info.param.name; });

// Esc and F11 again each bring the window back.
class FullScreenWayBack : public FullScreen, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter picks the way back: true presses Esc, false chooses the same menu entry a
    // second time.
    void leave(ui::Form& window, ui::MenuEntry& vollbild) {
        if (GetParam())
            pressEsc(window);
        else
            click(vollbild);
    }
};

TEST_P(FullScreenWayBack, TheSortingWindowComesBackAtItsSizeAndPlace) {
    startOn(1024, 768, "150");
    form->followMove(1800, 1200); // the learner moved it
    // At 150 % the content is 500 * 1.5 = 750 wide and, with the menu bar, 238 * 1.5 = 357 high;
    // the shown size adds 6 pixels each way.
    ASSERT_EQ(shown(*form), std::make_pair(756, 363));
    pressEsc(*form);
    EXPECT_FALSE(form->fullScreen()) << "Esc outside full screen does nothing";

    click(form->menAnsichtVollbild);
    ASSERT_TRUE(form->fullScreen());
    EXPECT_EQ(form->viewPercent(), 204);
    leave(*form, form->menAnsichtVollbild);

    EXPECT_FALSE(form->fullScreen());
    EXPECT_FALSE(form->menAnsichtVollbild.checked());
    EXPECT_EQ(form->viewPercent(), 150);
    EXPECT_EQ(shown(*form), std::make_pair(756, 363));
    EXPECT_EQ(form->left(), 1800);
    EXPECT_EQ(form->top(), 1200);
    // Entering and leaving full screen must not count as choosing a size, so nothing may be
    // stored.
    EXPECT_THAT(platform.settingWrites(), ::testing::IsEmpty());
}

TEST_P(FullScreenWayBack, TheGraphWindowComesBackAtItsOwnSize) {
    startOn(1024, 768, "200");
    frmGrafisch& graph = openGraphWindow();
    // The chosen 200 % does not fit this larger window: even at 150 % its content would be 708 *
    // 1.5 = 1062 pixels wide on a screen of 1024.
    ASSERT_EQ(shown(graph), std::make_pair(891, 592)) << "125 %, the largest that fits it";
    click(graph.menBalkenVollbild);
    ASSERT_EQ(graph.viewPercent(), 144);
    leave(graph, graph.menBalkenVollbild);

    EXPECT_FALSE(graph.fullScreen());
    EXPECT_FALSE(graph.menBalkenVollbild.checked());
    EXPECT_EQ(shown(graph), std::make_pair(891, 592));
}

INSTANTIATE_TEST_SUITE_P(Keys, FullScreenWayBack, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Esc" : "F11"; });

TEST_F(FullScreen, AnsichtChosenInFullScreenShowsOnTheWayBack) {
    startOn(1024, 768, "150");
    click(form->menAnsichtVollbild);
    // Goes one step up from the chosen 150, not from the 204 on show. The choice is stored at
    // once, but the window itself takes it only on leaving full screen.
    click(form->menAnsichtGroesser);
    EXPECT_EQ(form->viewPercent(), 204) << "full screen stays as large as it fits";
    EXPECT_EQ(platform.viewPercent(), 175) << "the prompt and the manual follow at once";
    EXPECT_EQ(platform.settings().at(kKeptSize), "175");
    pressEsc(*form);
    // 500 * 1.75 + 6 = 881 wide, and 238 * 1.75 = 416.5, rounded up to 417, + 6 = 423 high.
    EXPECT_EQ(shown(*form), std::make_pair(881, 423));

    click(form->menAnsichtVollbild);
    click(form->menAnsichtNormalgroesse);
    pressEsc(*form);
    EXPECT_EQ(shown(*form), std::make_pair(506, 244));
}

TEST_F(FullScreen, ANewRowInFullScreenTakesTheSizeThatFitsIt) {
    startOn(1024, 768, "200");
    click(form->menAnsichtVollbild);
    pressNeueDaten("12");
    EXPECT_TRUE(form->fullScreen());
    EXPECT_EQ(form->viewPercent(), 102);
    pressEsc(*form);
    // The chosen 200 gives way to what fits: at 125 % twelve cells would need about 1247 pixels of
    // the 1024.
    EXPECT_EQ(form->viewPercent(), 100) << "twelve cells fit no larger size";
    pressNeueDaten("6");
    // The choice of 200 was only held back, not replaced: six cells need 500 * 2 + 6 = 1006 pixels
    // and fit again.
    EXPECT_EQ(form->viewPercent(), 200);
}

TEST_F(FullScreen, ASortRunsInFullScreenAndGoesOnExactlyWhenItEnds) {
    startOn(1024, 768, "100");
    // Does the same work on each call, so that a run at normal size and one left halfway through
    // full screen can be compared write by write.
    const auto sortDescending = [this] {
        pressNeueDaten("6");
        click(form->cmdOk);
        setRow(*form, {"60", "50", "40", "30", "20", "10"});
        platform.clearSleeps();
        // Created after the row is set up, so that the entries begin with the sort and not with
        // its preparation.
        Record record(platform);
        const double startTime = platform.now();
        click(form->cmdSort);
        std::vector<std::string> drawn;
        // Leaving full screen writes to the window and its view menu as well. Entries with these
        // prefixes are dropped, as the run at normal size has no counterpart; rfind with position
        // 0 tests for a prefix.
        for (const std::string& entry : record.entries)
            if (entry.rfind("frmZahlenreigen.", 0) != 0 && entry.rfind("menAnsicht", 0) != 0)
                drawn.push_back(entry);
        return std::make_pair(drawn, platform.now() - startTime);
    };
    // Taken before full screen is entered and before the Esc below is registered, so it is the
    // undisturbed reference.
    const auto normal = sortDescending();

    click(form->menAnsichtVollbild);
    const frmZahlenreigen& f = *form;
    // While the marker slides to the right.
    platform.when([&f] { return f.lblVergleich.top() == 870 && f.lblVergleich.left() > 500; },
                  [this] { form->learnerEscape(); });
    const auto inFullScreen = sortDescending();

    // Also proves that the Esc came during the sort, since nothing else here leaves full screen.
    EXPECT_FALSE(form->fullScreen());
    EXPECT_EQ(inFullScreen.first, normal.first);
    // 1845 ticks are 28828.125 ms. The change of size in the middle must neither add a tick nor
    // swallow one.
    EXPECT_EQ(inFullScreen.second, 1845 * kTickMs);
    EXPECT_THAT(captions(), ElementsAre("10", "20", "30", "40", "50", "60"));
}

} // namespace
