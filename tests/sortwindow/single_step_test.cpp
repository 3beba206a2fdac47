// The single step, "&Einzelschritt" (F8): it walks a sort from pause point to pause point,
// never past one and never to anywhere else, and a stepped sort ends as an unstepped one.
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Five of the six neighbours of the first pass are out of order, the third is not.
const std::vector<std::string> kRow{"30000", "10000", "20000", "60000", "50000", "40000"};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t to; (to = text.find("\r\n", from)) != std::string::npos; from = to + 2)
        lines.push_back(text.substr(from, to - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Everything a sort leaves that a learner can see.
struct EndState {
    std::vector<std::string> row;
    std::vector<ui::Color> colours;
    std::vector<float> lefts;
    std::string info, swapState, windowCaption, pauseCaption;
    bool banner;
    float bannerLeft, bannerWidth;
    bool markerShown;
    bool sortierenEnabled, stepEnabled, neuEnabled;
    bool operator==(const EndState&) const = default;
};

} // namespace

class SingleStep : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    // The learner presses F8.
    void step() { form->menDatenEinzelschritt.learnerClick(); }

    // Where the halted sort stands, as "2:B4": pass 2, pause point B of the pair (4, 5). A
    // halt anywhere else than at one of the three pause points reads "?" and what it shows.
    std::string haltPoint() const {
        const frmZahlenreigen& f = *form;
        const std::vector<std::string> info = linesOf(f.lblInfo.caption());
        const std::string comparison = info.front();
        const std::size_t withAt = comparison.find(" mit ");
        const std::string first = comparison.substr(11, withAt - 11);
        const std::string second = withAt == std::string::npos ? "" : comparison.substr(withAt + 5);
        const int pass =
            f.lblSortiert.visible()
                ? f.einstellungen.Anzahl + 2 -
                      static_cast<int>(std::lround((f.lblSortiert.left() - 30) / 1245) + 1)
                : 1;
        auto atItsPlace = [&](int i) { return std::abs(f.lblEl(i).left() - placeLeft(i)) <= 1; };
        for (int i = 1; i < f.einstellungen.Anzahl; ++i) {
            const std::string& leftCaption = f.lblEl(i).caption();
            const std::string& rightCaption = f.lblEl(i + 1).caption();
            const std::string where = std::to_string(pass) + ":";
            const bool before = leftCaption == first && rightCaption == second;
            const bool exchanged = leftCaption == second && rightCaption == first;
            if (!atItsPlace(i) || !atItsPlace(i + 1) || f.lblEl(i).top() != 480 ||
                f.lblEl(i + 1).top() != 480)
                continue;
            // The marker has arrived under the right cell; nothing is explained yet.
            if (before && info.size() == 1 && f.lblVergleich.visible() &&
                std::abs(f.lblVergleich.left() - placeLeft(i + 1)) <= 1 &&
                f.lblVergleich.top() == 870 && f.lblVergleich.caption() == first + " ?")
                return where + "A" + std::to_string(i);
            // The explanation stands, the marker still shows.
            if (before && info.size() == 3 && f.lblVergleich.visible() &&
                f.lblVergleich.top() == 870)
                return where + "B" + std::to_string(i);
            // The exchange is done: the texts have changed places and their colours.
            if (exchanged && info.size() == 3 && info[2] == "also: Tausch!" &&
                !f.lblVergleich.visible() && f.lblTausch.caption() == "\r\ngetauscht" &&
                f.lblEl(i).backColor() == kWeiss && f.lblEl(i + 1).backColor() == kHellblau)
                return where + "C" + std::to_string(i);
        }
        return "? " + f.lblInfo.caption() + " marker " + std::to_string(f.lblVergleich.left()) +
               "," + std::to_string(f.lblVergleich.top());
    }

    // What the halted window shows.
    void noteTheHalt() {
        halts.push_back(haltPoint());
        windowCaptions.push_back(form->caption());
        pauseCaptions.push_back(form->cmdPause.caption());
        infos.push_back(form->lblInfo.caption());
        lastSleeps.push_back(platform.sleeps().empty() ? 0 : platform.sleeps().back());
    }

    // At every halt from now on: what it shows, then the learner's answer to it, which is F8
    // for the next `steps` halts and "&Weiter" after them.
    void atEveryHalt(int steps) {
        platform.when([this] { return platform.blockingYields() > seen; },
                      [this, steps] {
                          seen = platform.blockingYields();
                          noteTheHalt();
                          if (steps > 0) {
                              step();
                              atEveryHalt(steps - 1);
                          } else {
                              form->cmdPause.learnerClick();
                          }
                      });
    }

    EndState endState() const {
        const frmZahlenreigen& f = *form;
        std::vector<ui::Color> colours;
        for (int i = 1; i <= f.einstellungen.Anzahl; ++i)
            colours.push_back(f.lblEl(i).backColor());
        return {captions(),
                colours,
                cellLefts(),
                f.lblInfo.caption(),
                f.lblTausch.caption(),
                f.caption(),
                f.cmdPause.caption(),
                f.lblSortiert.visible(),
                f.lblSortiert.left(),
                f.lblSortiert.width(),
                f.lblVergleich.visible(),
                f.cmdSort.enabled(),
                f.menDatenEinzelschritt.enabled(),
                f.cmdNeu.enabled()};
    }

    long seen = 0;
    std::vector<std::string> halts, windowCaptions, pauseCaptions, infos;
    std::vector<std::uint32_t> lastSleeps;
};

