/*
 * Runs single bubble sort passes on a window of six cells and checks what the learner sees, in
 * which order, and how long the pass asks to wait. A test fills the row with setRow, usually
 * starts a Record or clears the noted sleeps, and then calls Durchlauf(k, exchanged), which
 * compares the neighbours 1 to k and marks the cells after k as sorted. Filling the row first
 * keeps those changes out of what is compared. Two tests fix one whole step entry by entry; the
 * parameterised ones vary speed, keys and k. TauschKorrektur, which puts two cells back after a
 * turn, is also called alone.
 */
#include "module/modzahlenreigen.h"
#include "record.h"
#include "rownames.h"
#include "sortwindow/farben.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAreArray;

namespace {

// The parentheses matter: they choose the constructor taking a count and a value, in that order,
// the reverse of this function's parameters. With braces the two numbers would become a list of
// two elements, so repeated(1, 27) would give 27 and 1 instead of 27 ones.
std::vector<std::uint32_t> repeated(std::uint32_t ms, int times) {
    return std::vector<std::uint32_t>(static_cast<std::size_t>(times), ms);
}

// Taking a list of vectors lets a caller mix braces with calls: {2 * e, 2 * e} becomes a vector of
// two waits and stands beside repeated(1, 28), and the parts are appended in the order written.
std::vector<std::uint32_t> joined(std::initializer_list<std::vector<std::uint32_t>> parts) {
    std::vector<std::uint32_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// Six cells stand 1245 twips apart, the first at Left 30, the second at 1275 and the sixth at
// 6255. The positions expected below rest on this layout, so another number of cells in SetUp
// would upset them.
class Pass : public SortingWindow {
protected:
    void SetUp() override { start("6"); }
};

// Fixes the whole step for a pair already in order. The marker goes down 390 twips, right by one
// cell pitch (30 to 1275), and slides back because the left text stays where it is. Only then do
// the colours and the verdict appear, followed by the long wait of 120 ms for reading it.
TEST_F(Pass, AComparisonInOrderStepByStep) {
    setRow(*form, {"12345", "54321", "33333", "44444", "55555", "66666"});
    Record record(platform);
    bool exchanged = false;
    form->Durchlauf(1, exchanged);

    // The match is exact in content and order, so an added repaint, wait or yield in the pass
    // fails here. Runs of small moves are folded into one entry with its number of steps, which is
    // why the 1 ms waits between them don't appear.
    EXPECT_THAT(
        record.motionsJoined(),
        ElementsAreArray<std::string>({
            "lblInfo.Caption=Vergleiche 12345 mit 54321",
            "lblVergleich.Left=30",
            "lblVergleich.Top=480",
            "lblVergleich.ZOrder=1",
            "lblVergleich.Caption=12345 ?",
            "lblVergleich.Visible=1",
            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen",
            "lblZaehler.Caption=1 Vergleich,\r\n0 Vertauschungen",
            "sleep 8",
            "lblVergleich.Top 480..870 (27 steps)",
            "sleep 8",
            "lblVergleich.Left 30..1275 (28 steps)",
            "sleep 8",
            "yield",
            "sleep 8",
            "lblVergleich.Left 1275..30 (28 steps)",
            "lblVergleich.Caption=12345 !",
            "lblEl(1).BackColor=FFFFFF",
            "lblEl(2).BackColor=FFC0C0",
            "sleep 8",
            "yield",
            "lblInfo.Caption=Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch "
            "nicht notwendig",
            "yield",
            "sleep 120",
            "yield",
            "sleep 40",
            "lblVergleich.Visible=0",
            "sleep 8",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(3).BackColor=FFC0C0",
            "lblEl(4).BackColor=FFC0C0",
            "lblEl(5).BackColor=FFC0C0",
            "lblEl(6).BackColor=FFC0C0",
            "lblSortiert.Left=1275",
            "lblSortiert.Visible=1",
            "lblSortiert.Width=6195",
        }));
    // The pass leaves the flag as it was handed in when nothing is exchanged.
    EXPECT_FALSE(exchanged);
}

// The same step for a pair out of order. The marker is hidden under the right cell instead of
// sliding back, then the cells turn around each other and the captions are swapped as the cells
// return to their places. The banner starts at the actual Left of cell 2, so it begins at 1274 and
// is 6196 wide; its right edge stays at 7470, as with 1275 and 6195 in the step without an
// exchange.
TEST_F(Pass, AComparisonWithAnExchangeStepByStep) {
    setRow(*form, {"54321", "12345", "33333", "44444", "55555", "66666"});
    Record record(platform);
    bool exchanged = false;
    form->Durchlauf(1, exchanged);

    // The turn leaves the right-hand cell one twip left of its place: the pitch is odd.
    EXPECT_THAT(
        record.motionsJoined(),
        ElementsAreArray<std::string>({
            "lblInfo.Caption=Vergleiche 54321 mit 12345",
            "lblVergleich.Left=30",
            "lblVergleich.Top=480",
            "lblVergleich.ZOrder=1",
            "lblVergleich.Caption=54321 ?",
            "lblVergleich.Visible=1",
            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen",
            "lblZaehler.Caption=1 Vergleich,\r\n0 Vertauschungen",
            "sleep 8",
            "lblVergleich.Top 480..870 (27 steps)",
            "sleep 8",
            "lblVergleich.Left 30..1275 (28 steps)",
            "sleep 8",
            "yield",
            "lblInfo.Caption=Vergleiche 54321 mit 12345\r\n54321 liegt hinter "
            "12345\r\nalso: Tausch!",
            "yield",
            "sleep 40",
            "lblVergleich.Visible=0",
            "sleep 8",
            "turn lblEl(1)+lblEl(2) (61 steps)",
            "lblEl(1).Caption=12345",
            "lblEl(2).Caption=54321",
            "lblEl(1).Left=30",
            "lblEl(2).Left=1274",
            "lblTausch.Caption=\r\ngetauscht",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(1).BackColor=FFFFFF",
            "lblEl(2).BackColor=FFC0C0",
            "lblEl(3).BackColor=FFC0C0",
            "lblEl(4).BackColor=FFC0C0",
            "lblEl(5).BackColor=FFC0C0",
            "lblEl(6).BackColor=FFC0C0",
            "lblSortiert.Left=1274",
            "lblSortiert.Visible=1",
            "lblSortiert.Width=6196",
        }));
    EXPECT_TRUE(exchanged);
    // The record shows only Left being set after the turn, so the turn itself has to bring both
    // cells back to the row's height. These two checks would catch a turn that ends too high or
    // too low.
    EXPECT_FLOAT_EQ(form->lblEl(1).top(), 480);
    EXPECT_FLOAT_EQ(form->lblEl(2).top(), 480);
}

// One speed setting with the delay unit it stands for, in milliseconds; the longer waits of a pass
// are multiples of this unit.
struct SpeedCase {
    const char* name;
    bool langsam;
    std::uint32_t unit;
};

class PassWaits : public Pass, public ::testing::WithParamInterface<SpeedCase> {};

// Only the waits between the motions grow with the speed setting; the steps of a slide stay at 1
// ms. The multiples of the unit add up to 52 and the slides have 27 + 28 + 28 = 83 steps, so the
// pass asks for 52 * 4 + 83 = 291 ms when quick and 52 * 80 + 83 = 4243 ms when slow.
TEST_P(PassWaits, FollowTheDelayUnitBetweenTheOneMillisecondSteps) {
    if (GetParam().langsam)
        click(form->optlangsam);
    setRow(*form, {"12345", "54321", "33333", "44444", "55555", "66666"});
    // Drops the waits noted so far, so that the list compared below holds those of the pass alone.
    platform.clearSleeps();
    bool exchanged = false;
    form->Durchlauf(1, exchanged);

    const std::uint32_t e = GetParam().unit;
    // Reads in the order of the step: before going down, the slide down, before going right, the
    // slide right, two waits around the yield under the right cell, the slide back, then the waits
    // after colouring, for reading the verdict (30 units), before hiding the marker (10 units) and
    // after it.
    EXPECT_EQ(platform.sleeps(), joined({{2 * e},
                                         repeated(1, 27),
                                         {2 * e},
                                         repeated(1, 28),
                                         {2 * e, 2 * e},
                                         repeated(1, 28),
                                         {2 * e, 30 * e, 10 * e, 2 * e}}));
}

INSTANTIATE_TEST_SUITE_P(BothSpeeds, PassWaits,
                         ::testing::Values(SpeedCase{"schnell", false, 4},
                                           SpeedCase{"langsam", true, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pass must read the captions anew for each pair, since an exchange has just changed the left
// one of the next pair. Here 3 wanders right past 1 and 2 and stops before 9; later 10 passes 7,
// which leaves 1, 2, 3, 9, 7, 10. Keys read once at the start would compare 1 with 2 in the second
// step.
TEST_F(Pass, ReadsEveryCaptionFromTheCellsAtEachStep) {
    // The 3 of the first exchange is compared again in the second step.
    setRow(*form, {"3", "1", "2", "9", "10", "7"});
    Record record(platform);
    bool exchanged = false;
    form->Durchlauf(5, exchanged);

    std::vector<std::string> explanations;
    // The panel is written twice in a step, first with the question alone and then with the
    // verdict below it. Only the second text has a line break, so this keeps one entry for each
    // comparison.
    for (const std::string& entry : record.only({"lblInfo.Caption="}))
        if (entry.find("\r\n") != std::string::npos)
            explanations.push_back(entry.substr(std::string("lblInfo.Caption=").size()));
    EXPECT_THAT(explanations, ElementsAreArray<std::string>({
                                  "Vergleiche 3 mit 1\r\n3 liegt hinter 1\r\nalso: Tausch!",
                                  "Vergleiche 3 mit 2\r\n3 liegt hinter 2\r\nalso: Tausch!",
                                  "Vergleiche 3 mit 9\r\n3 liegt vor 9\r\nTausch nicht notwendig",
                                  "Vergleiche 9 mit 10\r\n9 liegt vor 10\r\nTausch nicht notwendig",
                                  "Vergleiche 10 mit 7\r\n10 liegt hinter 7\r\nalso: Tausch!",
                              }));
    EXPECT_EQ(captions(), (std::vector<std::string>{"1", "2", "3", "9", "7", "10"}));
    EXPECT_TRUE(exchanged);
}

// The marker, the colours, the explanation and the exchange all follow the sort keys, so
// numerals of different lengths and equal keys of different texts agree with the panel.
struct ComparisonCase {
    // Becomes part of the test's name, for which gtest takes only letters, digits and underscores;
    // the texts compared, such as "7 " or one with an umlaut, could not serve.
    const char* name;
    std::string left, right;
    std::string marker;      // the marker's caption at the end of the step
    float markerLeft;        // under cell 1 (back with " !") or still under cell 2
    std::string explanation; // the panel's last two lines
    std::string leftAfter, rightAfter;
    bool exchanged;
};

class PassComparisons : public Pass, public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(PassComparisons, MarkerColoursExplanationAndExchange) {
    const ComparisonCase& given = GetParam();
    // With k = 1 only the first pair is compared, so the four fillers never reach a comparison;
    // they just complete the row of six.
    setRow(*form, {given.left, given.right, "X3", "X4", "X5", "X6"});
    // A colour that is neither white nor light blue, so the checks below pass only if the pass has
    // really coloured both cells.
    constexpr ui::Color untouched = 0x00123456;
    form->lblEl(1).setBackColor(untouched);
    form->lblEl(2).setBackColor(untouched);
    Record record(platform);
    bool exchanged = false;
    form->Durchlauf(1, exchanged);

    // Hiding the marker leaves its caption and place alone, so both can still be read after the
    // pass and tell whether it slid back.
    EXPECT_EQ(form->lblVergleich.caption(), given.marker);
    EXPECT_FLOAT_EQ(form->lblVergleich.left(), given.markerLeft);
    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche " + given.left + " mit " + given.right + "\r\n" + given.explanation);
    EXPECT_EQ(form->lblEl(1).caption(), given.leftAfter);
    EXPECT_EQ(form->lblEl(2).caption(), given.rightAfter);
    EXPECT_EQ(form->lblEl(1).backColor(), kWeiss);
    EXPECT_EQ(form->lblEl(2).backColor(), kHellblau);
    EXPECT_EQ(exchanged, given.exchanged);
    EXPECT_EQ(form->lblTausch.caption(), given.exchanged ? "\r\ngetauscht" : "");
    EXPECT_FLOAT_EQ(form->lblEl(1).left(), 30);
    // The tolerance of one twip covers both outcomes: 1275 if the cell never moved, 1274 after a
    // turn.
    EXPECT_NEAR(form->lblEl(2).left(), 1275, 1);

    // Before the exchange nothing is coloured: the larger is light blue only once it stands
    // on the right. Without one, the right cell is the larger as the marker returns.
    std::vector<std::string> drawn;
    // Keeps the entries that begin with one of the prefixes, in their recorded order; rfind with
    // position 0 matches only at the start. The last light blue of cell 2 in both lists comes from
    // marking the sorted tail, which begins at cell 2 for k = 1.
    for (const std::string& entry : record.motionsJoined())
        for (const char* prefix :
             {"lblVergleich.Caption=", "lblEl(1).BackColor=", "lblEl(2).BackColor=", "turn "})
            if (entry.rfind(prefix, 0) == 0)
                drawn.push_back(entry);
    const std::string asked = "lblVergleich.Caption=" + given.left + " ?";
    if (given.exchanged)
        EXPECT_THAT(drawn,
                    ElementsAreArray<std::string>(
                        {asked, "turn lblEl(1)+lblEl(2) (61 steps)", "lblEl(2).BackColor=FFC0C0",
                         "lblEl(1).BackColor=FFFFFF", "lblEl(2).BackColor=FFC0C0"}));
    else
        EXPECT_THAT(drawn, ElementsAreArray<std::string>(
                               {asked, "lblVergleich.Caption=" + given.left + " !",
                                "lblEl(1).BackColor=FFFFFF", "lblEl(2).BackColor=FFC0C0",
                                "lblEl(2).BackColor=FFC0C0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassComparisons,
    ::testing::Values(
        ComparisonCase{"NineBeforeTen", "9", "10", "9 !", 30,
                       "9 liegt vor 10\r\nTausch nicht notwendig", "9", "10", false},
        ComparisonCase{"TenBeforeNine", "10", "9", "10 ?", 1275,
                       "10 liegt hinter 9\r\nalso: Tausch!", "9", "10", true},
        ComparisonCase{"TwelveBeforeThree", "12", "3", "12 ?", 1275,
                       "12 liegt hinter 3\r\nalso: Tausch!", "3", "12", true},
        ComparisonCase{"LeadingZeroBeforeThree", "07", "3", "07 ?", 1275,
                       "07 liegt hinter 3\r\nalso: Tausch!", "3", "07", true},
        ComparisonCase{"InOrder", "12345", "54321", "12345 !", 30,
                       "12345 liegt vor 54321\r\nTausch nicht notwendig", "12345", "54321", false},
        ComparisonCase{"OutOfOrder", "54321", "12345", "54321 ?", 1275,
                       "54321 liegt hinter 12345\r\nalso: Tausch!", "12345", "54321", true},
        ComparisonCase{"EqualCaptions", "Wumpi", "Wumpi", "Wumpi !", 30,
                       "Wumpi liegt vor Wumpi\r\nTausch nicht notwendig", "Wumpi", "Wumpi", false},
        ComparisonCase{"EqualNumbers", "3", "3", "3 !", 30,
                       "3 liegt vor 3\r\nTausch nicht notwendig", "3", "3", false},
        // Equal keys of different texts: in order, and never exchanged, whichever text sorts
        // first as a text.
        ComparisonCase{"EqualKeysLeadingZero", "07", "7", "07 !", 30,
                       "07 liegt vor 7\r\nTausch nicht notwendig", "07", "7", false},
        ComparisonCase{"EqualKeysLeadingZeroRight", "7", "007", "7 !", 30,
                       "7 liegt vor 007\r\nTausch nicht notwendig", "7", "007", false},
        ComparisonCase{"EqualKeysTrailingSpace", "7", "7 ", "7 !", 30,
                       "7 liegt vor 7 \r\nTausch nicht notwendig", "7", "7 ", false},
        // By code point: Z (5A) comes before Ä (C4), whatever a German collation says.
        ComparisonCase{"OrdinalNotByLocale", "\u00C4rger", "Zank", "\u00C4rger ?", 1275,
                       "\u00C4rger liegt hinter Zank\r\nalso: Tausch!", "Zank", "\u00C4rger",
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// With k = 0 there is no pair to compare, so the pass neither waits nor yields and goes straight
// to colouring cells 1 to 6. A caller can use it to finish the display of a row.
TEST_F(Pass, WithKZeroOnlyMarksTheWholeRowAsSorted) {
    // Texts the pass would never write, so a stray write to either label shows.
    form->lblInfo.setCaption("davor");
    form->lblTausch.setCaption("auch davor");
    const auto before = captions();
    // The yields are a running total that includes those from opening the window, so the test
    // compares with the count before the pass and not with zero.
    const long yields = platform.yields();
    platform.clearSleeps();
    bool exchanged = false;
    form->Durchlauf(0, exchanged);

    EXPECT_FALSE(exchanged);
    EXPECT_EQ(form->lblInfo.caption(), "davor");
    EXPECT_EQ(form->lblTausch.caption(), "auch davor");
    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_EQ(captions(), before);
    EXPECT_EQ(platform.yields(), yields);
    EXPECT_TRUE(platform.sleeps().empty());
    for (int i = 1; i <= form->einstellungen.Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
}

// The row is in order, so none of the five comparisons sets the flag, yet it stays true. Whoever
// wants to know whether this very pass exchanged something has to set it to false beforehand.
TEST_F(Pass, NeverClearsTheExchangeFlag) {
    setRow(*form, {"1", "2", "3", "4", "5", "6"});
    bool exchanged = true;
    form->Durchlauf(5, exchanged);
    EXPECT_TRUE(exchanged);
}

// A bound k with the place expected for the banner, in twips. For k = 5 only cell 6 is sorted:
// Left 6255 and one cell's width, 1215. For k = 0 the banner runs from 30 over 7440. Both end at
// 7470.
struct BannerCase {
    std::int32_t k;
    float left, width;
};

class PassBanner : public Pass, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(PassBanner, SpansTheSortedTail) {
    setRow(*form, {"1", "2", "3", "4", "5", "6"});
    bool exchanged = false;
    form->Durchlauf(GetParam().k, exchanged);

    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_FLOAT_EQ(form->lblSortiert.left(), GetParam().left);
    EXPECT_FLOAT_EQ(form->lblSortiert.width(), GetParam().width);
    // The sorted tail begins one cell after k, so k = 5 checks cell 6 alone and k = 0 checks the
    // whole row.
    for (int i = GetParam().k + 1; i <= form->einstellungen.Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
}

INSTANTIATE_TEST_SUITE_P(Bounds, PassBanner,
                         ::testing::Values(BannerCase{5, 6255, 1215}, BannerCase{0, 30, 7440}),
                         [](const ::testing::TestParamInfo<BannerCase>& info) {
                             // gtest needs a unique name without special characters for each case,
                             // so the value goes through rowName.
                             return zrtest::rowName({"k", zrtest::rowName(info.param.k)});
                         });

// The places of the two cells before the correction and those expected after it. They are
// fractions on purpose, as whole numbers could not tell rounding from copying.
struct CorrectionCase {
    float leftOfL, leftOfR;
    float afterL, afterR;
};

class ExchangeCorrection : public Pass, public ::testing::WithParamInterface<CorrectionCase> {};

// Calls the correction directly, without a turn, so the cells can start from places chosen to show
// the rounding. The texts swap cells while each cell takes over the other's place, so cell 1 is
// the left one again.
TEST_P(ExchangeCorrection, SwapsCaptionsAndPutsTheCellsBack) {
    const CorrectionCase& given = GetParam();
    setRow(*form, {"links", "rechts"});
    form->lblEl(1).setLeft(given.leftOfL);
    form->lblEl(2).setLeft(given.leftOfR);
    form->TauschKorrektur(1, 2);

    EXPECT_EQ(form->lblEl(1).caption(), "rechts");
    EXPECT_EQ(form->lblEl(2).caption(), "links");
    // Cell r gets the kept Left rounded halves to even; cell l takes r's Left as it stands.
    EXPECT_EQ(form->lblEl(1).left(), given.afterL);
    // Compared exactly, since a tolerance would hide the rule. 1274.5 goes down to 1274 and 1275.5
    // up to 1276, whereas rounding halves up would give 1275 for the first.
    EXPECT_EQ(form->lblEl(2).left(), given.afterR);
    EXPECT_FLOAT_EQ(form->lblEl(1).top(), 480);
}

INSTANTIATE_TEST_SUITE_P(Halves, ExchangeCorrection,
                         ::testing::Values(CorrectionCase{1274.5f, 30.25f, 30.25f, 1274},
                                           CorrectionCase{1275.5f, 29.75f, 29.75f, 1276},
                                           CorrectionCase{1274.0f, 30.0f, 30.0f, 1274}),
                         [](const ::testing::TestParamInfo<CorrectionCase>& info) {
                             // Both places go into the name, which keeps the cases apart.
                             return zrtest::rowName({"L", zrtest::rowName(info.param.leftOfL), "_R",
                                                     zrtest::rowName(info.param.leftOfR)});
                         });
