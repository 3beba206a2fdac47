// The way in from the sorting window and back, closing by the window system, and a graph
// sort nested inside the row's animation.
#include "graph_window.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

class BeforeOpening : public SortingWindow {
protected:
    void SetUp() override { start("6"); }
    frmGrafisch* graph() const { return form->Grafikfenster.get(); }
};

struct Way {
    const char* name;
    bool byMenu;
};

class OpeningTheGraphWindow : public BeforeOpening, public ::testing::WithParamInterface<Way> {};

TEST_P(OpeningTheGraphWindow, HidesTheSortingWindowAndShowsTheGraphWindowLoaded) {
    ASSERT_EQ(graph(), nullptr) << "made on its first showing";
    if (GetParam().byMenu)
        click(form->mendatenGrafischSortieren);
    else
        click(form->cmdGrafisch);
    EXPECT_FALSE(form->visible());
    ASSERT_NE(graph(), nullptr);
    EXPECT_TRUE(graph()->visible());
    EXPECT_TRUE(graph()->loaded());
    EXPECT_EQ(graph()->linEL.count(), 100);

    click(graph()->cmdOk);
    EXPECT_FALSE(graph()->visible());
    EXPECT_TRUE(form->visible());
}

// The two windows are never shown together, not even for a moment between two writes.
TEST_P(OpeningTheGraphWindow,
       HidesTheSortingWindowBeforeTheGraphWindowShowsAndBackTheOtherWayRound) {
    std::vector<std::string> shown;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property != ui::Property::Visible)
            return;
        if (const auto* window = dynamic_cast<const ui::Form*>(&component))
            shown.push_back(window->name() + (window->visible() ? " shown" : " hidden"));
    });
    auto goIn = [&] {
        if (GetParam().byMenu)
            click(form->mendatenGrafischSortieren);
        else
            click(form->cmdGrafisch);
    };
    goIn();
    click(graph()->cmdOk);
    goIn();
    EXPECT_THAT(shown, ::testing::ElementsAre("frmZahlenreigen hidden", "frmGrafisch shown",
                                              "frmGrafisch hidden", "frmZahlenreigen shown",
                                              "frmZahlenreigen hidden", "frmGrafisch shown"));
}

// As on the classic desktop: the first showing puts the focus on "&Ok", the first control of
// the focus order, so that Space takes the learner back; later showings keep the last focus.
TEST_P(OpeningTheGraphWindow, TheFirstShowingGivesOkTheFocusAndLaterShowingsKeepTheLast) {
    if (GetParam().byMenu)
        click(form->mendatenGrafischSortieren);
    else
        click(form->cmdGrafisch);
    EXPECT_EQ(graph()->activeControl(), &graph()->cmdOk);
    ui::deliverLearnerEvent([&] { graph()->learnerFocus(graph()->cmdNeu); });
    click(graph()->cmdOk);
    click(form->cmdGrafisch);
    EXPECT_EQ(graph()->activeControl(), &graph()->cmdNeu);
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningTheGraphWindow,
                         ::testing::Values(Way{"GrafischeDemo", false},
                                           Way{"GrafischSortieren", true}),
                         [](const ::testing::TestParamInfo<Way>& info) { return info.param.name; });

class ClosingTheGraphWindow : public GraphWindow {};

TEST_F(ClosingTheGraphWindow, TheWindowSystemsCloseActsAsOk) {
    const BarValues before = shownValues();
    ui::deliverLearnerEvent([&] { graph().learnerClose(); });
    EXPECT_FALSE(graph().visible());
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(platform.ended());
    openGraphWindow();
    EXPECT_EQ(shownValues(), before);
}

TEST_F(ClosingTheGraphWindow, IsIgnoredWhileASortRuns) {
    const BarValues before = shownValues();
    bool stayedOpen = false;
    platform.atYield(platform.yields() + 4, [&] {
        graph().learnerClose();
        stayedOpen = graph().visible() && !form->visible();
    });
    click(graph().cmdAlt2);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(std::is_sorted(graph().Wert.begin() + 1, graph().Wert.end()));
    EXPECT_EQ(exchanges(), inversions(before)) << "the sort ran to its end";
    EXPECT_TRUE(graph().visible());
    EXPECT_TRUE(graph().cmdOk.enabled());
}

