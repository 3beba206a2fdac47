/*
 * Checks the platform that stands in for a real desktop in the tests: it runs scripted learner
 * actions at chosen yields, keeps a virtual clock and records what the program asks of it. Actions
 * are set first and run when the program yields or waits. Sleeps move the clock on to a tick
 * without counting as yields. Further tests cover the input box, help calls, observed writes and
 * the seeded random numbers.
 */
#include "ui/controlarray.h"
#include "ui/label.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Script : public uitest::ShownWindow {
protected:
    // Where an action ran: the yield and how deep in learner events.
    std::string here() const {
        // Depth 1 means the action runs as a learner event; a greater depth means one event was
        // delivered inside another.
        return "yield " + std::to_string(platform.yields()) + " depth " +
               std::to_string(ui::learnerEventDepth());
    }
};

TEST_F(Script, AnActionSetForAYieldRunsThereAsALearnerEvent) {
    platform.atYield(3, [this] { note("a " + here()); });
    // Two actions for the same yield run in the order they were set.
    platform.atYield(3, [this] { note("b " + here()); });
    platform.atYield(5, [this] { note("c " + here()); });
    for (int i = 0; i < 6; ++i)
        platform.yield();
    EXPECT_THAT(trace, ElementsAre("a yield 3 depth 1", "b yield 3 depth 1", "c yield 5 depth 1"));
}

TEST_F(Script, AConditionalActionRunsOnceAtTheFirstYieldWhereItsConditionHolds) {
    int step = 0;
    // step is captured by reference, so the condition sees the loop's present value. It holds from
    // 4 to 8, yet the action runs only at the fourth yield.
    platform.when([&] { return step >= 4; }, [this] { note(here()); });
    for (step = 1; step <= 8; ++step)
        platform.yield();
    EXPECT_THAT(trace, ElementsAre("yield 4 depth 1"));
}

TEST_F(Script, AnActionMaySetMoreActionsAndYieldItself) {
    platform.atYield(2, [this] {
        note("outer " + here());
        platform.atYield(3, [this] { note("inner " + here()); });
        // This nested yield is number 3, so the inner action runs inside the outer one, at depth
        // 2. Back in the outer action the count stays at 3 and the depth is 1 again.
        platform.yield();
        note("outer again " + here());
    });
    for (int i = 0; i < 4; ++i)
        platform.yield();
    EXPECT_THAT(trace, ElementsAre("outer yield 2 depth 1", "inner yield 3 depth 2",
                                   "outer again yield 3 depth 1"));
}

TEST_F(Script, WaitingRunsTheNextActionAtOnce) {
    // Nothing has yielded yet, so waiting has to move the count straight on to 40 instead of going
    // there one yield at a time.
    platform.atYield(40, [this] { note(here()); });
    platform.waitForEvents();
    EXPECT_THAT(trace, ElementsAre("yield 40 depth 1"));
    EXPECT_EQ(platform.blockingYields(), 1);
}

TEST_F(Script, WaitingWithNoActionLeftThrowsInsteadOfHanging) {
    EXPECT_THROW(platform.waitForEvents(), ui::ScriptExhausted);
    // A condition that nothing can make true while waiting does not count as an action.
    platform.when([] { return false; }, [] {});
    EXPECT_THROW(platform.waitForEvents(), ui::ScriptExhausted);
}

TEST_F(Script, AnExhaustedScriptInsideALearnerEventLeavesNoEventOpen) {
    // The exception passes out through the open learner event, which must still be closed on the
    // way. Otherwise the depth would stay at 1 and later events would count as nested.
    EXPECT_THROW(learner([this] { platform.waitForEvents(); }), ui::ScriptExhausted);
    EXPECT_EQ(ui::learnerEventDepth(), 0);
}

TEST_F(Script, SleepsAreRecordedAsAskedAndAdvanceOnlyTheVirtualClockToTheirTicks) {
    platform.sleep(10);
    platform.sleep(0);
    platform.sleep(25);
    EXPECT_THAT(platform.sleeps(), ElementsAre(10u, 0u, 25u));
    // 10 ms end on the first tick, 25 more on the third: 46.875 ms.
    EXPECT_EQ(platform.now(), 3 * 15.625);
    EXPECT_EQ(platform.yields(), 0);
    // Empties only the record; the clock keeps its time.
    platform.clearSleeps();
    EXPECT_THAT(platform.sleeps(), IsEmpty());
    EXPECT_EQ(platform.now(), 3 * 15.625);
}

// The classic desktop's timer: a sleep ends on the first tick of 15.625 ms at or after its end.
struct SleepOnTheTick {
    std::string name;
    double startMs;
    std::uint32_t sleepMs;
    double wakeMs;
};

class SleepsEndOnATick : public ::testing::TestWithParam<SleepOnTheTick> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(SleepsEndOnATick, TheFirstTickAtOrAfterTheirEnd) {
    // Spent time moves the clock by just that amount, with no rounding to a tick, so a sleep can
    // begin between ticks.
    platform.spend(GetParam().startMs);
    platform.sleep(GetParam().sleepMs);
    EXPECT_EQ(platform.now(), GetParam().wakeMs);
}