// A halt of a stepped sort: where the sort stands, and the counts the caption shows there.
struct StepHalt {
    const char* point;
    const char* counts;
};

struct StepSequence {
    const char* name;
    Mode mode;
    Speed speed;
    // The halt after each press of F8; "&Weiter" answers the last one.
    std::vector<StepHalt> halts;
    std::string countsAtTheEnd;
};

void PrintTo(const StepSequence& given, std::ostream* out) {
    *out << given.name;
}

class SteppingThroughAPass : public SingleStep,
                             public ::testing::WithParamInterface<StepSequence> {};

TEST_P(SteppingThroughAPass, HaltsAtEveryPausePointInTurnAndEndsAsAnUnsteppedSort) {
    const StepSequence& given = GetParam();

    // The same row sorted without a step, in a window of its own.
    choose(given.mode, given.speed);
    setRow(*form, kRow);
    click(form->cmdSort);
    const EndState unstepped = endState();
    ASSERT_EQ(platform.blockingYields(), 0);
    form.reset();
    start("6");

    choose(given.mode, given.speed);
    setRow(*form, kRow);
    const int steps = static_cast<int>(given.halts.size()) - 1;
    atEveryHalt(steps);
    // The first F8 sets the pause and starts the sort.
    click(form->menDatenEinzelschritt);

    std::vector<std::string> points;
    for (const StepHalt& halt : given.halts)
        points.push_back(halt.point);
    EXPECT_THAT(halts, ElementsAreArray(points));
    EXPECT_EQ(platform.blockingYields(), steps + 1) << "\"&Weiter\" runs on without halting";
    // The caption stays "&Weiter" while stepping; the counts stand as the halts show.
    EXPECT_THAT(pauseCaptions, ::testing::Each(std::string("&Weiter")));
    for (std::size_t n = 0; n < halts.size() && n < given.halts.size(); ++n) {
        SCOPED_TRACE(halts[n]);
        EXPECT_EQ(windowCaptions[n],
                  std::string("Bubblesort (Demo) \u2013 ") + given.halts[n].counts);
        // At the step's own waits: the marker's, the explanation's, the turn's last step.
        const std::uint32_t unit = given.speed == Speed::Schnell ? 4 : 80;
        const bool explained = halts[n].find(":B") != std::string::npos &&
                               linesOf(infos[n]).back() == "Tausch nicht notwendig";
        const std::uint32_t expected = halts[n].find(":C") != std::string::npos ? 1
                                       : explained                              ? 30 * unit
                                                                                : 2 * unit;
        EXPECT_EQ(lastSleeps[n], expected);
    }

    const EndState stepped = endState();
    EXPECT_EQ(stepped.windowCaption,
              std::string("Bubblesort (Demo) \u2013 ") + given.countsAtTheEnd);
    EXPECT_EQ(stepped.info, "Sortieren beendet");
    EXPECT_FALSE(form->Pause);
    EXPECT_TRUE(stepped == unstepped) << "the stepped sort ends otherwise than the unstepped";
}

