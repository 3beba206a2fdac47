// "&Wiederholen": the row a sort began with, back on white and ready for the next sort.
#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace modZahlenreigen;

namespace {

const std::vector<std::string> kStart{"64000", "12000", "53000", "27000", "98000", "31000"};
const std::vector<std::string> kSortiert{"12000", "27000", "31000", "53000", "64000", "98000"};

const char* modeName(Modus modus) {
    switch (modus) {
    case Modus::Normal:
        return "Normal";
    case Modus::Rekursiv:
        return "Recursive";
    case Modus::Optimiert:
        return "Optimised";
    }
    return "";
}

} // namespace

class Repeat : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    void sortiere() { klicke(form->cmdSort); }
    void wiederhole() { klicke(form->menDatenWiederholen); }

    // The row as "&Wiederholen" leaves it: the start row on white at its places, nothing of
    // the last sort left, "&Sortieren" free.
    void pruefeBereit(const std::vector<std::string>& zeile) {
        EXPECT_EQ(beschriftungen(), zeile);
        for (int i = 1; i <= Anzahl; ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
            EXPECT_FLOAT_EQ(form->lblEl(i).left(), platz(i));
            EXPECT_EQ(form->lblEl(i).accessibleDescription(), "");
        }
        EXPECT_FALSE(form->lblSortiert.visible());
        EXPECT_FALSE(form->lblVergleich.visible());
        EXPECT_EQ(form->lblInfo.caption(), "");
        EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
        EXPECT_TRUE(form->cmdSort.enabled());
        EXPECT_TRUE(form->menDatenSortieren.enabled());
        EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
        EXPECT_FALSE(form->fraEingabe.visible());
    }
};

TEST_F(Repeat, StandsAfterEinzelschrittWithF5) {
    const auto& daten = form->menDaten.entries();
    const auto schritt = std::find(daten.begin(), daten.end(), &form->menDatenEinzelschritt);
    ASSERT_NE(schritt, daten.end());
    ASSERT_NE(schritt + 1, daten.end());
    EXPECT_EQ(*(schritt + 1), &form->menDatenWiederholen);
    EXPECT_EQ(form->menDatenWiederholen.caption(), "&Wiederholen");
    EXPECT_EQ(form->menDatenWiederholen.shortcut(), "F5");
}

class RepeatAfterASort : public Repeat, public ::testing::WithParamInterface<Modus> {};

TEST_P(RepeatAfterASort, PutsTheRowBackAsTheSortBeganItAndTheNextSortRunsInTheModeChosenNow) {
    setzeZeile(*form, kStart);
    richteEin(GetParam());
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    sortiere();
    ASSERT_EQ(beschriftungen(), kSortiert);
    EXPECT_TRUE(form->menDatenWiederholen.enabled());

    wiederhole();
    pruefeBereit(kStart);

    // The next sort in the other kind of mode, at the other speed: the same row, sorted again.
    if (GetParam() == Modus::Optimiert)
        klicke(form->optNormal);
    else
        klicke(form->optOptimiert);
    klicke(form->optlangsam);
    sortiere();
    EXPECT_EQ(beschriftungen(), kSortiert);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    // 64000 has three smaller values right of it, 53000 two, 98000 one, 27000 none...: 7.
    const std::string zaehler = GetParam() == Modus::Optimiert ? "15 Vergleiche, 7 Vertauschungen"
                                                               : "14 Vergleiche, 7 Vertauschungen";
    EXPECT_EQ(form->caption(), std::string("Bubblesort (Demo) \u2013 ") + zaehler);

    // And once more: still the row the sorts began with.
    wiederhole();
    pruefeBereit(kStart);
}

INSTANTIATE_TEST_SUITE_P(Modes, RepeatAfterASort,
                         ::testing::Values(Modus::Normal, Modus::Rekursiv, Modus::Optimiert),
                         [](const auto& info) { return std::string(modeName(info.param)); });

TEST_F(Repeat, TypedTextsComeBackAsTyped) {
    neueDaten("6");
    klicke(form->optEingabe);
    const std::vector<std::string> getippt{"950", " 7", "Zank", "", "-5", "3,5"};
    for (int i = 1; i <= 6; ++i)
        tippe(i, getippt[static_cast<std::size_t>(i - 1)]);
    klicke(form->cmdOk);
    sortiere();
    ASSERT_NE(beschriftungen(), getippt);

    wiederhole();
    pruefeBereit(getippt);
    // The boxes stay hidden: the values are the cells'.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
}

TEST_F(Repeat, IsLockedFromNeueDatenToTheNextSort) {
    sortiere();
    ASSERT_TRUE(form->menDatenWiederholen.enabled());

    neueDaten("6");
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    const std::vector<std::string> neu = beschriftungen();
    wiederhole();
    EXPECT_EQ(beschriftungen(), neu);
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_FALSE(form->cmdSort.enabled());

    klicke(form->cmdOk);
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    sortiere();
    EXPECT_TRUE(form->menDatenWiederholen.enabled());
    wiederhole();
    pruefeBereit(neu);
}

TEST_F(Repeat, IsLockedWhileASortRuns) {
    setzeZeile(*form, kStart);
    sortiere();
    wiederhole();

    // In the middle of the second sort, which is the first on a row brought back.
    bool frei = true;
    std::vector<std::string> vorher, nachher;
    platform.atYield(platform.yields() + 400, [&] {
        frei = form->menDatenWiederholen.enabled();
        vorher = beschriftungen();
        form->menDatenWiederholen.learnerClick();
        nachher = beschriftungen();
    });
    sortiere();
    EXPECT_FALSE(frei);
    EXPECT_FALSE(vorher.empty());
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(beschriftungen(), kSortiert);
    EXPECT_TRUE(form->menDatenWiederholen.enabled());
}

// An exchange may leave a cell a twip left of its place; a row sorted again and again must not
// walk away.
TEST_F(Repeat, SortAfterSortOfOneRowLeavesEveryCellAtItsPlace) {
    setzeZeile(*form, {"60000", "50000", "40000", "30000", "20000", "10000"});
    for (int mal = 0; mal < 4; ++mal) {
        sortiere();
        wiederhole();
    }
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(form->lblEl(i).left(), platz(i)) << "cell " << i;
}
