// The window as it opens: its look, the places of the bars, and the colour rule.
#include "graph_window.h"
#include "module/fixed_random.h"
#include "ui/uitest.h"

#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace {

TEST_F(GraphWindow, OpensAsADialogWithoutControlBoxAndSixButtonsBelowThePicture) {
    frmGrafisch& g = graph();
    EXPECT_EQ(g.caption(), "Bubblesort grafisch");
    EXPECT_FLOAT_EQ(g.clientWidth(), 10620);
    // A line more than the classic 6735 twips: the counts below the buttons.
    EXPECT_FLOAT_EQ(g.clientHeight(), 7035);
    EXPECT_FALSE(g.controlBox());
    EXPECT_FALSE(g.minButton());
    EXPECT_FALSE(g.maxButton());
    EXPECT_FALSE(g.leftSetByCode());
    EXPECT_FALSE(g.topSetByCode());
    EXPECT_TRUE(g.menuBar().empty());
    EXPECT_EQ(g.picAnzeige.backColor(), 0x00C0FFC0u);
    EXPECT_FLOAT_EQ(g.picAnzeige.width(), 10575);
    EXPECT_FLOAT_EQ(g.picAnzeige.height(), 6195);

    std::vector<std::string> row;
    // buttons() gives the row from left to right. ElementsAre compares in that order, so two
    // buttons that changed places would fail even with the right sizes.
    for (const ui::CommandButton* button : buttons())
        row.push_back(button->caption() + " " + std::to_string(int(button->left())) + "," +
                      std::to_string(int(button->top())) + " " +
                      std::to_string(int(button->width())) + "x" +
                      std::to_string(int(button->height())));
    EXPECT_THAT(row,
                ::testing::ElementsAre(
                    "&Neue Werte 60,6300 1155x375", "&Alte Werte 1260,6300 1155x375",
                    "Original &Bubblesort 3660,6300 1575x375", "Alternative &1 5280,6300 1575x375",
                    "Alternative &2 6900,6300 1575x375", "&Ok 9420,6300 1155x375"));
    // The counts line below them, over the whole width, empty before the first run.
    const ui::Label& counts = g.lblZaehler;
    // The buttons end at 6300 + 375 = 6675, so the label starts 60 twips below them. It ends at
    // 6735 + 255 = 6990, inside the client height of 7035, and its right edge, 60 + 10515 = 10575,
    // matches the width of the picture.
    EXPECT_FLOAT_EQ(counts.left(), 60);
    EXPECT_FLOAT_EQ(counts.top(), 6735);
    EXPECT_FLOAT_EQ(counts.width(), 10515);
    EXPECT_FLOAT_EQ(counts.height(), 255);
    EXPECT_EQ(counts.caption(), "");
    EXPECT_TRUE(counts.visible());
}

TEST_F(GraphWindow, TheTabKeyWalksTheButtonsInTheOrderOfTheTable) {
    frmGrafisch& g = graph();
    // Starting on the last stop makes the six expected names one full round that ends where it
    // began.
    ui::deliverLearnerEvent([&] { g.learnerFocus(g.cmdOk); });
    // "&Alte Werte" cannot be reached before the first sort.
    EXPECT_THAT(uitest::tabs(g, 6), ::testing::ElementsAre("picAnzeige", "cmdNeu", "cmdSort",
                                                           "cmdAlt2", "cmdAlt1", "cmdOk"));
}

TEST_F(GraphWindow, HundredBarsStandSevenPixelsApart) {
    EXPECT_EQ(graph().linEL.count(), 100);
    EXPECT_FLOAT_EQ(graph().linEL(1).x1(), 60);
    EXPECT_FLOAT_EQ(graph().linEL(2).x1(), 165);
    EXPECT_FLOAT_EQ(graph().linEL(100).x1(), 10455);
    // Places count from 1 in both linEL and Wert. The values are random here, so only their range
    // can be tested; checkBars() then compares the lines with them.
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(graph().linEL(i).borderWidth(), 5) << i;
        EXPECT_GE(graph().Wert[i], 500) << i;
        EXPECT_LE(graph().Wert[i], 5999) << i;
    }
    checkBars();
}

struct ScreenCase {
    const char* name;
    float twipsX, twipsY;
};

