// The keyboard when a sort starts: where the sort locks the control that had it, it goes to
// "&Warten", so that Space pauses; it never moves on to "&Ende".
#include "record.h"

#include <string>

namespace {

struct Start {
    const char* name;
    // The control that has the keyboard as the sort starts.
    ui::Control& (*focused)(frmZahlenreigen&);
    // How the learner starts it.
    void (*start)(frmZahlenreigen&);
    // Where the keyboard is once the sort runs.
    ui::Control& (*expected)(frmZahlenreigen&);
};

ui::Control& sortButton(frmZahlenreigen& f) {
    return f.cmdSort;
}
ui::Control& normal(frmZahlenreigen& f) {
    return f.optNormal;
}
ui::Control& optimised(frmZahlenreigen& f) {
    return f.optOptimiert;
}
ui::Control& recursive(frmZahlenreigen& f) {
    return f.chkRekursiv;
}
ui::Control& newData(frmZahlenreigen& f) {
    return f.cmdNeu;
}
ui::Control& graphDemo(frmZahlenreigen& f) {
    return f.cmdGrafisch;
}
ui::Control& pause(frmZahlenreigen& f) {
    return f.cmdPause;
}

// Alt+S gives the button the keyboard, then presses it.
void altS(frmZahlenreigen& f) {
    f.cmdSort.learnerClick();
}
void menuEntry(frmZahlenreigen& f) {
    f.menDatenSortieren.learnerClick();
}
void f8(frmZahlenreigen& f) {
    f.menDatenEinzelschritt.learnerClick();
}

const Start kStarts[] = {
    {"AltS", sortButton, altS, pause},
    {"MenuWithNormalFocused", normal, menuEntry, pause},
    {"MenuWithOptimisedFocused", optimised, menuEntry, pause},
    {"MenuWithRecursiveFocused", recursive, menuEntry, pause},
    {"MenuWithNewDataFocused", newData, menuEntry, pause},
    {"F8WithNormalFocused", normal, f8, pause},
    {"F8WithSortFocused", sortButton, f8, pause},
    // A control the sort leaves free keeps the keyboard.
    {"MenuWithGraphDemoFocused", graphDemo, menuEntry, graphDemo},
};

} // namespace

class KeyboardAtTheStart : public SortingWindow, public ::testing::WithParamInterface<Start> {
protected:
    void SetUp() override { start("6"); }
};

TEST_P(KeyboardAtTheStart, GoesToWartenWhereTheSortLocksTheControlThatHadIt) {
    const Start& given = GetParam();
    ui::Control& before = given.focused(*form);
    ui::deliverLearnerEvent([&] { form->learnerFocus(before); });
    ASSERT_EQ(form->activeControl(), &before);

    const ui::Control* during = nullptr;
    platform.atYield(platform.yields() + 1, [&] {
        during = form->activeControl();
        // A single step has halted the sort: let it go on.
        if (form->Pause)
            form->cmdPause.learnerClick();
    });
    ui::deliverLearnerEvent([&] { given.start(*form); });

    EXPECT_EQ(during, &given.expected(*form));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(form->activeControl(), &given.expected(*form));
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardAtTheStart, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });
