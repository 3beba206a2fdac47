// The step back, "Schritt &zurück" (Shift+F8): halted at a pause point after the first, the
// window goes back to the pause point before and stands exactly as it stood there; the sort
// then goes on as it went on the first time. Every picture is compared with the one a sort
// stepped straight to the same pause point shows, and every end with an unstepped sort's end.
#include "graphwindow/frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "record.h"
#include "window_snapshot.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using ::testing::IsEmpty;

namespace {

using Snapshot = std::vector<std::string>;

struct Row {
    const char* name;
    std::vector<std::string> cells;
    // Typed into the entry boxes and confirmed with "&Ok", rather than random.
    bool typed;
};

// Every pair is exchanged, in every pass.
const Row kDescending{"Descending", {"60000", "50000", "40000", "30000", "20000", "10000"}, false};
// One exchange in the first pass; the optimised mode stops after the second.
const Row kOnePairOutOfPlace{
    "OnePairOutOfPlace", {"10000", "20000", "40000", "30000", "50000", "60000"}, false};
// Texts and numbers written in other ways: "5.0" and " 5" have one key, so have "b" and "b";
// 10 and 9 compare one way as texts and the other as numbers.
const Row kTypedWithEqualKeys{"TypedWithEqualKeys", {"b", "5.0", "10", " 5", "9", "b"}, true};

const char* nameOf(Mode mode) {
    switch (mode) {
    case Mode::Normal:
        return "Normal";
    case Mode::Rekursiv:
        return "Recursive";
    case Mode::Optimiert:
        return "Optimised";
    }
    return "";
}

} // namespace

// The learner's answers to the halts of a sort, one letter each: 'F' F8, 'B' Shift+F8, 'W'
// "&Weiter", 'b' the step back's reaction run in code, 'x' Shift+F8 and F8 at once, 'y' F8 and
// Shift+F8 at once, 'G' "&Grafische Demo", 'S' "Original &Bubblesort", 'A' the bars'
// "aufsteigend", '1' "Alternative &1" and 'O' "&Ok" in the graph window.
class StepBack : public SortingWindow {
protected:
    // The sorting window and the lines of the protocol, which come back with the window.
    Snapshot shown() const {
        Snapshot all = snapshotOf(*form);
        if (!withProtocol)
            return all;
        for (const ui::Table::Row& line : form->Protokollfenster.grdProtokoll.rows()) {
            std::string text = "protocol:";
            for (const std::string& cell : line)
                text += " | " + cell;
            all.push_back(text);
        }
        return all;
    }
    bool withProtocol = true;

    void TearDown() override { platform.onWrite(nullptr); }

    // A window of its own for every run, started as the program starts, with this row in this
    // mode and at this speed.
    void prepare(Mode mode, Speed speed, const Row& row) {
        ++run_;
        seen_ = platform.blockingYields();
        halts.clear();
        backEnabled.clear();
        sleepsAtHalt.clear();
        yieldsAtHalt.clear();
        form.reset();
        start("6");
        choose(mode, speed);
        if (row.typed) {
            pressNeueDaten("6");
            click(form->optEingabe);
            for (int i = 1; i <= 6; ++i)
                typeInto(i, row.cells[static_cast<std::size_t>(i - 1)]);
            click(form->cmdOk);
        } else {
            setRow(*form, row.cells);
        }
        ASSERT_EQ(captions(), row.cells);
    }

    // From now on every halt is answered by the next letter of `answers`; after the last,
    // every halt by F8. Keeps what the window shows at each halt, and whether the step back
    // could be chosen there.
    void answerHalts(std::string answers) {
        const int run = run_;
        platform.when([this, run] { return run == run_ && platform.blockingYields() > seen_; },
                      [this, answers] {
                          seen_ = platform.blockingYields();
                          halts.push_back(shown());
                          backEnabled.push_back(form->menDatenSchrittZurueck.enabled());
                          sleepsAtHalt.push_back(platform.sleeps().size());
                          yieldsAtHalt.push_back(platform.yields());
                          answer(answers.empty() ? 'F' : answers.front());
                          answerHalts(answers.empty() ? "" : answers.substr(1));
                      });
    }