class GraphWindowOnAnotherScreen : public ::testing::TestWithParam<ScreenCase> {};

// The gap lies along x: only the x factor counts, whatever the y factor is.
TEST_P(GraphWindowOnAnotherScreen, TheGapFollowsThePixelsOfTheScreen) {
    // Locals are destroyed in reverse order, so the platform outlives both windows.
    ui::ScriptedPlatform platform;
    platform.setTwipsPerPixel(GetParam().twipsX, GetParam().twipsY);
    ui::Form sortingWindow("frmZahlenreigen");
    frmGrafisch graph(sortingWindow);
    graph.show();
    // At 18 twips to a pixel the gap is 126 and bar 100 stands at 60 + 126 * 99 = 12534; at 15 it
    // is the usual 105.
    const float gap = 7 * GetParam().twipsX;
    EXPECT_FLOAT_EQ(graph.linEL(2).x1(), 60 + gap);
    EXPECT_FLOAT_EQ(graph.linEL(100).x1(), 60 + gap * 99);
    EXPECT_FLOAT_EQ(graph.linEL(100).x2(), graph.linEL(100).x1());
}

// GoogleTest builds the test names from these strings, so they must be unique and hold no spaces.
// Square12 and TallerPixels expect the same places although their y factors differ.
INSTANTIATE_TEST_SUITE_P(
    PixelSizes, GraphWindowOnAnotherScreen,
    ::testing::Values(ScreenCase{"Square12", 12, 12}, ScreenCase{"TallerPixels", 12, 18},
                      ScreenCase{"WiderPixels", 18, 12}, ScreenCase{"Coarse15By20", 15, 20}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

// The values reach both ends of their range, 500 and 5999, and never 6000.
struct EdgeDraw {
    const char* name;
    // The test hands this to platform.r before show(); it stands for every draw of the set, so all
    // hundred bars get the same value.
    double r;
    std::int32_t value;
    float top;
    // This is value * 255 / 6000, rounded: 500 gives 21.25, so 0x15, and 5999 gives 254.96, so
    // 0xFF.
    std::uint32_t colour;
};

class DrawAtTheEnds : public ::testing::TestWithParam<EdgeDraw> {
protected:
    void checkEveryBar(const char* when) const {
        // The trace adds the name of the set to each failure; the same loop runs once after
        // opening and once after "&Neue Werte".
        SCOPED_TRACE(when);
        for (int i = 1; i <= frmGrafisch::kBalken; ++i) {
            ASSERT_EQ(graph.Wert[i], GetParam().value) << "bar " << i;
            EXPECT_FLOAT_EQ(graph.linEL(i).y2(), GetParam().top) << "bar " << i;
            EXPECT_EQ(graph.linEL(i).borderColor(), GetParam().colour) << "bar " << i;
        }
    }

    // The order of these three members matters: graph is built from sortingWindow, and the
    // platform comes before both.
    FixedRandom platform;
    ui::Form sortingWindow{"frmZahlenreigen"};
    frmGrafisch graph{sortingWindow};
};

TEST_P(DrawAtTheEnds, TheFirstSetAndNeueWerteDrawFromTheEndsOfTheRange) {
    platform.r = GetParam().r;
    ui::deliverLearnerEvent([&] { graph.show(); });
    checkEveryBar("the first set");
    // Opening has already used draws, so the counter starts again before the click.
    platform.draws = 0;
    ui::deliverLearnerEvent([&] { graph.cmdNeu.learnerClick(); });
    EXPECT_EQ(platform.draws, 100);
    checkEveryBar("\"&Neue Werte\"");
}

// nextafter gives the largest double below 1.0, the highest fraction that a draw from 0 up to but
// not including 1 can take.
INSTANTIATE_TEST_SUITE_P(
    Fractions, DrawAtTheEnds,
    ::testing::Values(EdgeDraw{"Zero", 0.0, 500, 5560, 0x15},
                      EdgeDraw{"JustBelowOne", std::nextafter(1.0, 0.0), 5999, 61, 0xFF}),
    [](const ::testing::TestParamInfo<EdgeDraw>& info) { return info.param.name; });

TEST_F(GraphWindow, TheFirstSetIsSavedAsItIsMadeAndUsesTheWholeRange) {
    // "&Alte Werte" therefore has a set to go back to from the start, the same one that is on
    // display.
    EXPECT_EQ(savedValues(), shownValues());
    EXPECT_EQ(newSeeds(), 1);
    EXPECT_FALSE(graph().ErsterStart);
    // Random values spread over the range, not one value a hundred times.
    const BarValues first = shownValues();
    const std::set<std::int32_t> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 90u);
}

struct BarCase {
    const char* name;
    std::int32_t value;
    float top;
    std::uint32_t colour;
};

// The test needs both an open window and a parameter; GraphWindow brings the test base class,
// WithParamInterface only GetParam().
class BarColour : public GraphWindow, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarColour, IsAsTallAsItsValueAndAsRedAsTheRuleSays) {
    BarValues values = ascending();
    // Only bar 42 changes, index 41 counted from 0; the other bars keep their ascending values.
    values[41] = GetParam().value;
    display(values);
    const ui::Line& bar = graph().linEL(42);
    // y grows downwards: the foot of the bar stays at 6060 and the top is 6060 less the value, so
    // 505 ends at 5555.
    EXPECT_FLOAT_EQ(bar.y1(), 6060);
    EXPECT_FLOAT_EQ(bar.y2(), GetParam().top);
    EXPECT_EQ(bar.borderColor(), GetParam().colour);
}

