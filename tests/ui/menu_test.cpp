/*
 * Checks a menu bar with a nested sub-menu: how the entries link to each other, what choosing one
 * does, and when a learner can choose it at all. One struct builds the platform, the shown window
 * and the entries, and the reactions of the entries that open no menu add to a shared click count.
 * Tests compare that count to see whether a click got through.
 */
#include "ui/events.h"
#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/scripted/scriptedplatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// A menu bar with a sub-menu inside a menu.
struct Window {
    Window() {
        menDatenNeu.onClick([this] { ++clicks; });
        menDatenSortmodusNormal.onClick([this] { ++clicks; });
        // The reaction moves the check mark itself, clearing one entry and marking the other, so
        // of the two only the chosen one ends up marked.
        menDatenSortmodusOptimiert.onClick([this] {
            ++clicks;
            menDatenSortmodusNormal.setChecked(false);
            menDatenSortmodusOptimiert.setChecked(true);
        });
        menHilfeInhalt.onClick([this] { ++clicks; });
        // A hidden window's entries cannot be chosen, so without this no click would count.
        form.show();
    }
    ui::ScriptedPlatform platform;
    ui::Form form{"frmZahlenreigen"};
    // Each menu has to be declared before the entries built inside it. The order of declaration is
    // also the order in which menuBar() and entries() list them.
    ui::MenuEntry menDaten{form, "menDaten"};
    ui::MenuEntry menDatenNeu{menDaten, "menDatenNeu"};
    ui::MenuEntry menDatenSortmodus{menDaten, "menDatenSortmodus"};
    ui::MenuEntry menDatenSortmodusNormal{menDatenSortmodus, "menDatenSortmodusNormal"};
    ui::MenuEntry menDatenSortmodusOptimiert{menDatenSortmodus, "menDatenSortmodusOptimiert"};
    ui::MenuEntry menHilfe{form, "menHilfe"};
    ui::MenuEntry menHilfeInhalt{menHilfe, "menHilfeInhalt"};
    int clicks = 0;
};

TEST(Menu, EntriesFormATreeUnderTheMenuBar) {
    Window w;
    EXPECT_THAT(w.form.menuBar(), ElementsAre(&w.menDaten, &w.menHilfe));
    EXPECT_THAT(w.menDaten.entries(), ElementsAre(&w.menDatenNeu, &w.menDatenSortmodus));
    EXPECT_THAT(w.menDatenSortmodus.entries(),
                ElementsAre(&w.menDatenSortmodusNormal, &w.menDatenSortmodusOptimiert));
    EXPECT_EQ(w.menDatenSortmodusNormal.parentEntry(), &w.menDatenSortmodus);
    // An entry directly on the menu bar has no parent entry, so null marks the top of the tree.
    EXPECT_EQ(w.menDaten.parentEntry(), nullptr);
    // An entry two menus deep still leads to the window, although it was constructed with only its
    // parent entry.
    EXPECT_EQ(&w.menDatenSortmodusOptimiert.form(), &w.form);
}

TEST(Menu, AChosenEntryRunsItsReactionWhichSetsTheCheckMarks) {
    Window w;
    // The mark starts on the other entry, so the test shows it being removed as well as set.
    w.menDatenSortmodusNormal.setChecked(true);
    ui::deliverLearnerEvent([&] { w.menDatenSortmodusOptimiert.learnerClick(); });
    EXPECT_EQ(w.clicks, 1);
    EXPECT_FALSE(w.menDatenSortmodusNormal.checked());
    EXPECT_TRUE(w.menDatenSortmodusOptimiert.checked());
}

TEST(Menu, ALearnerReachesOnlyAnEnabledEntryOfEnabledMenusOfAShownWindow) {
    struct Case {
        const char* situation;
        void (*arrange)(Window&);
        bool reaches;
    };
    // The clicked entry lies in menDatenSortmodus, which lies in menDaten. Disabling or hiding
    // something on that path blocks the click; changing a sibling or the other menu does not.
    const Case cases[] = {
        {"usable", [](Window&) {}, true},
        {"entry disabled", [](Window& w) { w.menDatenSortmodusNormal.setEnabled(false); }, false},
        {"entry hidden", [](Window& w) { w.menDatenSortmodusNormal.setVisible(false); }, false},
        {"sub-menu disabled", [](Window& w) { w.menDatenSortmodus.setEnabled(false); }, false},
        {"menu disabled", [](Window& w) { w.menDaten.setEnabled(false); }, false},
        {"menu hidden", [](Window& w) { w.menDaten.setVisible(false); }, false},
        {"another menu disabled", [](Window& w) { w.menHilfe.setEnabled(false); }, true},
        {"sibling disabled", [](Window& w) { w.menDatenNeu.setEnabled(false); }, true},
        {"window hidden", [](Window& w) { w.form.hide(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // Each case gets a new window, so neither an earlier arrangement nor an earlier click
        // affects it.
        Window w;
        c.arrange(w);
        ui::deliverLearnerEvent([&] { w.menDatenSortmodusNormal.learnerClick(); });
        EXPECT_EQ(w.clicks, c.reaches ? 1 : 0);
    }
}

} // namespace
