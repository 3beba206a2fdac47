// The menu entries that stand for push buttons: each presses its button, and "&Neu" and
// "&Sortieren" are locked and released with their buttons.
#include "module/modzahlenreigen.h"
#include "sortierfenster.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace modZahlenreigen;

namespace {

// Each entry and its button are usable alike.
struct Freigabe {
    bool neu, neuEintrag, sortieren, sortierenEintrag, ende, beendenEintrag;
};

Freigabe freigabe(const frmZahlenreigen& f) {
    return {f.cmdNeu.enabled(),  f.menDatenNeu.enabled(),
            f.cmdSort.enabled(), f.menDatenSortieren.enabled(),
            f.cmdEnde.enabled(), f.menProgrammBeenden.enabled()};
}

} // namespace

class MenuButtons : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    void erwarteGepaart(const char* wann) {
        SCOPED_TRACE(wann);
        const Freigabe f = freigabe(*form);
        EXPECT_EQ(f.neuEintrag, f.neu);
        EXPECT_EQ(f.sortierenEintrag, f.sortieren);
        EXPECT_TRUE(f.ende);
        EXPECT_TRUE(f.beendenEintrag);
    }
};

TEST_F(MenuButtons, EntriesAreLockedAndReleasedWithTheirButtons) {
    erwarteGepaart("after start-up");
    EXPECT_TRUE(form->menDatenSortieren.enabled());

    bool waehrendGeprueft = false;
    platform.atYield(platform.yields() + 200, [&] {
        erwarteGepaart("while the sort runs");
        EXPECT_FALSE(form->menDatenSortieren.enabled());
        EXPECT_FALSE(form->menDatenNeu.enabled());
        waehrendGeprueft = true;
    });
    klicke(form->menDatenSortieren);
    EXPECT_TRUE(waehrendGeprueft);
    erwarteGepaart("after the sort");
    EXPECT_TRUE(form->menDatenNeu.enabled());
    EXPECT_FALSE(form->menDatenSortieren.enabled());

    neueDaten("7");
    erwarteGepaart("new data, not yet confirmed");
    klicke(form->cmdOk);
    erwarteGepaart("new data confirmed");
    EXPECT_TRUE(form->menDatenSortieren.enabled());
}

// Inside a running sort the locked entries run nothing: no prompt, no rebuilt row, no second
// sort; the sort goes on to its end with the row it had.
TEST_F(MenuButtons, LockedEntriesRunNothingWhileASortRuns) {
    const std::size_t prompts = platform.prompts().size();
    long yieldsDerKlicks = -1;
    platform.atYield(platform.yields() + 400, [&] {
        const long vorher = platform.yields();
        form->menDatenNeu.learnerClick();
        form->menDatenSortieren.learnerClick();
        yieldsDerKlicks = platform.yields() - vorher;
    });
    auto erwartet = beschriftungen();
    std::sort(erwartet.begin(), erwartet.end());
    klicke(form->cmdSort);

    EXPECT_EQ(yieldsDerKlicks, 0);
    EXPECT_EQ(platform.prompts().size(), prompts);
    EXPECT_EQ(Anzahl, 6);
    EXPECT_EQ(beschriftungen(), erwartet);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

TEST_F(MenuButtons, NeuAsksForTheCountAndBuildsTheRow) {
    neueDaten("9");
    klicke(form->cmdOk);
    platform.answerInputBox("8");
    klicke(form->menDatenNeu);
    EXPECT_EQ(platform.prompts().size(), 3u);
    EXPECT_EQ(platform.prompts().back().title, "Festlegung");
    EXPECT_EQ(Anzahl, 8);
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_FALSE(form->menDatenSortieren.enabled());
}

TEST_F(MenuButtons, SortierenSortsTheRow) {
    auto erwartet = beschriftungen();
    std::sort(erwartet.begin(), erwartet.end());
    klicke(form->menDatenSortieren);
    EXPECT_EQ(beschriftungen(), erwartet);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

TEST_F(MenuButtons, BeendenEndsTheProgram) {
    klicke(form->menProgrammBeenden);
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form->visible());
}