    void answer(char letter) {
        switch (letter) {
        case 'F':
            form->menDatenEinzelschritt.learnerClick();
            break;
        case 'B':
            form->menDatenSchrittZurueck.learnerClick();
            break;
        case 'b':
            form->menDatenSchrittZurueck_Click();
            break;
        case 'W':
            form->cmdPause.learnerClick();
            break;
        case 'G':
            form->cmdGrafisch.learnerClick();
            break;
        case 'S':
            form->Grafikfenster->cmdSort.learnerClick();
            break;
        case 'A':
            form->Grafikfenster->menBalkenAufsteigend.learnerClick();
            break;
        case '1':
            form->Grafikfenster->cmdAlt1.learnerClick();
            break;
        case 'O':
            form->Grafikfenster->cmdOk.learnerClick();
            break;
        case 'x':
            answer('B');
            answer('F');
            break;
        case 'y':
            answer('F');
            answer('B');
            break;
        default:
            ADD_FAILURE() << "no answer " << letter;
        }
    }

    // `action` runs at the first yield on the way back from halt number `halt`: the yields of
    // the sort run again, before it halts once more. Keeps what the window holds there.
    void onTheWayBackFrom(std::size_t halt, std::function<void()> action) {
        const int run = run_;
        platform.when(
            [this, run, halt] {
                return run == run_ && halts.size() == halt &&
                       platform.yields() > yieldsAtHalt.back() &&
                       platform.blockingYields() == seen_;
            },
            [this, action] {
                onTheWay = shown();
                action();
            });
    }

    // The pause point each halt of `answers` stands at, counted from 1, the first F8 that
    // starts the sort halting at 1.
    static std::vector<int> pointsOf(const std::string& answers, int first = 1) {
        std::vector<int> points{first};
        for (std::size_t n = 0; n + 1 < answers.size(); ++n) {
            int point = points.back();
            if (answers[n] == 'F')
                ++point;
            else if (answers[n] == 'B' && point > 1)
                --point;
            points.push_back(point);
        }
        return points;
    }

    // What an unstepped sort of the row ends with.
    Snapshot unsteppedEnd(Mode mode, Speed speed, const Row& row) {
        prepare(mode, speed, row);
        click(form->cmdSort);
        EXPECT_EQ(platform.blockingYields(), seen_) << "the unstepped sort never halts";
        return shown();
    }

    // What the window shows at each pause point of a sort stepped straight through by F8.
    std::vector<Snapshot> steppedStraight(Mode mode, Speed speed, const Row& row) {
        prepare(mode, speed, row);
        answerHalts("");
        click(form->menDatenEinzelschritt);
        return halts;
    }

    // Each halt against the straight sort's halt at the same pause point.
    void expectHaltsAsStraight(const std::vector<Snapshot>& straight,
                               const std::vector<int>& points) {
        ASSERT_EQ(halts.size(), points.size());
        for (std::size_t n = 0; n < halts.size(); ++n) {
            const int point = points[n];
            SCOPED_TRACE("halt " + std::to_string(n + 1) + ", at pause point " +
                         std::to_string(point));
            ASSERT_LE(static_cast<std::size_t>(point), straight.size());
            EXPECT_EQ(differences(straight[static_cast<std::size_t>(point - 1)], halts[n]), "");
            EXPECT_EQ(backEnabled[n], point > 1);
        }
    }

    int run_ = 0;
    long seen_ = 0;
    std::vector<Snapshot> halts;
    std::vector<bool> backEnabled;
    std::vector<std::size_t> sleepsAtHalt;
    std::vector<long> yieldsAtHalt;
    Snapshot onTheWay;
};

// The same picture with "langsam" chosen in place of "schnell".
Snapshot atSlowSpeed(Snapshot snapshot) {
    for (std::string& line : snapshot)
        if (line == "optkurz.Value=true")
            line = "optkurz.Value=false";
        else if (line == "optlangsam.Value=false")
            line = "optlangsam.Value=true";
    return snapshot;
}

struct StepCase {
    Mode mode;
    Speed speed;
    const Row* row;
    int forward, back;
};

