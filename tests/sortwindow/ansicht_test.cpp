// The menu "&Ansicht": the windows shown larger for a projector, in fixed steps, as far as the
// screen allows, remembered for the next start; the sort and its beat the same at every size.
#include "graphwindow/frmgrafisch.h"
#include "record.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kKeptCases = "Ansicht/Groesse";
constexpr double kTickMs = 15.625;

class Ansicht : public SortingWindow {
protected:
    // Presses "&Größer" as long as it can be chosen; gives the sizes it went through.
    std::vector<int> enlargeAsFarAsItGoes() {
        std::vector<int> sizes;
        for (int i = 0; i < 10 && form->menAnsichtGroesser.enabled(); ++i) {
            click(form->menAnsichtGroesser);
            sizes.push_back(platform.viewPercent());
        }
        return sizes;
    }

    std::vector<std::string> descending() const { return {"60", "50", "40", "30", "20", "10"}; }

    // Everything a sort of the descending row, on a new row, writes and waits, in order, with
    // what the menu "&Ansicht" does taken out.
    std::vector<std::string> sortDescending() {
        pressNeueDaten("6");
        click(form->cmdOk);
        setRow(*form, descending());
        platform.clearSleeps();
        Record record(platform);
        const double startTime = platform.now();
        click(form->cmdSort);
        sortDuration_ = platform.now() - startTime;
        std::vector<std::string> withoutAnsicht;
        for (const std::string& entry : record.entries)
            if (entry.rfind("menAnsicht", 0) != 0)
                withoutAnsicht.push_back(entry);
        return withoutAnsicht;
    }

    // How long the last sort took on the clock, in milliseconds.
    double sortDuration_ = 0;
};

TEST_F(Ansicht, StepsUpThroughEverySizeAndDownAgain) {
    platform.setScreenSize(3840, 2160);
    start("6");
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());
    EXPECT_TRUE(form->menAnsichtNormalgroesse.enabled());

    EXPECT_THAT(enlargeAsFarAsItGoes(), ElementsAre(125, 150, 175, 200, 250, 300));
    EXPECT_FALSE(form->menAnsichtGroesser.enabled()) << "300 % is the largest size";
    EXPECT_TRUE(form->menAnsichtKleiner.enabled());

    std::vector<int> back;
    while (form->menAnsichtKleiner.enabled() && back.size() < 10) {
        click(form->menAnsichtKleiner);
        back.push_back(platform.viewPercent());
        EXPECT_TRUE(form->menAnsichtGroesser.enabled()) << back.back();
    }
    EXPECT_THAT(back, ElementsAre(250, 200, 175, 150, 125, 100));
    EXPECT_THAT(platform.viewPercents(),
                ElementsAre(125, 150, 175, 200, 250, 300, 250, 200, 175, 150, 125, 100));
}

TEST_F(Ansicht, NormalgroesseGoesBackAtOnce) {
    platform.setScreenSize(3840, 2160);
    start("6");
    enlargeAsFarAsItGoes();
    click(form->menAnsichtKleiner);
    ASSERT_EQ(platform.viewPercent(), 250);

    click(form->menAnsichtNormalgroesse);
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
    EXPECT_FALSE(form->menAnsichtKleiner.enabled());
    EXPECT_EQ(platform.settings().at(kKeptCases), "100");

    // Already at the normal size: nothing to show, nothing to keep.
    const std::size_t written = platform.settingWrites().size();
    click(form->menAnsichtNormalgroesse);
    EXPECT_EQ(platform.settingWrites().size(), written);
    EXPECT_EQ(platform.viewPercents().back(), 100);
}

// The screen's area for windows, the cells of the row, and the largest size "&Größer" reaches:
// the sorting window's own (six cells: 500 x 218 pixels and a menu bar of 20 at the normal
// size); the graph window, larger, takes its own size and does not hold it back.
struct ScreenCase {
    const char* name;
    int width, height;
    const char* cells;
    int largest;
};

