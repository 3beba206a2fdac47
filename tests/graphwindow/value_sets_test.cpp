// The two value sets and the button states through "&Neue Werte", "&Alte Werte", a sort, and
// "&Ok" and back.
#include "graph_window.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

class ValueSets : public GraphWindow {
protected:
    void pressSort() { click(graph().cmdSort); }
    void pressNeueWerte() { click(graph().cmdNeu); }
    void pressAlteWerte() { click(graph().cmdAlteWerte); }
};

TEST_F(ValueSets, AlteWerteBringsTheFirstSetBackAfterASort) {
    const BarValues first = shownValues();
    pressSort();
    // Makes sure the sort changed the display as expected; otherwise finding the first set
    // afterwards would prove nothing.
    ASSERT_EQ(shownValues(), sorted(first));
    pressAlteWerte();
    EXPECT_EQ(shownValues(), first);
    checkBars();
}

TEST_F(ValueSets, AfterNeueWerteItBringsBackTheSetAsItWasDisplayedSortedIfItWas) {
    const BarValues first = shownValues();
    pressSort();
    pressNeueWerte();
    const BarValues second = shownValues();
    ASSERT_NE(second, first);
    // "&Neue Werte" saves what is on display when it is pressed, so the unsorted first set that
    // was saved until now is overwritten by its sorted form.
    EXPECT_EQ(savedValues(), sorted(first));
    // Sorting the new set must leave the saved one alone; only then does the next press bring back
    // the sorted first set.
    pressSort();
    pressAlteWerte();
    EXPECT_EQ(shownValues(), sorted(first)) << "not the new set, nor the first one unsorted";
    checkBars();
}

TEST_F(ValueSets, AfterTwoNeueWerteInARowItBringsBackTheSetOfTheFirstOfThem) {
    pressNeueWerte();
    const BarValues fromTheFirstPress = shownValues();
    pressNeueWerte();
    ASSERT_NE(shownValues(), fromTheFirstPress);
    // One seed for the set made on loading, since the count starts before the window opens, and
    // one for each of the two presses.
    EXPECT_EQ(newSeeds(), 3) << "a new seed for every set";
    // "&Alte Werte" stays disabled until the first sort, so without this sort the next press would
    // do nothing.
    pressSort();
    pressAlteWerte();
    EXPECT_EQ(shownValues(), fromTheFirstPress);
}

TEST_F(ValueSets, AlteWerteTwiceShowsTheSameSetAndFreesTheSortButtonsEachTime) {
    const BarValues first = shownValues();
    pressSort();
    pressAlteWerte();
    EXPECT_EQ(buttonStates(), "111111");
    click(graph().cmdAlt1);
    pressAlteWerte();
    EXPECT_EQ(shownValues(), first);
    // Bringing the set back copies it and leaves the saved one in place; if the two were
    // exchanged, the second press would show a sorted set.
    EXPECT_EQ(savedValues(), first);
    EXPECT_EQ(buttonStates(), "111111");
    checkBars();
}

TEST_F(ValueSets, OkAndBackKeepsValuesSavedSetAndButtonStates) {
    // After a sort the displayed and saved sets differ and the buttons read "110001", so a window
    // loaded afresh, with "101111", would be noticed below.
    pressSort();
    const BarValues before = shownValues();
    const BarValues saved = savedValues();
    const std::string states = buttonStates();
    const int reseeds = platform.reseeds();

    click(graph().cmdOk);
    EXPECT_FALSE(graph().visible());
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(graph().loaded()) << "hidden, not unloaded";
    openGraphWindow();

    EXPECT_TRUE(graph().visible());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(shownValues(), before);
    EXPECT_EQ(savedValues(), saved);
    EXPECT_EQ(buttonStates(), states);
    EXPECT_EQ(platform.reseeds(), reseeds) << "no new values";
    EXPECT_EQ(graph().linEL.count(), 100) << "not loaded again";
    checkBars();
}

enum class Action { Sortieren, NeueWerte, AlteWerte, OkAndBack };

struct ButtonCase {
    const char* name;
    std::vector<Action> actions;
    // "&Neue Werte", "&Alte Werte", the three sort buttons and "&Ok", 1 for enabled.
    const char* buttonStates;
};

class ButtonStates : public ValueSets, public ::testing::WithParamInterface<ButtonCase> {
protected:
    void apply(Action action) {
        // Each action is one press, except OkAndBack, which hides the graph window and opens it
        // again from the sorting window.
        switch (action) {
        case Action::Sortieren:
            return pressSort();
        case Action::NeueWerte:
            return pressNeueWerte();
        case Action::AlteWerte:
            return pressAlteWerte();
        case Action::OkAndBack:
            click(graph().cmdOk);
            return openGraphWindow();
        }
    }
};

TEST_P(ButtonStates, FollowTheTableOfButtonStates) {
    for (Action action : GetParam().actions)
        apply(action);
    EXPECT_EQ(buttonStates(), std::string(GetParam().buttonStates));
}

using enum Action;

// The first sort frees "&Alte Werte", and every sort locks the three sort buttons until new or old
// values are shown. So "110001" reads: both value buttons on, three sort buttons off, "&Ok" on.
// Each case starts with a freshly loaded window.
INSTANTIATE_TEST_SUITE_P(
    Moments, ButtonStates,
    ::testing::Values(ButtonCase{"AfterLoad", {}, "101111"},
                      ButtonCase{"NeueWerteBeforeAnySort", {NeueWerte}, "101111"},
                      ButtonCase{"AlteWerteCannotBePressedBeforeAnySort", {AlteWerte}, "101111"},
                      ButtonCase{"AfterASort", {Sortieren}, "110001"},
                      ButtonCase{"AfterASortAndNeueWerte", {Sortieren, NeueWerte}, "111111"},
                      ButtonCase{"AfterASortAndAlteWerte", {Sortieren, AlteWerte}, "111111"},
                      ButtonCase{"AfterASortAndOkAndBack", {Sortieren, OkAndBack}, "110001"},
                      ButtonCase{"AfterTwoSorts", {Sortieren, AlteWerte, Sortieren}, "110001"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(ValueSets, NoButtonCanBeUsedWhileASortRuns) {
    std::vector<std::string> during;
    const BarValues before = shownValues();
    // Counted from the yields so far. An exchange yields twice, so the third yield falls into the
    // second exchange, in the middle of the sort. If it never came, the list would stay empty and
    // the check below would fail.
    platform.atYield(platform.yields() + 3, [&] {
        during.push_back(buttonStates());
        // A learner's press of any of them does nothing now.
        for (ui::CommandButton* button : buttons())
            button->learnerClick();
        // Graph window first, then sorting window: "10" means that the press of "&Ok" had no
        // effect, while "01" would mean that it had closed the graph window.
        during.push_back(std::to_string(graph().visible()) + std::to_string(form->visible()));
    });
    pressSort();
    EXPECT_THAT(during, ::testing::ElementsAre("000000", "10"));
    EXPECT_EQ(shownValues(), sorted(before)) << "one sort, to its end";
    // The one seed is that of the set made on loading; a working "&Neue Werte" would have made it
    // two.
    EXPECT_EQ(newSeeds(), 1) << "no new set in between";
}

} // namespace