std::string nameOf(const StepCase& c) {
    return std::string(nameOf(c.mode)) + (c.speed == Speed::Schnell ? "Fast" : "Slow") +
           c.row->name + "Forward" + std::to_string(c.forward) + "Back" + std::to_string(c.back);
}

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << nameOf(c);
}

class StepBackInASort : public StepBack, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepBackInASort, HaltsWhereAStraightStepHaltsAndEndsAsAnUnsteppedSort) {
    const StepCase& c = GetParam();
    const Snapshot end = unsteppedEnd(c.mode, c.speed, *c.row);
    const std::vector<Snapshot> straight = steppedStraight(c.mode, c.speed, *c.row);
    const int last = static_cast<int>(straight.size());
    ASSERT_GT(last, c.forward + 1);

    // F8 `forward` times after the first, Shift+F8 `back` times, F8 to the last pause point
    // and "&Weiter" there.
    const int backAt = c.forward + 1 - c.back;
    const std::string answers = std::string(static_cast<std::size_t>(c.forward), 'F') +
                                std::string(static_cast<std::size_t>(c.back), 'B') +
                                std::string(static_cast<std::size_t>(last - backAt), 'F') + "W";
    prepare(c.mode, c.speed, *c.row);
    answerHalts(answers);
    click(form->menDatenEinzelschritt);

    expectHaltsAsStraight(straight, pointsOf(answers));
    EXPECT_EQ(differences(end, shown()), "");
}

std::vector<StepCase> stepCases() {
    std::vector<StepCase> cases;
    for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert})
        for (const Row* row : {&kDescending, &kOnePairOutOfPlace, &kTypedWithEqualKeys}) {
            // The learner's try: three steps, two back.
            cases.push_back({mode, Speed::Schnell, row, 3, 2});
            // Into the second pass, and back over its start into the first.
            cases.push_back({mode, Speed::Langsam, row, 16, 4});
            // All the way back to the first pause point.
            cases.push_back({mode, Speed::Schnell, row, 12, 12});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ModesRowsAndSpeeds, StepBackInASort, ::testing::ValuesIn(stepCases()),
                         [](const auto& info) { return nameOf(info.param); });

class StepBackInEveryMode : public StepBack, public ::testing::WithParamInterface<Mode> {};

TEST_P(StepBackInEveryMode, AtTheFirstPausePointTheEntryIsDisabledAndDoesNothing) {
    const std::vector<Snapshot> straight = steppedStraight(GetParam(), Speed::Schnell, kDescending);
    prepare(GetParam(), Speed::Schnell, kDescending);
    // Shift+F8, then its reaction run in code: the sort stays where it stands.
    answerHalts("BbFW");
    click(form->menDatenEinzelschritt);

    expectHaltsAsStraight(straight, {1, 1, 1, 2});
}

TEST_P(StepBackInEveryMode, AfterTheEndGoesBackToTheLastPausePointHalted) {
    const Snapshot end = unsteppedEnd(GetParam(), Speed::Schnell, kOnePairOutOfPlace);
    const std::vector<Snapshot> straight =
        steppedStraight(GetParam(), Speed::Schnell, kOnePairOutOfPlace);
    const int last = static_cast<int>(straight.size());

    prepare(GetParam(), Speed::Schnell, kOnePairOutOfPlace);
    click(form->cmdSort);
    EXPECT_TRUE(form->menDatenSchrittZurueck.enabled());
    EXPECT_FALSE(form->Pause);
    answerHalts("BBFFW");
    click(form->menDatenSchrittZurueck);

    expectHaltsAsStraight(straight, pointsOf("BBFFW", last));
    EXPECT_EQ(differences(end, shown()), "");
}