// The first pass in full, and the first halt of the second. A comparison is counted as its
// marker arrives (A), an exchange once it is done (C); 30000 and 60000 each go right, past two
// cells.
const std::vector<StepHalt> kFirstPass{
    {"1:A1", "1 Vergleich, 0 Vertauschungen"},  {"1:B1", "1 Vergleich, 0 Vertauschungen"},
    {"1:C1", "1 Vergleich, 1 Vertauschung"},    {"1:A2", "2 Vergleiche, 1 Vertauschung"},
    {"1:B2", "2 Vergleiche, 1 Vertauschung"},   {"1:C2", "2 Vergleiche, 2 Vertauschungen"},
    {"1:A3", "3 Vergleiche, 2 Vertauschungen"}, {"1:B3", "3 Vergleiche, 2 Vertauschungen"},
    {"1:A4", "4 Vergleiche, 2 Vertauschungen"}, {"1:B4", "4 Vergleiche, 2 Vertauschungen"},
    {"1:C4", "4 Vergleiche, 3 Vertauschungen"}, {"1:A5", "5 Vergleiche, 3 Vertauschungen"},
    {"1:B5", "5 Vergleiche, 3 Vertauschungen"}, {"1:C5", "5 Vergleiche, 4 Vertauschungen"},
    {"2:A1", "6 Vergleiche, 4 Vertauschungen"}};

// Every pause point of the whole sort: the first pass, then 50000 and 40000 exchanged in the
// second, and nothing more to exchange.
std::vector<StepHalt> wholeSort() {
    std::vector<StepHalt> halts(kFirstPass.begin(), kFirstPass.end());
    halts.insert(
        halts.end(),
        {{"2:B1", "6 Vergleiche, 4 Vertauschungen"},  {"2:A2", "7 Vergleiche, 4 Vertauschungen"},
         {"2:B2", "7 Vergleiche, 4 Vertauschungen"},  {"2:A3", "8 Vergleiche, 4 Vertauschungen"},
         {"2:B3", "8 Vergleiche, 4 Vertauschungen"},  {"2:A4", "9 Vergleiche, 4 Vertauschungen"},
         {"2:B4", "9 Vergleiche, 4 Vertauschungen"},  {"2:C4", "9 Vergleiche, 5 Vertauschungen"},
         {"3:A1", "10 Vergleiche, 5 Vertauschungen"}, {"3:B1", "10 Vergleiche, 5 Vertauschungen"},
         {"3:A2", "11 Vergleiche, 5 Vertauschungen"}, {"3:B2", "11 Vergleiche, 5 Vertauschungen"},
         {"3:A3", "12 Vergleiche, 5 Vertauschungen"}, {"3:B3", "12 Vergleiche, 5 Vertauschungen"},
         {"4:A1", "13 Vergleiche, 5 Vertauschungen"}, {"4:B1", "13 Vergleiche, 5 Vertauschungen"},
         {"4:A2", "14 Vergleiche, 5 Vertauschungen"}, {"4:B2", "14 Vergleiche, 5 Vertauschungen"},
         {"5:A1", "15 Vergleiche, 5 Vertauschungen"}, {"5:B1", "15 Vergleiche, 5 Vertauschungen"}});
    return halts;
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndSpeeds, SteppingThroughAPass,
    ::testing::Values(
        StepSequence{"NormalSchnell", Mode::Normal, Speed::Schnell, kFirstPass,
                     "15 Vergleiche, 5 Vertauschungen"},
        StepSequence{"NormalLangsam", Mode::Normal, Speed::Langsam, kFirstPass,
                     "15 Vergleiche, 5 Vertauschungen"},
        StepSequence{"RekursivSchnell", Mode::Rekursiv, Speed::Schnell, kFirstPass,
                     "15 Vergleiche, 5 Vertauschungen"},
        StepSequence{"RekursivLangsam", Mode::Rekursiv, Speed::Langsam, kFirstPass,
                     "15 Vergleiche, 5 Vertauschungen"},
        // Stops after the third pass, the first without an exchange: 5 + 4 + 3 comparisons.
        StepSequence{"OptimiertSchnell", Mode::Optimiert, Speed::Schnell, kFirstPass,
                     "12 Vergleiche, 5 Vertauschungen"},
        StepSequence{"OptimiertLangsam", Mode::Optimiert, Speed::Langsam, kFirstPass,
                     "12 Vergleiche, 5 Vertauschungen"},
        StepSequence{"NormalToTheEnd", Mode::Normal, Speed::Schnell, wholeSort(),
                     "15 Vergleiche, 5 Vertauschungen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleStep, PressedDuringATurnHaltsOnceTheExchangeIsDoneThenStepsOn) {
    setRow(*form, kRow);
    platform.when([this] { return form->lblEl(1).top() < 400; },
                  [this] {
                      step();
                      EXPECT_TRUE(form->Pause) << "F8 acts as \"&Warten\" while the sort runs";
                      EXPECT_EQ(form->cmdPause.caption(), "&Weiter");
                  });
    atEveryHalt(1);
    click(form->cmdSort);

    EXPECT_THAT(halts, ElementsAre("1:C1", "1:A2"));
    EXPECT_THAT(pauseCaptions, ElementsAre("&Weiter", "&Weiter"));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"10000", "20000", "30000", "40000", "50000", "60000"}));
}