class AnsichtOnTheScreen : public Ansicht, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(AnsichtOnTheScreen, GroesserStopsAtTheLastSizeThatFits) {
    const ScreenCase& screen = GetParam();
    platform.setScreenSize(screen.width, screen.height);
    start(screen.cells);
    enlargeAsFarAsItGoes();
    EXPECT_EQ(platform.viewPercent(), screen.largest);
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_EQ(form->menAnsichtKleiner.enabled(), screen.largest > 100);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnsichtOnTheScreen,
    ::testing::Values(ScreenCase{"FullHdSixCells", 1920, 1080, "6", 300},
                      // Twelve cells at 200 % would make the sorting window 2002 pixels wide.
                      ScreenCase{"FullHdTwelveCells", 1920, 1080, "12", 175},
                      ScreenCase{"UltraHdTwelveCells", 3840, 2160, "12", 300},
                      // At 250 % it would be 1256 pixels wide.
                      ScreenCase{"XgaSixCells", 1024, 768, "6", 200},
                      ScreenCase{"WxgaSixCells", 1280, 800, "6", 250},
                      // At 175 % it would be 881 pixels wide.
                      ScreenCase{"SvgaSixCells", 800, 600, "6", 150},
                      // Twelve cells at 125 % would make it 1254 pixels wide.
                      ScreenCase{"XgaTwelveCellsNothingLarger", 1024, 768, "12", 100}),
    [](const auto& info) { return info.param.name; });

// A projector's screen, the size chosen in "&Ansicht" (kept by an earlier run, so that it may
// be larger than "&Größer" would reach), and each window's outer size in pixels: client area,
// menu bar of 20 pixels where there is one, both grown by the size, and a frame of 3 on each
// side. At the normal size the sorting window with six cells is 7500 x 3270 twips (500 x 218
// pixels at 15 twips per pixel), the graph window 10620 x 7035 (708 x 469), the protocol
// window 12900 x 5400 (860 x 360). Each takes the largest size up to the chosen one that fits.
struct Pixels {
    int width, height;
    bool operator==(const Pixels&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Pixels& p) {
        return out << p.width << " x " << p.height;
    }
};

struct WindowSizesCase {
    const char* name;
    int screenWidth, screenHeight;
    const char* chosen;
    int shown; // the sorting window's size, and the prompt's and the manual's
    Pixels sorting, graph, protocol;
    bool groesser;
};

class AnsichtWindowSizes : public Ansicht, public ::testing::WithParamInterface<WindowSizesCase> {
protected:
    Pixels shown(const ui::Form& window) const {
        const ui::ScriptedPlatform::PixelSize size = platform.shownSize(window);
        return {size.width, size.height};
    }
};

TEST_P(AnsichtWindowSizes, EachWindowTakesTheLargestSizeUpToTheChosenOneThatFitsIt) {
    const WindowSizesCase& given = GetParam();
    platform.setScreenSize(given.screenWidth, given.screenHeight);
    platform.keepFromAnEarlierRun(kKeptCases, given.chosen);
    start("6");
    click(form->cmdGrafisch);
    ASSERT_NE(form->Grafikfenster, nullptr);

    EXPECT_EQ(platform.viewPercent(), given.shown);
    EXPECT_EQ(shown(*form), given.sorting);
    EXPECT_EQ(shown(*form->Grafikfenster), given.graph);
    EXPECT_EQ(shown(form->Protokollfenster), given.protocol);
    EXPECT_EQ(form->menAnsichtGroesser.enabled(), given.groesser);
    EXPECT_EQ(form->menAnsichtKleiner.enabled(), given.shown > 100);
}