// 14.625 + 1 ends right on the tick at 15.625 and wakes there, while 14.7 + 1 = 15.7 has just
// missed it and waits until 31.25. A sleep of 0 does not wait for a tick at all.
INSTANTIATE_TEST_SUITE_P(
    Ticks, SleepsEndOnATick,
    ::testing::Values(SleepOnTheTick{"OneMillisecondFromATick", 0, 1, 15.625},
                      SleepOnTheTick{"OneMillisecondFromMidTick", 7, 1, 15.625},
                      SleepOnTheTick{"EndingRightOnATick", 14.625, 1, 15.625},
                      SleepOnTheTick{"EndingJustPastATick", 14.7, 1, 31.25},
                      SleepOnTheTick{"EightTicksToTheMillisecond", 0, 125, 125},
                      SleepOnTheTick{"ZeroReturnsAtOnce", 7, 0, 7},
                      SleepOnTheTick{"ZeroOnATick", 15.625, 0, 15.625}),
    [](const auto& info) { return info.param.name; });

// A motion step is a sleep of 1 ms and the work until the next one: it keeps to one tick as long
// as the work stays below a tick less the millisecond, and slips a whole tick beyond that.
struct StepWork {
    std::string name;
    double workMs;
    int ticksPerStep;
};

class MotionSteps : public ::testing::TestWithParam<StepWork> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(MotionSteps, KeepTheBeatWhileTheirWorkFitsInATick) {
    constexpr int kSteps = 28;
    // Brings the clock onto a tick first, so that every step measured below starts on one.
    platform.sleep(1);
    const double firstWake = platform.now();
    for (int step = 0; step < kSteps; ++step) {
        platform.spend(GetParam().workMs);
        platform.sleep(1);
    }
    // With 14.6 ms of work a step ends at 15.6, within one tick. With 14.7 it ends at 15.7 and
    // takes two, so 28 steps last 875 ms instead of 437.5.
    EXPECT_DOUBLE_EQ(platform.now() - firstWake, kSteps * GetParam().ticksPerStep * 15.625);
}

INSTANTIATE_TEST_SUITE_P(Work, MotionSteps,
                         ::testing::Values(StepWork{"None", 0, 1}, StepWork{"Offscreen", 0.1, 1},
                                           StepWork{"SlowXServer", 14.6, 1},
                                           StepWork{"MoreThanATickLessTheStep", 14.7, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Script, TheInputBoxGivesTheQueuedAnswersThenItsDefault) {
    platform.answerInputBox("7");
    // A cancel takes its place in the queue like an answer. The third call finds the queue used up
    // and returns the default it was given.
    platform.cancelInputBox();
    const std::string prompt = std::string("Wieviele Elemente?") + "\r\n" + "(6 - 12)";
    EXPECT_EQ(platform.inputBox(prompt, "Festlegung", "12"), "7");
    EXPECT_EQ(platform.inputBox(prompt, "Festlegung", "12"), "");
    EXPECT_EQ(platform.inputBox(prompt, "Festlegung", "12"), "12");
    // Stops the test here if a prompt is missing, since the lines below index the third one.
    ASSERT_EQ(platform.prompts().size(), 3u);
    EXPECT_EQ(platform.prompts()[2].prompt, prompt);
    EXPECT_EQ(platform.prompts()[2].title, "Festlegung");
    EXPECT_EQ(platform.prompts()[2].defaultAnswer, "12");
}

TEST_F(Script, HelpCallsAreRecorded) {
    platform.showHelp("Zahlenreigen.hlp", ui::kHelpContext, 110, "");
    platform.showHelp("Zahlenreigen.hlp", ui::kHelpFinder, 0, "");
    using Call = ui::ScriptedPlatform::HelpCall;
    EXPECT_THAT(platform.helpCalls(), ElementsAre(Call{"Zahlenreigen.hlp", ui::kHelpContext, 110},
                                                  Call{"Zahlenreigen.hlp", ui::kHelpFinder, 0}));
}

TEST_F(Script, WritesAreObservedOnceTheirWindowIsLoaded) {
    ui::Form frmGrafisch("frmGrafisch");
    ui::Label lblTitel(frmGrafisch, "lblTitel");
    ui::ControlArray<ui::Label> lblEl(frmGrafisch, "lblEl");
    platform.onWrite([this](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Caption)
            note(component.displayName());
    });
    // The form is not loaded yet, so this write must leave no line in the trace.
    lblTitel.setCaption("vor dem Laden");
    frmGrafisch.show();
    lblTitel.setCaption("geladen");
    // An element made at run time is seen from its making on.
    lblEl.load(2).setCaption("neu");
    EXPECT_THAT(trace, ElementsAre("lblTitel", "lblEl(2)"));
}

TEST_F(Script, TheGeneratorIsSeededAndReseedingIsCounted) {
    std::vector<double> first, second;
    {
        // The block ends this platform before the next one is made; both must start from the same
        // seed to give equal numbers.
        ui::ScriptedPlatform other;
        for (int i = 0; i < 5; ++i)
            first.push_back(other.nextRandom());
    }
    ui::ScriptedPlatform again;
    for (int i = 0; i < 5; ++i)
        second.push_back(again.nextRandom());
    EXPECT_EQ(first, second);
    again.reseedRandomFromClock();
    EXPECT_EQ(again.reseeds(), 1);
    EXPECT_NE(again.nextRandom(), first[0]);
}

} // namespace