TEST_F(SingleStep, PressedAgainOnTheWayToThePausePointSkipsNone) {
    setRow(*form, {"10000", "30000", "20000", "40000", "50000", "60000"});
    // Halted at A1, the learner steps twice at once, then once more while the marker slides
    // back under cell 1: the sort still halts at B1, and then at A2.
    platform.when([this] { return platform.blockingYields() > 0; },
                  [this] {
                      seen = platform.blockingYields();
                      noteTheHalt();
                      step();
                      step();
                      platform.atYield(platform.yields() + 5, [this] {
                          EXPECT_EQ(platform.blockingYields(), 1) << "halted again already";
                          EXPECT_TRUE(form->lblVergleich.left() < placeLeft(2));
                          step();
                      });
                      atEveryHalt(1);
                  });
    click(form->menDatenEinzelschritt);

    EXPECT_THAT(halts, ElementsAre("1:A1", "1:B1", "1:A2"));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

class StartedByAStep : public SingleStep, public ::testing::WithParamInterface<bool> {};

TEST_P(StartedByAStep, WhileNoSortRunsItSetsThePauseAndSortsToTheFirstPausePoint) {
    const bool alreadyPaused = GetParam();
    if (alreadyPaused)
        click(form->cmdPause);
    setRow(*form, kRow);
    atEveryHalt(0);
    click(form->menDatenEinzelschritt);

    ASSERT_THAT(halts, ElementsAre("1:A1"));
    EXPECT_THAT(pauseCaptions, ElementsAre("&Weiter"));
    EXPECT_EQ(windowCaptions.front(), "Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen");
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_FALSE(form->cmdSort.enabled());
    EXPECT_FALSE(form->menDatenEinzelschritt.enabled()) << "a sorted row has no step left";
}

INSTANTIATE_TEST_SUITE_P(PauseBefore, StartedByAStep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "Clear"; });

class WithSortierenDisabled : public SingleStep, public ::testing::WithParamInterface<const char*> {
protected:
    // A sorted row, or new data not yet confirmed with "&Ok".
    void getThere() {
        if (std::string(GetParam()) == "AfterASort")
            click(form->cmdSort);
        else
            pressNeueDaten("6");
        ASSERT_FALSE(form->cmdSort.enabled());
    }
};

TEST_P(WithSortierenDisabled, TheEntryIsDisabledAndDoesNothing) {
    getThere();
    EXPECT_FALSE(form->menDatenEinzelschritt.enabled());
    const auto row = captions();
    const std::string captionBefore = form->caption();
    const long yields = platform.yields();
    step();
    // Even run in code, the reaction finds nothing to do.
    ui::deliverLearnerEvent([this] { form->menDatenEinzelschritt_Click(); });

    EXPECT_EQ(platform.yields(), yields);
    EXPECT_FALSE(form->Pause);
    EXPECT_EQ(form->cmdPause.caption(), "&Warten");
    EXPECT_EQ(captions(), row);
    EXPECT_EQ(form->caption(), captionBefore);

    // Once new data are confirmed, a step starts their sort again.
    if (form->fraEingabe.visible() == false)
        pressNeueDaten("6");
    click(form->cmdOk);
    EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
}

INSTANTIATE_TEST_SUITE_P(States, WithSortierenDisabled,
                         ::testing::Values("AfterASort", "WhileNewDataAreChosen"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SingleStep, TheEntryStandsAfterSortierenWithItsKey) {
    const auto& datenEntries = form->menDaten.entries();
    const auto sortierenEntry =
        std::find(datenEntries.begin(), datenEntries.end(), &form->menDatenSortieren);
    ASSERT_NE(sortierenEntry, datenEntries.end());
    ASSERT_NE(sortierenEntry + 1, datenEntries.end());
    EXPECT_EQ(*(sortierenEntry + 1), &form->menDatenEinzelschritt);
    EXPECT_EQ(form->menDatenEinzelschritt.caption(), "&Einzelschritt");
    EXPECT_EQ(form->menDatenEinzelschritt.shortcut(), "F8");
    EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
}