// Exact halves go to the even neighbour: 25.5 for 600 becomes 26, 42.5 for 1000 becomes 42 and
// 59.5 for 1400 becomes 60. Full red begins at 5989, since 5988 gives 254.49 and 5989 gives
// 254.53.
INSTANTIATE_TEST_SUITE_P(
    Values, BarColour,
    ::testing::Values(BarCase{"Smallest", 500, 5560, 0x15}, BarCase{"Largest", 5999, 61, 0xFF},
                      BarCase{"LastWith21", 505, 5555, 21}, BarCase{"FirstWith22", 506, 5554, 22},
                      BarCase{"HalfDownToEven", 600, 5460, 26},
                      BarCase{"HalfUpToEven", 1000, 5060, 42},
                      BarCase{"HalfAt1400", 1400, 4660, 60},
                      BarCase{"LastBelowFull", 5988, 72, 254}, BarCase{"FirstFull", 5989, 71, 255}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return info.param.name; });

TEST_F(GraphWindow, TauschLinienExchangesHeightsAndColoursAndWaitsTenMilliseconds) {
    BarValues values = ascending();
    values[0] = 500;
    values[99] = 5999;
    display(values);
    // Showing the set may have left waits on record; cleared here, the list must hold just the one
    // wait of the exchange.
    platform.clearSleeps();
    const long yields = platform.yields();
    // The two ends of the range change places, so both height and colour differ clearly before and
    // after.
    ui::deliverLearnerEvent([&] { graph().TauschLinien(1, 100); });
    EXPECT_EQ(graph().Wert[1], 5999);
    EXPECT_EQ(graph().Wert[100], 500);
    EXPECT_FLOAT_EQ(graph().linEL(1).y2(), 61);
    EXPECT_EQ(graph().linEL(1).borderColor(), 0xFFu);
    EXPECT_FLOAT_EQ(graph().linEL(100).y2(), 5560);
    EXPECT_EQ(graph().linEL(100).borderColor(), 0x15u);
    EXPECT_FLOAT_EQ(graph().linEL(100).x1(), 10455) << "the bars keep their places";
    EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>{10});
    EXPECT_EQ(platform.yields() - yields, 2) << "the wait's yield and one more";
}

TEST_F(GraphWindow, TauschLinienLeavesEverythingAsItIsForAPlaceThatIsNoBar) {
    display(ascending());
    for (auto [a, b] : {std::pair{0, 1}, {100, 101}, {-5, 3}}) {
        // The init captures a = a and b = b make ordinary copies, because a C++17 lambda cannot
        // capture structured bindings by name.
        ui::deliverLearnerEvent([&, a = a, b = b] { graph().TauschLinien(a, b); });
        EXPECT_EQ(shownValues(), ascending());
    }
    // The values alone would not show a line that was moved or recoloured, so the bars are
    // compared with them as well.
    checkBars();
}

} // namespace
