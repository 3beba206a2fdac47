// The two value sets and the button states through "&Neue Werte", "&Alte Werte", a sort, and
// "&Ok" and back.
#include "grafikfenster.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

// The helpers press the window's own buttons through klicke, so the tests below change the value
// sets by the same presses a learner makes.
class Wertesaetze : public Grafikfenster {
protected:
    void sortiere() { klicke(grafik().cmdSort); }
    void neueWerte() { klicke(grafik().cmdNeu); }
    void alteWerte() { klicke(grafik().cmdAlteWerte); }
};

TEST_F(Wertesaetze, AlteWerteBringsTheFirstSetBackAfterASort) {
    const Werte erster = werte();
    sortiere();
    ASSERT_EQ(werte(), sortiert(erster));
    alteWerte();
    EXPECT_EQ(werte(), erster);
    pruefeBalken();
}

// "&Neue Werte" saves whatever is displayed at the press. Here that is the first set, already
// sorted, and its unsorted order is gone from then on.
TEST_F(Wertesaetze, AfterNeueWerteItBringsBackTheSetAsItWasDisplayedSortedIfItWas) {
    const Werte erster = werte();
    sortiere();
    neueWerte();
    const Werte zweiter = werte();
    ASSERT_NE(zweiter, erster);
    // Checked before the second sort, so that the check after it also shows that this sort leaves
    // the saved set alone.
    EXPECT_EQ(altWerte(), sortiert(erster));
    sortiere();
    alteWerte();
    EXPECT_EQ(werte(), sortiert(erster)) << "not the new set, nor the first one unsorted";
    pruefeBalken();
}

// The second press saves the set the first press made. The sort before alteWerte is needed because
// "&Alte Werte" stays disabled until a sort has run.
TEST_F(Wertesaetze, AfterTwoNeueWerteInARowItBringsBackTheSetOfTheFirstOfThem) {
    neueWerte();
    const Werte ausErstemDruck = werte();
    neueWerte();
    ASSERT_NE(werte(), ausErstemDruck);
    // One seed for the set shown at the start and one for each of the two presses.
    EXPECT_EQ(neueSaaten(), 3) << "a new seed for every set";
    sortiere();
    alteWerte();
    EXPECT_EQ(werte(), ausErstemDruck);
}

TEST_F(Wertesaetze, AlteWerteTwiceShowsTheSameSetAndFreesTheSortButtonsEachTime) {
    const Werte erster = werte();
    sortiere();
    alteWerte();
    EXPECT_EQ(knoepfe(), "111111");
    // The second round sorts with Alternative 1, so the way back is also checked after a variant
    // other than the plain sort.
    klicke(grafik().cmdAlt1);
    alteWerte();
    EXPECT_EQ(werte(), erster);
    EXPECT_EQ(altWerte(), erster);
    EXPECT_EQ(knoepfe(), "111111");
    pruefeBalken();
}

TEST_F(Wertesaetze, OkAndBackKeepsValuesSavedSetAndButtonStates) {
    sortiere();
    const Werte vorher = werte();
    const Werte gespeichert = altWerte();
    const std::string zustand = knoepfe();
    // Taken before the window is hidden: an unchanged count after the return shows that no set was
    // drawn on the way.
    const int reseeds = platform.reseeds();

    klicke(grafik().cmdOk);
    EXPECT_FALSE(grafik().visible());
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(grafik().loaded()) << "hidden, not unloaded";
    oeffne();

    EXPECT_TRUE(grafik().visible());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(werte(), vorher);
    EXPECT_EQ(altWerte(), gespeichert);
    EXPECT_EQ(knoepfe(), zustand);
    EXPECT_EQ(platform.reseeds(), reseeds) << "no new values";
    EXPECT_EQ(grafik().linEL.count(), 100) << "not loaded again";
    pruefeBalken();
}

enum class Schritt { Sortieren, NeueWerte, AlteWerte, OkUndZurueck };

struct Knopffall {
    const char* name;
    std::vector<Schritt> schritte;
    // "&Neue Werte", "&Alte Werte", the three sort buttons and "&Ok", 1 for enabled.
    const char* knoepfe;
};

class Knopfzustaende : public Wertesaetze, public ::testing::WithParamInterface<Knopffall> {
protected:
    void tue(Schritt schritt) {
        switch (schritt) {
        case Schritt::Sortieren:
            return sortiere();
        case Schritt::NeueWerte:
            return neueWerte();
        case Schritt::AlteWerte:
            return alteWerte();
        case Schritt::OkUndZurueck:
            klicke(grafik().cmdOk);
            return oeffne();
        }
    }
};

// The steps run in order on a freshly opened window, and an empty list checks the state after
// loading. "110001" reads: both value buttons and "&Ok" enabled, the three sort buttons locked.
TEST_P(Knopfzustaende, FollowTheTableOfButtonStates) {
    for (Schritt schritt : GetParam().schritte)
        tue(schritt);
    EXPECT_EQ(knoepfe(), std::string(GetParam().knoepfe));
}

using enum Schritt;

INSTANTIATE_TEST_SUITE_P(
    Momente, Knopfzustaende,
    ::testing::Values(Knopffall{"AfterLoad", {}, "101111"},
                      Knopffall{"NeueWerteBeforeAnySort", {NeueWerte}, "101111"},
                      Knopffall{"AlteWerteCannotBePressedBeforeAnySort", {AlteWerte}, "101111"},
                      Knopffall{"AfterASort", {Sortieren}, "110001"},
                      Knopffall{"AfterASortAndNeueWerte", {Sortieren, NeueWerte}, "111111"},
                      Knopffall{"AfterASortAndAlteWerte", {Sortieren, AlteWerte}, "111111"},
                      Knopffall{"AfterASortAndOkAndBack", {Sortieren, OkUndZurueck}, "110001"},
                      Knopffall{"AfterTwoSorts", {Sortieren, AlteWerte, Sortieren}, "110001"}),
    [](const ::testing::TestParamInfo<Knopffall>& info) { return info.param.name; });

TEST_F(Wertesaetze, NoButtonCanBeUsedWhileASortRuns) {
    std::vector<std::string> waehrend;
    const Werte vorher = werte();
    // Three yields on from the present count falls inside the sort, in its second exchange, since
    // each exchange yields twice.
    platform.atYield(platform.yields() + 3, [&] {
        waehrend.push_back(knoepfe());
        // A learner's press of any of them does nothing now.
        for (ui::CommandButton* knopf : knopfreihe())
            knopf->learnerClick();
        // The flags print as 1 or 0, so "10" means the graph window still shows and the sorting
        // window is still hidden, although "&Ok" was among the buttons pressed.
        waehrend.push_back(std::to_string(grafik().visible()) + std::to_string(form->visible()));
    });
    sortiere();
    // Also fails if the callback never ran, as the list would then be empty.
    EXPECT_THAT(waehrend, ::testing::ElementsAre("000000", "10"));
    EXPECT_EQ(werte(), sortiert(vorher)) << "one sort, to its end";
    EXPECT_EQ(neueSaaten(), 1) << "no new set in between";
}

} // namespace
