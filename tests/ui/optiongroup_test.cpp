// A group of option buttons on the keyboard: one tab stop, and the arrow keys walk it.
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/optionbutton.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class OptionGroup : public uitest::ShownWindow {
protected:
    OptionGroup() {
        form.setFocusOrder({&cmdA, &optC, &optB, &optD, &cmdE});
        for (ui::OptionButton* option : {&optB, &optC, &optD})
            option->onClick([this, option] { note(option->name()); });
    }
    void arrow(int step) {
        learner([&] { dynamic_cast<ui::OptionButton&>(*form.activeControl()).learnerArrow(step); });
    }

    ui::CommandButton cmdA{form, "cmdA"};
    ui::Frame fraGruppe{form, "fraGruppe"};
    ui::OptionButton optB{fraGruppe, "optB"};
    ui::OptionButton optC{fraGruppe, "optC"};
    ui::OptionButton optD{fraGruppe, "optD"};
    ui::CommandButton cmdE{form, "cmdE"};
};

TEST_F(OptionGroup, TabStopsOnceAtTheSelectedOption) {
    optD.setValue(true);
    trace.clear();
    EXPECT_THAT(tabs(4), ElementsAre("cmdA", "optD", "cmdE", "cmdA"));
    // Without a selection the group's first option in the focus order is its stop.
    optD.setValue(false);
    EXPECT_THAT(tabs(2), ElementsAre("optC", "cmdE"));
    EXPECT_TRUE(trace.empty()) << "tabbing into a group selects nothing";
}

TEST_F(OptionGroup, ArrowsWalkTheGroupInFocusOrderRoundTheEndsAndSelectAsAClick) {
    optC.setValue(true);
    trace.clear();
    learner([&] { form.learnerFocus(optC); });
    arrow(1);
    arrow(1);
    EXPECT_EQ(form.activeControl(), &optD);
    arrow(1);
    EXPECT_EQ(form.activeControl(), &optC);
    arrow(-1);
    EXPECT_THAT(trace, ElementsAre("optB", "optD", "optC", "optD"));
    EXPECT_TRUE(optD.value());
    EXPECT_FALSE(optB.value());
    EXPECT_FALSE(optC.value());
}

TEST_F(OptionGroup, ArrowsPassOverAnOptionTheLearnerCannotReach) {
    optC.setValue(true);
    optB.setEnabled(false);
    trace.clear();
    learner([&] { form.learnerFocus(optC); });
    arrow(1);
    EXPECT_EQ(form.activeControl(), &optD);
    EXPECT_THAT(trace, ElementsAre("optD"));
    optD.setEnabled(false);
    // Alone in reach, the option keeps the focus and nothing is selected.
    learner([&] { form.learnerFocus(optC); });
    arrow(1);
    EXPECT_EQ(form.activeControl(), &optC);
    EXPECT_THAT(trace, ElementsAre("optD"));
}

} // namespace