INSTANTIATE_TEST_SUITE_P(
    Projectors, AnsichtWindowSizes,
    ::testing::Values(
        WindowSizesCase{"Xga100", 1024, 768, "100", 100, {506, 244}, {714, 475}, {866, 366}, true},
        WindowSizesCase{"Xga125", 1024, 768, "125", 125, {631, 304}, {891, 592}, {866, 366}, true},
        WindowSizesCase{"Xga150", 1024, 768, "150", 150, {756, 363}, {891, 592}, {866, 366}, true},
        WindowSizesCase{"Xga175", 1024, 768, "175", 175, {881, 423}, {891, 592}, {866, 366}, true},
        WindowSizesCase{
            "Xga200", 1024, 768, "200", 200, {1006, 482}, {891, 592}, {866, 366}, false},
        WindowSizesCase{
            "Xga250", 1024, 768, "250", 200, {1006, 482}, {891, 592}, {866, 366}, false},
        WindowSizesCase{
            "Xga300", 1024, 768, "300", 200, {1006, 482}, {891, 592}, {866, 366}, false},
        WindowSizesCase{"Wxga100", 1280, 800, "100", 100, {506, 244}, {714, 475}, {866, 366}, true},
        WindowSizesCase{
            "Wxga125", 1280, 800, "125", 125, {631, 304}, {891, 592}, {1081, 456}, true},
        WindowSizesCase{
            "Wxga150", 1280, 800, "150", 150, {756, 363}, {1068, 710}, {1081, 456}, true},
        WindowSizesCase{
            "Wxga175", 1280, 800, "175", 175, {881, 423}, {1068, 710}, {1081, 456}, true},
        WindowSizesCase{
            "Wxga200", 1280, 800, "200", 200, {1006, 482}, {1068, 710}, {1081, 456}, true},
        WindowSizesCase{
            "Wxga250", 1280, 800, "250", 250, {1256, 601}, {1068, 710}, {1081, 456}, false},
        WindowSizesCase{
            "Wxga300", 1280, 800, "300", 250, {1256, 601}, {1068, 710}, {1081, 456}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Ansicht, TheGraphWindowFollowsEachStepOnItsOwnAfterItIsOpen) {
    platform.setScreenSize(1280, 800);
    start("6");
    click(form->cmdGrafisch);
    ASSERT_NE(form->Grafikfenster, nullptr);
    click(form->Grafikfenster->cmdOk);
    std::vector<int> graph;
    for (int i = 0; i < 5; ++i) {
        click(form->menAnsichtGroesser);
        graph.push_back(form->Grafikfenster->viewPercent());
    }
    EXPECT_EQ(platform.viewPercent(), 250);
    EXPECT_THAT(graph, ElementsAre(125, 150, 150, 150, 150));
    click(form->menAnsichtNormalgroesse);
    EXPECT_EQ(form->Grafikfenster->viewPercent(), 100);
    EXPECT_EQ(form->Protokollfenster.viewPercent(), 100);
}

TEST_F(Ansicht, ALongRowShowsAtTheLargestSizeThatFitsAndTheChosenOneComesBack) {
    platform.setScreenSize(1920, 1080);
    start("6");
    for (int i = 0; i < 4; ++i)
        click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    const std::size_t written = platform.settingWrites().size();

    pressNeueDaten("12");
    EXPECT_EQ(platform.viewPercent(), 175) << "twelve cells at 200 % are 2002 pixels wide";
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_TRUE(form->menAnsichtKleiner.enabled());
    EXPECT_EQ(platform.settings().at(kKeptCases), "200") << "the chosen size is kept";
    EXPECT_EQ(platform.settingWrites().size(), written);

    pressNeueDaten("6");
    EXPECT_EQ(platform.viewPercent(), 200);
}

TEST_F(Ansicht, TheRowDecidesWhetherTheNextSizeFits) {
    platform.setScreenSize(1920, 1080);
    start("6");
    for (int i = 0; i < 3; ++i)
        click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 175);
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());

    pressNeueDaten("12");
    EXPECT_EQ(platform.viewPercent(), 175);
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());

    pressNeueDaten("6");
    EXPECT_TRUE(form->menAnsichtGroesser.enabled());
}

// The window moved to a smaller screen after "&Größer" was enabled: the next size, which no
// longer fits, is neither shown nor chosen, so that the larger screen again brings back the
// size the learner chose, not one never seen.
TEST_F(Ansicht, GroesserBeyondASmallerScreenChoosesNothing) {
    platform.setScreenSize(1920, 1080);
    start("6");
    for (int i = 0; i < 4; ++i)
        click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    ASSERT_TRUE(form->menAnsichtGroesser.enabled());
    const std::size_t written = platform.settingWrites().size();

    platform.setScreenSize(1024, 768);
    click(form->menAnsichtGroesser);
    EXPECT_EQ(platform.viewPercent(), 200) << "at 250 % it would be 1256 pixels wide";
    EXPECT_FALSE(form->menAnsichtGroesser.enabled());
    EXPECT_EQ(platform.settings().at(kKeptCases), "200");
    EXPECT_EQ(platform.settingWrites().size(), written);

    platform.setScreenSize(1920, 1080);
    pressNeueDaten("6");
    EXPECT_EQ(platform.viewPercent(), 200);
}

TEST_F(Ansicht, EachChangeIsKeptForTheNextStart) {
    platform.setScreenSize(3840, 2160);
    start("6");
    EXPECT_THAT(platform.settingWrites(), IsEmpty()) << "the start writes nothing";
    click(form->menAnsichtGroesser);
    click(form->menAnsichtGroesser);
    click(form->menAnsichtKleiner);
    EXPECT_THAT(platform.settingWrites(),
                ElementsAre(std::pair<std::string, std::string>{kKeptCases, "125"},
                            std::pair<std::string, std::string>{kKeptCases, "150"},
                            std::pair<std::string, std::string>{kKeptCases, "125"}));
}