TEST_P(StepBackInEveryMode, AfterTheEndInAnotherModeComesBackInTheModeItSortedIn) {
    const std::vector<Snapshot> straight =
        steppedStraight(GetParam(), Speed::Schnell, kOnePairOutOfPlace);
    const int last = static_cast<int>(straight.size());

    prepare(GetParam(), Speed::Schnell, kOnePairOutOfPlace);
    click(form->cmdSort);
    // The learner turns to the next mode and the other speed before looking back.
    if (GetParam() == Mode::Optimiert)
        click(form->menDatenSortmodusRekursiv);
    else
        click(form->menDatenSortmodusOptimiert);
    click(form->optlangsam);
    answerHalts("W");
    click(form->menDatenSchrittZurueck);

    ASSERT_EQ(halts.size(), 1u);
    // Only the speed stays the learner's new choice.
    EXPECT_EQ(differences(atSlowSpeed(straight[static_cast<std::size_t>(last - 1)]), halts[0]), "");
}

TEST_P(StepBackInEveryMode, NothingIsDrawnOnTheWayBackAndNoTimePasses) {
    prepare(GetParam(), Speed::Schnell, kDescending);
    struct Write {
        std::string what;
        std::size_t halts;
    };
    std::vector<Write> writes;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        writes.push_back(
            {component.displayName() + "." + std::to_string(static_cast<int>(property)),
             halts.size()});
    });
    // Six steps into the first pass, one back, and forward again.
    answerHalts("FFFFFFBFW");
    click(form->menDatenEinzelschritt);
    ASSERT_EQ(halts.size(), 9u);
    EXPECT_EQ(differences(halts[5], halts[7]), "") << "not back at the sixth pause point";
    EXPECT_EQ(differences(halts[6], halts[8]), "");

    // From the press to the halt before, each property is drawn once: the window goes from
    // the one picture to the other, with none between.
    std::map<std::string, int> drawn;
    for (const Write& write : writes)
        if (write.halts == 7)
            ++drawn[write.what];
    EXPECT_GT(drawn.size(), 10u);
    for (const auto& [what, times] : drawn)
        EXPECT_EQ(times, 1) << what;
    EXPECT_EQ(sleepsAtHalt[7], sleepsAtHalt[6]) << "the way back slept";
    // The event loop still runs now and then on the way back.
    EXPECT_GE(yieldsAtHalt[7] - yieldsAtHalt[6], 3);
    EXPECT_LT(yieldsAtHalt[7] - yieldsAtHalt[6], (yieldsAtHalt[5] - yieldsAtHalt[0]) / 20);
    // Forward again, the step is animated as it was the first time: the same waits.
    const auto& sleeps = platform.sleeps();
    const std::vector<std::uint32_t> firstTime(sleeps.begin() + static_cast<long>(sleepsAtHalt[5]),
                                               sleeps.begin() + static_cast<long>(sleepsAtHalt[6]));
    const std::vector<std::uint32_t> again(sleeps.begin() + static_cast<long>(sleepsAtHalt[7]),
                                           sleeps.begin() + static_cast<long>(sleepsAtHalt[8]));
    EXPECT_GT(firstTime.size(), 50u);
    EXPECT_EQ(again, firstTime);
}

TEST_F(StepBack, BackAndForthAtOneHaltCancelOut) {
    const std::vector<Snapshot> straight =
        steppedStraight(Mode::Normal, Speed::Schnell, kDescending);
    prepare(Mode::Normal, Speed::Schnell, kDescending);
    answerHalts("FFxyBW");
    click(form->menDatenEinzelschritt);
    expectHaltsAsStraight(straight, {1, 2, 3, 3, 3, 2});
}

