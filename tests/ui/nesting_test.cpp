/*
 * Checks that setting a control's value in code runs its click reaction at once, inside the
 * statement that set it. Reactions note when they are entered and left, so the trace shows the
 * nesting as matching pairs. The cases go from one box setting itself back, through a chain of
 * three controls, to a button that presses itself 200 levels deep.
 */
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/optionbutton.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class Nesting : public uitest::ShownWindow {};

TEST_F(Nesting, ACheckBoxReactionThatSetsTheBoxBackRunsTheInnerReactionInsideTheOuter) {
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
    chkRekursiv.onClick([&] {
        note("in " + std::to_string(chkRekursiv.value()));
        if (chkRekursiv.value() == ui::CheckBox::Checked)
            chkRekursiv.setValue(ui::CheckBox::Unchecked);
        // The value is read afresh here. The inner run has already set it to 0, so the outer run,
        // which came in with 1, also leaves with 0.
        note("out " + std::to_string(chkRekursiv.value()));
    });
    learner([&] { chkRekursiv.learnerClick(); });
    EXPECT_THAT(trace, ElementsAre("in 1", "in 0", "out 0", "out 0"));
    EXPECT_EQ(chkRekursiv.value(), ui::CheckBox::Unchecked);
}

TEST_F(Nesting, ReactionsOfDifferentControlsChainInStatementOrder) {
    ui::CommandButton cmdNeu{form, "cmdNeu"};
    ui::OptionButton optZufall{form, "optZufall"};
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
    // Being disabled does not stop a press made by code: the reaction below still runs.
    cmdNeu.setEnabled(false);
    cmdNeu.onClick([&] {
        note("cmdNeu in");
        optZufall.setValue(true);
        note("cmdNeu out");
    });
    optZufall.onClick([&] {
        note("optZufall in");
        // Grayed is the value 2 seen in the trace, and it runs the reaction just as a checked box
        // would.
        chkRekursiv.setValue(ui::CheckBox::Grayed);
        note("optZufall out");
    });
    chkRekursiv.onClick([&] { note("chkRekursiv " + std::to_string(chkRekursiv.value())); });
    cmdNeu.setValue(true);
    EXPECT_THAT(trace, ElementsAre("cmdNeu in", "optZufall in", "chkRekursiv 2", "optZufall out",
                                   "cmdNeu out"));
}

TEST_F(Nesting, AButtonThatPressesItselfNestsToAnyDepth) {
    constexpr int depth = 200;
    ui::CommandButton cmdSort{form, "cmdSort"};
    cmdSort.setEnabled(false);
    int level = 0;
    cmdSort.onClick([&] {
        // Each level keeps its own number, because the shared counter already stands at 200 when
        // the levels start to return.
        const int mine = ++level;
        note("in " + std::to_string(mine));
        if (mine < depth)
            cmdSort.setValue(true);
        note("out " + std::to_string(mine));
    });
    learner([&] { cmdSort.setValue(true); });
    std::vector<std::string> expected;
    for (int i = 1; i <= depth; ++i)
        expected.push_back("in " + std::to_string(i));
    // The levels are left in reverse order, the deepest first, which makes 400 notes in all.
    for (int i = depth; i >= 1; --i)
        expected.push_back("out " + std::to_string(i));
    EXPECT_THAT(trace, ElementsAreArray(expected));
}

} // namespace