// Which window each property write went to, one letter per run of writes: "S" for the
// sorting window, "G" for the graph window.
class NestedGraphSort : public BeforeOpening {
protected:
    void SetUp() override {
        BeforeOpening::SetUp();
        platform.onWrite([this](const ui::Component& c, ui::Property) {
            const char which = formOf(c) == form.get() ? 'S' : 'G';
            if (windowRuns.empty() || windowRuns.back() != which)
                windowRuns += which;
            if (platform.ended())
                afterTheEnd.push_back(c.displayName());
        });
    }
    void TearDown() override { platform.onWrite(nullptr); }

    // Opens the graph window at the 3rd yield of the row's sort and starts its plain sort at
    // the 10th, on a strictly descending set.
    void graphSortInsideTheRowsSort() {
        platform.atYield(3, [this] { form->cmdGrafisch.learnerClick(); });
        platform.atYield(10, [this] {
            ASSERT_NE(graph(), nullptr) << "the graph window did not open in the row's sort";
            for (int i = 1; i <= 100; ++i)
                graph()->AltWert[i] = 6000 - i;
            graph()->cmdAlteWerte.setValue(true);
            graphSorted = true;
            graph()->cmdSort.learnerClick();
            infoAfterTheGraphSort = form->lblInfo.caption();
        });
    }

    bool rowSorted() const { return form->lblInfo.caption() == "Sortieren beendet"; }

    static const ui::Form* formOf(const ui::Component& c) {
        if (const auto* control = dynamic_cast<const ui::Control*>(&c))
            return &control->form();
        if (const auto* entry = dynamic_cast<const ui::MenuEntry*>(&c))
            return &entry->form();
        return dynamic_cast<const ui::Form*>(&c);
    }

    std::string windowRuns;
    std::vector<std::string> afterTheEnd;
    bool graphSorted = false;
    std::string infoAfterTheGraphSort;
};

TEST_F(NestedGraphSort, AGraphSortStartedInAYieldOfTheRowsSortEndsBeforeTheRowGoesOn) {
    graphSortInsideTheRowsSort();
    bool rowRanAtOk = false;
    platform.when([this] { return graphSorted && graph()->cmdOk.enabled(); },
                  [&] {
                      rowRanAtOk = !rowSorted();
                      graph()->cmdOk.learnerClick();
                  });
    click(form->cmdSort);

    ASSERT_TRUE(graphSorted);
    // The row's sort, the graph window's load, the row again, the whole graph sort and then
    // the rest of the row.
    EXPECT_EQ(windowRuns, "SGSGS");
    EXPECT_NE(infoAfterTheGraphSort, "Sortieren beendet");
    EXPECT_TRUE(std::is_sorted(graph()->Wert.begin() + 1, graph()->Wert.end()));
    EXPECT_TRUE(rowRanAtOk) << "\"&Ok\" came back to a row still being sorted";
    EXPECT_TRUE(form->visible());
    EXPECT_FALSE(graph()->visible());
    EXPECT_TRUE(rowSorted());
}

TEST_F(NestedGraphSort, TheSortingWindowComesBackWithSortierenBeendetIfItsSortEndedMeanwhile) {
    // The menu entry is as usable during the row's sort as the button.
    platform.atYield(3, [this] { form->mendatenGrafischSortieren.learnerClick(); });
    click(form->cmdSort);
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(form->visible()) << "the row was sorted to its end in the hidden window";
    EXPECT_TRUE(rowSorted());
    click(graph()->cmdOk);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    const std::vector<std::string> row = captions();
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end())) << "five-digit numbers, in order";
}

TEST_F(NestedGraphSort, EndingTheProgramInsideTheNestedGraphSortUnwindsBoth) {
    graphSortInsideTheRowsSort();
    platform.when([this] { return graphSorted && platform.sleeps().size() > 200; },
                  [] { ui::platform().endProgram(); });
    click(form->cmdSort);

    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form->visible());
    ASSERT_NE(graph(), nullptr);
    EXPECT_FALSE(graph()->visible());
    EXPECT_FALSE(graph()->cmdOk.enabled()) << "the graph sort never reached its end";
    EXPECT_TRUE(infoAfterTheGraphSort.empty()) << "nor the yield it was nested in";
    EXPECT_FALSE(rowSorted());
    EXPECT_THAT(afterTheEnd, ::testing::ElementsAre("frmGrafisch"))
        << "nothing but the hiding of the graph window";
}

} // namespace