INSTANTIATE_TEST_SUITE_P(Modes, StepBackInEveryMode,
                         ::testing::Values(Mode::Normal, Mode::Rekursiv, Mode::Optimiert),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_F(StepBack, TheEntryStandsRightAfterTheSingleStepWithItsKeyAndIsDisabledAtFirst) {
    start("6");
    const auto& datenMenu = form->menDaten.entries();
    const auto step = std::find(datenMenu.begin(), datenMenu.end(), &form->menDatenEinzelschritt);
    ASSERT_NE(step, datenMenu.end());
    ASSERT_NE(step + 1, datenMenu.end());
    EXPECT_EQ(*(step + 1), &form->menDatenSchrittZurueck);
    EXPECT_EQ(form->menDatenSchrittZurueck.caption(), "Schritt &zur\u00FCck");
    EXPECT_EQ(form->menDatenSchrittZurueck.shortcut(), "Shift+F8");
    EXPECT_FALSE(form->menDatenSchrittZurueck.enabled());
}

TEST_F(StepBack, NewDataTakeTheWayBackIntoTheSortedRow) {
    prepare(Mode::Normal, Speed::Schnell, kDescending);
    click(form->cmdSort);
    ASSERT_TRUE(form->menDatenSchrittZurueck.enabled());
    pressNeueDaten("6");
    EXPECT_FALSE(form->menDatenSchrittZurueck.enabled());
    const Snapshot before = shown();
    // Even run in code, the reaction finds no sort to go back into.
    ui::deliverLearnerEvent([this] { form->menDatenSchrittZurueck_Click(); });
    EXPECT_EQ(differences(before, shown()), "");
    click(form->cmdOk);
    EXPECT_FALSE(form->menDatenSchrittZurueck.enabled());
}

TEST_F(StepBack, TheGraphWindowOpenedAfterAStepBackAndClosedAgainLeavesTheSortToGoOn) {
    // The graph window's run writes its own line into the protocol; the row's lines are
    // the other tests'.
    withProtocol = false;
    const Snapshot end = unsteppedEnd(Mode::Normal, Speed::Schnell, kDescending);
    const std::vector<Snapshot> straight =
        steppedStraight(Mode::Normal, Speed::Schnell, kDescending);
    const int last = static_cast<int>(straight.size());

    // F8 three times, Shift+F8 twice; at the second pause point a sort in the graph window,
    // and back.
    const std::string answers = "FFFBB"
                                "GSO" +
                                std::string(static_cast<std::size_t>(last - 2), 'F') + "W";
    prepare(Mode::Normal, Speed::Schnell, kDescending);
    bool hiddenWhileTheGraphWindowSorts = false;
    platform.when([this] { return form->Grafikfenster && form->Grafikfenster->visible(); },
                  [&] { hiddenWhileTheGraphWindowSorts = !form->visible(); });
    answerHalts(answers);
    click(form->menDatenEinzelschritt);

    EXPECT_TRUE(hiddenWhileTheGraphWindowSorts);
    ASSERT_TRUE(form->Grafikfenster);
    EXPECT_FALSE(form->Grafikfenster->visible());
    EXPECT_EQ(form->Grafikfenster->Vergleiche(), 4950) << "the graph window sorted in full";
    // While the graph window is open the sorting window is hidden, and otherwise unchanged.
    const std::vector<int> points = pointsOf(answers);
    ASSERT_EQ(halts.size(), points.size());
    for (std::size_t n = 6; n <= 7; ++n) {
        Snapshot hidden = straight[1];
        std::replace(hidden.begin(), hidden.end(), std::string("frmZahlenreigen.Visible=true"),
                     std::string("frmZahlenreigen.Visible=false"));
        EXPECT_EQ(differences(hidden, halts[n]), "") << "halt " << n + 1;
        halts[n] = straight[1];
    }
    expectHaltsAsStraight(straight, points);
    EXPECT_EQ(differences(end, shown()), "");
}

// The protocol's lines in a halt's picture.
std::vector<std::string> protocolIn(const Snapshot& shown) {
    std::vector<std::string> lines;
    for (const std::string& line : shown)
        if (line.rfind("protocol:", 0) == 0)
            lines.push_back(line);
    return lines;
}

// A graph run between two halts writes its line; a step back then takes back and writes again
// only the sort's own lines, each in its place, and the lines it takes back come again after
// the graph run's, when the sort passes there once more.
TEST_F(StepBack, KeepsTheProtocolInTheOrderTheLinesWereWritten) {
    const std::string start =
        "protocol: | Start, normal | 60000 50000 40000 30000 20000 10000 |  | ";
    const std::string pass1 =
        "protocol: | Durchlauf 1 | 50000 40000 30000 20000 10000 60000 | 5 | 5";
    const std::string graphRun = "protocol: | Alternative 1 | 100 Balken, kleinster Wert 500, "
                                 "gr\u00F6\u00DFter Wert 5945, sortiert | 99 | 0";
    prepare(Mode::Normal, Speed::Schnell, kDescending);
    // Into the second pass, to its second pause point; a run of the bars; back to the pass's
    // first pause point, then back over its start into the first pass, and on to the end.
    answerHalts(std::string(16, 'F') + "GA1O" + "BB" + std::string(40, 'F') + "W");
    click(form->menDatenEinzelschritt);

    ASSERT_GE(halts.size(), 23u);
    EXPECT_THAT(protocolIn(halts[16]), ::testing::ElementsAre(start, pass1)) << "before the run";
    EXPECT_THAT(protocolIn(halts[21]), ::testing::ElementsAre(start, pass1, graphRun))
        << "back in the second pass";
    EXPECT_THAT(protocolIn(halts[22]), ::testing::ElementsAre(start, graphRun))
        << "back in the first pass";
    EXPECT_THAT(protocolIn(shown()),
                ::testing::ElementsAre(
                    start, graphRun, pass1,
                    "protocol: | Durchlauf 2 | 40000 30000 20000 10000 50000 60000 | 4 | 4",
                    "protocol: | Durchlauf 3 | 30000 20000 10000 40000 50000 60000 | 3 | 3",
                    "protocol: | Durchlauf 4 | 20000 10000 30000 40000 50000 60000 | 2 | 2",
                    "protocol: | Durchlauf 5 | 10000 20000 30000 40000 50000 60000 | 1 | 1",
                    "protocol: | Summe | 10000 20000 30000 40000 50000 60000 | 15 | 15"));
}

enum class Way { Ende, Beenden, CloseBox, Signal };

class EndingOnTheWayBack : public StepBack, public ::testing::WithParamInterface<Way> {};

TEST_P(EndingOnTheWayBack, EndsAtOnceAndDrawsNothingMore) {
    prepare(Mode::Optimiert, Speed::Schnell, kDescending);
    std::vector<std::string> afterTheEnd;
    platform.onWrite([&](const ui::Component& component, ui::Property) {
        if (platform.quitRequested())
            afterTheEnd.push_back(component.displayName());
    });
    answerHalts("FFFFB");
    onTheWayBackFrom(5, [&] {
        switch (GetParam()) {
        case Way::Ende:
            form->cmdEnde.learnerClick();
            break;
        case Way::Beenden:
            form->menProgrammBeenden.learnerClick();
            break;
        case Way::CloseBox:
            form->learnerClose();
            break;
        case Way::Signal:
            // As the watch of SIGTERM ends the program from the event loop.
            ui::platform().endProgram();
        }
    });
    click(form->menDatenEinzelschritt);

    ASSERT_FALSE(onTheWay.empty()) << "no yield on the way back";
    EXPECT_EQ(halts.size(), 5u) << "halted again after the end";
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form->visible());
    EXPECT_THAT(afterTheEnd, IsEmpty());
    EXPECT_EQ(ui::learnerEventDepth(), 0);
}

