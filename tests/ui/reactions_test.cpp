/*
 * Checks when buttons, options and check boxes run their click reactions, for changes made in code
 * and for learner clicks. The fixture gives each control a reaction that writes a line to the
 * trace, and the tests compare that trace with the lines expected, in order. Most tests clear the
 * trace after setting up, so that only the step under test is counted.
 */
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/optionbutton.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Changes made in code run the reactions as a learner's would, inside the statement.
class CodeChanges : public uitest::ShownWindow {
protected:
    CodeChanges() {
        cmdSort.onClick([this] { note("cmdSort"); });
        for (ui::OptionButton* option : {&optNormal, &optOptimiert, &optRekursiv, &optkurz})
            option->onClick([this, option] {
                // Writes down both values as they stand while the reaction runs, which shows
                // whether the siblings were already deselected by then.
                note(option->name() + ": normal=" + std::to_string(optNormal.value()) +
                     " optimiert=" + std::to_string(optOptimiert.value()));
            });
        chkRekursiv.onClick([this] { note("chk=" + std::to_string(chkRekursiv.value())); });
    }

    ui::CommandButton cmdSort{form, "cmdSort"};
    ui::OptionButton optNormal{form, "optNormal"};
    ui::OptionButton optOptimiert{form, "optOptimiert"};
    ui::OptionButton optRekursiv{form, "optRekursiv"};
    // The frame is a container of its own, so optkurz forms a group apart from the three options
    // that sit directly on the form.
    ui::Frame fraSpeed{form, "fraSpeed"};
    ui::OptionButton optkurz{fraSpeed, "optkurz"};
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
};

TEST_F(CodeChanges, PressingAButtonRunsItsReactionInsideTheStatement) {
    note("before");
    cmdSort.setValue(true);
    note("after");
    // Setting false is no press, so the trace gets no second "cmdSort".
    cmdSort.setValue(false);
    EXPECT_THAT(trace, ElementsAre("before", "cmdSort", "after"));
}

TEST_F(CodeChanges, SelectingAnOptionDeselectsItsSiblingsBeforeItsReactionRuns) {
    optNormal.setValue(true);
    // The second line of the trace must already read normal=0: optNormal is cleared before the
    // reaction of optOptimiert starts.
    optOptimiert.setValue(true);
    EXPECT_THAT(trace, ElementsAre("optNormal: normal=1 optimiert=0",
                                   "optOptimiert: normal=0 optimiert=1"));
    EXPECT_FALSE(optNormal.value());
    EXPECT_FALSE(optRekursiv.value());
}

TEST_F(CodeChanges, SelectingTheSelectedOptionRunsNothing) {
    optNormal.setValue(true);
    trace.clear();
    optNormal.setValue(true);
    // A learner's click on the selected option is as silent as setting it again in code.
    learner([&] { optNormal.learnerClick(); });
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_TRUE(optNormal.value());
}

TEST_F(CodeChanges, OptionsOfDifferentContainersAreIndependent) {
    optNormal.setValue(true);
    optkurz.setValue(true);
    EXPECT_TRUE(optNormal.value());
    EXPECT_TRUE(optkurz.value());
    // Deselects optNormal, its sibling on the form, but must not reach into the frame.
    optOptimiert.setValue(true);
    EXPECT_TRUE(optkurz.value());
}

TEST_F(CodeChanges, DeselectingAnOptionRunsNothingAndMayLeaveTheGroupEmpty) {
    optNormal.setValue(true);
    trace.clear();
    optNormal.setValue(false);
    // This one was not selected to begin with; clearing it must neither react nor select another
    // option.
    optOptimiert.setValue(false);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(optNormal.value());
    EXPECT_FALSE(optOptimiert.value());
    EXPECT_FALSE(optRekursiv.value());
    // A later selection of the same option runs its reaction again.
    optNormal.setValue(true);
    EXPECT_THAT(trace, ElementsAre("optNormal: normal=1 optimiert=0"));
}

TEST_F(CodeChanges, ACheckBoxReactsOnlyToAChangeOfItsValue) {
    struct Step {
        int from, to;
        bool reacts;
        int after;
    };
    // The steps form a chain: each starts from the value the one before left. 0, 1 and 2 are
    // taken; 3 and -1 are ignored, so the box keeps its 0 and nothing runs.
    const Step steps[] = {
        {0, 0, false, 0}, {0, 1, true, 1},  {1, 1, false, 1},  {1, 2, true, 2},
        {2, 2, false, 2}, {2, 0, true, 0},  {0, 2, true, 2},   {2, 1, true, 1},
        {1, 0, true, 0},  {0, 3, false, 0}, {0, -1, false, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.from) + " -> " + std::to_string(step.to));
        // An assertion that stops the test, because after a broken link the remaining steps would
        // start from the wrong value.
        ASSERT_EQ(chkRekursiv.value(), step.from);
        trace.clear();
        chkRekursiv.setValue(step.to);
        EXPECT_EQ(chkRekursiv.value(), step.after);
        if (step.reacts)
            EXPECT_THAT(trace, ElementsAre("chk=" + std::to_string(step.after)));
        else
            EXPECT_THAT(trace, IsEmpty());
    }
}

TEST_F(CodeChanges, ALearnerClickClearsACheckedOrGreyedBoxAndChecksAnUncheckedOne) {
    // A click never leads to 2: from 2 the box goes to 0, and only from 0 to 1.
    const std::pair<int, int> clicks[] = {{0, 1}, {1, 0}, {2, 0}};
    for (auto [from, to] : clicks) {
        SCOPED_TRACE(std::to_string(from));
        chkRekursiv.setValue(from);
        // Going from 0 to 2 in the line above runs the reaction itself, so its entry has to go
        // before the click.
        trace.clear();
        learner([&] { chkRekursiv.learnerClick(); });
        EXPECT_EQ(chkRekursiv.value(), to);
        EXPECT_THAT(trace, ElementsAre("chk=" + std::to_string(to)));
    }
}

} // namespace
