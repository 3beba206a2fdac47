// The menu entries that stand for push buttons: each presses its button, and "&Neu" and
// "&Sortieren" are locked and released with their buttons.
#include "module/modzahlenreigen.h"
#include "sorting_window.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace modZahlenreigen;

namespace {

// Each entry and its button are usable alike.
struct States {
    // statesOf fills these by position, and as all are bool, a changed order would compile and
    // compare the wrong pairs.
    bool neu, neuEntry, sortieren, sortierenEntry, ende, beendenEntry;
};

States statesOf(const frmZahlenreigen& f) {
    return {f.cmdNeu.enabled(),  f.menDatenNeu.enabled(),
            f.cmdSort.enabled(), f.menDatenSortieren.enabled(),
            f.cmdEnde.enabled(), f.menProgrammBeenden.enabled()};
}

} // namespace

class MenuButtons : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    // For "&Neu" and "&Sortieren" only agreement is checked, so button and entry may both be
    // locked; the tests add which state they expect. The button and entry that end the program
    // have to be usable at every stage. The trace adds the stage to a failure message.
    void expectPaired(const char* when) {
        SCOPED_TRACE(when);
        const States f = statesOf(*form);
        EXPECT_EQ(f.neuEntry, f.neu);
        EXPECT_EQ(f.sortierenEntry, f.sortieren);
        EXPECT_TRUE(f.ende);
        EXPECT_TRUE(f.beendenEntry);
    }
};

TEST_F(MenuButtons, EntriesAreLockedAndReleasedWithTheirButtons) {
    expectPaired("after start-up");
    EXPECT_TRUE(form->menDatenSortieren.enabled());

    // The expectations in the callback count only if it runs; this flag exposes a sort that ended
    // before its 200th yield.
    bool checkedDuring = false;
    platform.atYield(platform.yields() + 200, [&] {
        expectPaired("while the sort runs");
        EXPECT_FALSE(form->menDatenSortieren.enabled());
        EXPECT_FALSE(form->menDatenNeu.enabled());
        checkedDuring = true;
    });
    click(form->menDatenSortieren);
    EXPECT_TRUE(checkedDuring);
    expectPaired("after the sort");
    EXPECT_TRUE(form->menDatenNeu.enabled());
    // A finished sort frees "&Neu" but leaves "&Sortieren" locked; it comes back once new data
    // have been confirmed with cmdOk.
    EXPECT_FALSE(form->menDatenSortieren.enabled());

    pressNeueDaten("7");
    expectPaired("new data, not yet confirmed");
    click(form->cmdOk);
    expectPaired("new data confirmed");
    EXPECT_TRUE(form->menDatenSortieren.enabled());
}

// Inside a running sort the locked entries run nothing: no prompt, no rebuilt row, no second
// sort; the sort goes on to its end with the row it had.
TEST_F(MenuButtons, LockedEntriesRunNothingWhileASortRuns) {
    // Starting the form has already asked for a count, so the number of prompts is compared with
    // this one and not with zero.
    const std::size_t prompts = platform.prompts().size();
    // Stays at -1 if the callback never runs, which fails the check for 0 below.
    long yieldsOfTheClicks = -1;
    platform.atYield(platform.yields() + 400, [&] {
        const long before = platform.yields();
        form->menDatenNeu.learnerClick();
        form->menDatenSortieren.learnerClick();
        // A second sort started by the click would yield before returning, so a difference of 0
        // shows that none ran inside the first.
        yieldsOfTheClicks = platform.yields() - before;
    });
    auto expected = captions();
    std::sort(expected.begin(), expected.end());
    click(form->cmdSort);

    EXPECT_EQ(yieldsOfTheClicks, 0);
    EXPECT_EQ(platform.prompts().size(), prompts);
    EXPECT_EQ(form->einstellungen.Anzahl, 6);
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

TEST_F(MenuButtons, NeuAsksForTheCountAndBuildsTheRow) {
    pressNeueDaten("9");
    click(form->cmdOk);
    // The answer has to be ready before the click, which asks for it at once.
    platform.answerInputBox("8");
    click(form->menDatenNeu);
    // One prompt each from the start, the button and the menu entry; the counts 6, 9 and 8 differ,
    // so the 8 below can only come from the entry.
    ASSERT_EQ(platform.prompts().size(), 3u);
    EXPECT_EQ(platform.prompts().back().title, "Festlegung");
    EXPECT_EQ(form->einstellungen.Anzahl, 8);
    EXPECT_TRUE(form->fraEingabe.visible());
    // The new row is still unconfirmed, so it cannot be sorted yet.
    EXPECT_FALSE(form->menDatenSortieren.enabled());
}

TEST_F(MenuButtons, SortierenSortsTheRow) {
    auto expected = captions();
    std::sort(expected.begin(), expected.end());
    click(form->menDatenSortieren);
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

TEST_F(MenuButtons, BeendenEndsTheProgram) {
    click(form->menProgrammBeenden);
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    // The form is hidden but not destroyed, so it can still be queried here.
    EXPECT_FALSE(form->visible());
}