std::string nameOf(Way way) {
    switch (way) {
    case Way::Ende:
        return "Ende";
    case Way::Beenden:
        return "Beenden";
    case Way::CloseBox:
        return "CloseBox";
    case Way::Signal:
        return "Signal";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingOnTheWayBack,
                         ::testing::Values(Way::Ende, Way::Beenden, Way::CloseBox, Way::Signal),
                         [](const auto& info) { return nameOf(info.param); });

// A learner's action on the way back, and the pause point where the sort halts next.
struct ReactionCase {
    const char* name;
    // The answers at the halts until the step back, the last of them Shift+F8.
    std::string before;
    // Done at the first yield on the way back.
    char reaction;
    // Where the sort halts next; 0 for nowhere, it runs to its end.
    int haltsAt;
};

void PrintTo(const ReactionCase& c, std::ostream* out) {
    *out << c.name;
}

class ReactionOnTheWayBack : public StepBack, public ::testing::WithParamInterface<ReactionCase> {
protected:
    bool reacted = false;
    // Whether the step back could be chosen at the sort's last yield after the reaction.
    bool backEnabledAtLastYield = false;
};

TEST_P(ReactionOnTheWayBack, ActsAsDuringASort) {
    const ReactionCase& c = GetParam();
    const Snapshot end = unsteppedEnd(Mode::Rekursiv, Speed::Schnell, kDescending);
    const std::vector<Snapshot> straight =
        steppedStraight(Mode::Rekursiv, Speed::Schnell, kDescending);

    prepare(Mode::Rekursiv, Speed::Schnell, kDescending);
    answerHalts(c.before + "W");
    const std::size_t haltsBefore = c.before.size();
    onTheWayBackFrom(haltsBefore, [&] {
        reacted = true;
        if (c.reaction == 'L')
            form->optlangsam.learnerClick();
        else
            answer(c.reaction);
    });
    const int run = run_;
    platform.when(
        [this, run] {
            if (run == run_ && reacted)
                backEnabledAtLastYield = form->menDatenSchrittZurueck.enabled();
            return false;
        },
        [] {});
    click(form->menDatenEinzelschritt);

    ASSERT_FALSE(onTheWay.empty()) << "no yield on the way back";
    EXPECT_NE(differences(halts.back(), onTheWay), "") << "already back";
    if (c.haltsAt == 0) {
        EXPECT_EQ(halts.size(), haltsBefore);
        EXPECT_FALSE(backEnabledAtLastYield) << "free while the sort ran on unhalted";
        EXPECT_EQ(differences(end, shown()), "");
        return;
    }
    ASSERT_EQ(halts.size(), haltsBefore + 1);
    const bool slow = c.reaction == 'L';
    const Snapshot& there = straight[static_cast<std::size_t>(c.haltsAt - 1)];
    EXPECT_EQ(differences(slow ? atSlowSpeed(there) : there, halts.back()), "");
    EXPECT_EQ(differences(slow ? atSlowSpeed(end) : end, shown()), "") << "the sort ends otherwise";
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ReactionOnTheWayBack,
    ::testing::Values(
        // "&Weiter": the sort runs on from the pause point before, to its end.
        ReactionCase{"Weiter", "FFFFFFFFFB", 'W', 0},
        // F8 on the way: it halts there anyway.
        ReactionCase{"SingleStep", "FFFFFFFFFB", 'F', 9},
        // Shift+F8 again: one further back.
        ReactionCase{"StepBackAgain", "FFFFFFFFFB", 'B', 8},
        // Shift+F8 again back to a pause point the way back has passed already.
        ReactionCase{"StepBackAgainBehindTheWay", "FFFB", 'B', 2},
        // The other speed: the same pause point, now slow.
        ReactionCase{"Slow", "FFFFFFFFFB", 'L', 9}),
    [](const auto& info) { return std::string(info.param.name); });

// What a listener hears after a step back: the line of the pause point the sort has gone back
// to, once, and nothing of the comparisons passed on the way.
struct HeardCase {
    const char* name;
    Mode mode;
    const Row* row;
    // The answers up to the step back, the last of them Shift+F8.
    std::string answers;
    std::vector<std::string> heard;
};

void PrintTo(const HeardCase& c, std::ostream* out) {
    *out << c.name;
}

class HeardAfterAStepBack : public StepBack, public ::testing::WithParamInterface<HeardCase> {};

TEST_P(HeardAfterAStepBack, IsWhatThePanelShowsThere) {
    const HeardCase& c = GetParam();
    prepare(c.mode, Speed::Schnell, *c.row);
    // Each line with the halts recorded when it was said.
    std::vector<std::pair<std::size_t, std::string>> said;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Announcement)
            said.emplace_back(halts.size(), component.announcement());
    });
    answerHalts(c.answers + "W");
    click(form->menDatenEinzelschritt);

    std::vector<std::string> afterTheStepBack;
    for (const auto& [haltsBefore, line] : said)
        if (haltsBefore == c.answers.size())
            afterTheStepBack.push_back(line);
    EXPECT_EQ(afterTheStepBack, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    PausePoints, HeardAfterAStepBack,
    ::testing::Values(
        // Back to the marker under the next cell: the question, not the last decision.
        HeardCase{"BeforeTheDecisionNormal",
                  Mode::Normal,
                  &kDescending,
                  "FFFFB",
                  {"Vergleiche 60000 mit 40000"}},
        HeardCase{"BeforeTheDecisionRecursive",
                  Mode::Rekursiv,
                  &kDescending,
                  "FFFFB",
                  {"Vergleiche 60000 mit 40000"}},
        HeardCase{"BeforeTheDecisionOptimised",
                  Mode::Optimiert,
                  &kDescending,
                  "FFFFB",
                  {"Vergleiche 60000 mit 40000"}},
        // Back to the explanation standing: its decision.
        HeardCase{"ExplanationNormal",
                  Mode::Normal,
                  &kDescending,
                  "FFFFFB",
                  {"60000 hinter 40000, Tausch"}},
        HeardCase{"ExplanationWithoutExchangeRecursive",
                  Mode::Rekursiv,
                  &kOnePairOutOfPlace,
                  "FFB",
                  {"10000 vor 20000, kein Tausch"}},
        HeardCase{"ExplanationWithoutExchangeOptimised",
                  Mode::Optimiert,
                  &kOnePairOutOfPlace,
                  "FFB",
                  {"10000 vor 20000, kein Tausch"}},
        // Back to the pair just exchanged: the row as the exchange left it.
        HeardCase{"AfterTheExchangeNormal",
                  Mode::Normal,
                  &kDescending,
                  "FFFFFFB",
                  {"getauscht: 50000 40000 60000 30000 20000 10000"}},
        HeardCase{"AfterTheExchangeRecursive",
                  Mode::Rekursiv,
                  &kDescending,
                  "FFFFFFB",
                  {"getauscht: 50000 40000 60000 30000 20000 10000"}},
        HeardCase{"AfterTheExchangeOptimised",
                  Mode::Optimiert,
                  &kOnePairOutOfPlace,
                  "FFFFFFFB",
                  {"getauscht: 10000 20000 30000 40000 50000 60000"}},
        // Back over a pass's end into the pass before: its last exchange, not the new pass.
        HeardCase{"OverThePassEndNormal",
                  Mode::Normal,
                  &kDescending,
                  std::string(15, 'F') + "B",
                  {"getauscht: 50000 40000 30000 20000 10000 60000"}},
        HeardCase{"OverThePassEndRecursive",
                  Mode::Rekursiv,
                  &kDescending,
                  std::string(15, 'F') + "B",
                  {"getauscht: 50000 40000 30000 20000 10000 60000"}},
        HeardCase{"OverThePassEndOptimised",
                  Mode::Optimiert,
                  &kDescending,
                  std::string(15, 'F') + "B",
                  {"getauscht: 50000 40000 30000 20000 10000 60000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepBack, WiederholenAndBeispieleSayNothingOfTheSortBefore) {
    prepare(Mode::Normal, Speed::Schnell, kDescending);
    click(form->cmdSort);
    std::vector<std::string> said;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Announcement)
            said.push_back(component.announcement());
    });
    click(form->menDatenWiederholen);
    click(form->menDatenBeispieleAbsteigend);
    click(form->cmdOk);
    // Only the row that "&Wiederholen" put back.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Reihe wie zu Beginn: 60000 50000 40000 30000 20000 10000"}));
}

TEST_F(StepBack, AfterTheEndTheModeChosenFromTheMenuComesBackWithItsMark) {
    prepare(Mode::Normal, Speed::Schnell, kOnePairOutOfPlace);
    click(form->menDatenSortmodusRekursiv);
    answerHalts("");
    click(form->menDatenEinzelschritt);
    const std::vector<Snapshot> straight = halts;
    ASSERT_FALSE(straight.empty());

    prepare(Mode::Normal, Speed::Schnell, kOnePairOutOfPlace);
    click(form->menDatenSortmodusRekursiv);
    click(form->cmdSort);
    // The menu's "&Optimiert" takes the mark off "&Rekursiv" and locks it.
    click(form->menDatenSortmodusOptimiert);
    answerHalts("W");
    click(form->menDatenSchrittZurueck);

    ASSERT_EQ(halts.size(), 1u);
    EXPECT_EQ(differences(straight.back(), halts[0]), "");
}