// What the earlier run kept, the screen, and the size the windows come up at.
struct KeptCase {
    const char* name;
    const char* value;
    int width, height;
    int size;
};

class AnsichtAtTheStart : public Ansicht, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(AnsichtAtTheStart, ComesAtTheKeptSizeBeforeTheWindowShows) {
    const KeptCase& given = GetParam();
    platform.setScreenSize(given.width, given.height);
    platform.keepFromAnEarlierRun(kKeptCases, given.value);
    form = std::make_unique<frmZahlenreigen>();
    int atTheFirstShowing = 0;
    const frmZahlenreigen& window = *form;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == &window && property == ui::Property::Visible && window.visible() &&
            atTheFirstShowing == 0)
            atTheFirstShowing = platform.viewPercent();
    });
    platform.answerInputBox("6");
    ui::deliverLearnerEvent([&] { form->show(); });
    platform.onWrite(nullptr);

    EXPECT_EQ(atTheFirstShowing, given.size);
    EXPECT_EQ(platform.viewPercent(), given.size);
    EXPECT_EQ(form->menAnsichtKleiner.enabled(), given.size > 100);
    EXPECT_THAT(platform.settingWrites(), IsEmpty());
    EXPECT_EQ(platform.settings().at(kKeptCases), given.value) << "kept as it was";
}

INSTANTIATE_TEST_SUITE_P(Kept, AnsichtAtTheStart,
                         ::testing::Values(KeptCase{"OneOfTheSizes", "150", 1920, 1080, 150},
                                           KeptCase{"TheLargest", "300", 3840, 2160, 300},
                                           // From a larger screen: as large as this one allows.
                                           KeptCase{"TooLargeForThisScreen", "300", 1280, 800, 250},
                                           KeptCase{"NoSizeOfTheMenu", "130", 1920, 1080, 100},
                                           KeptCase{"NoNumber", "gross", 1920, 1080, 100},
                                           KeptCase{"ANumberAndMore", "150%", 1920, 1080, 100},
                                           KeptCase{"Nothing", "", 1920, 1080, 100}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Ansicht, TheFirstStartIsAtTheNormalSize) {
    start("6");
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_THAT(platform.viewPercents(), IsEmpty());
    EXPECT_THAT(platform.settingWrites(), IsEmpty());
}

TEST_F(Ansicht, TheSortWritesAndWaitsTheSameAtTwoHundredPercent) {
    start("6");
    const std::vector<std::string> normal = sortDescending();

    for (int i = 0; i < 4; ++i)
        click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    const std::vector<std::string> large = sortDescending();

    EXPECT_EQ(large, normal);
    // 1845 ticks, 28.83 s, as at the normal size; a slide of the marker by one cell takes its
    // 28 ticks.
    EXPECT_EQ(std::count(large.begin(), large.end(), "sleep 1"), 1740);
    EXPECT_EQ(sortDuration_, 1845 * kTickMs);
    EXPECT_THAT(Record::joined(large),
                ::testing::Contains("lblVergleich.Left 30..1275 (28 steps)"));
}

TEST_F(Ansicht, AChangeOfSizeWhileTheSortRunsKeepsTheSortExact) {
    start("6");
    const std::vector<std::string> withoutChanges = sortDescending();
    const std::vector<float> places = cellLefts();

    const frmZahlenreigen& f = *form;
    // While the marker slides down, and while it slides to the right.
    platform.when(
        [&f] {
            return f.lblVergleich.visible() && f.lblVergleich.top() > 600 &&
                   f.lblVergleich.top() < 700;
        },
        [this] { form->menAnsichtGroesser.learnerClick(); });
    platform.when(
        [&f] {
            return f.lblVergleich.top() == 870 && f.lblVergleich.left() > 500 &&
                   f.lblVergleich.left() < 1000;
        },
        [this] {
            form->menAnsichtGroesser.learnerClick();
            form->menAnsichtKleiner.learnerClick();
        });
    const std::vector<std::string> withChanges = sortDescending();

    EXPECT_THAT(platform.viewPercents(), ElementsAre(125, 150, 125));
    EXPECT_EQ(withChanges, withoutChanges);
    EXPECT_EQ(sortDuration_, 1845 * kTickMs);
    EXPECT_THAT(captions(), ElementsAre("10", "20", "30", "40", "50", "60"));
    EXPECT_EQ(cellLefts(), places);
}

} // namespace
