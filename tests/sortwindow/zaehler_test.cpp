// The counts of a sort in the sorting window's caption: the pairs the passes looked at and the
// turns they made, while the sort runs and after it, until "&Neue Daten".
#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAreArray;

namespace {

// Values fall by 1111 a cell: n = 3 gives 13333, 12222, 11111. For the sizes used here, 6 and 12,
// each value has five digits, so the order is the same whether cells are compared as numbers or as
// texts.
std::vector<std::string> absteigend(int n) {
    std::vector<std::string> zeile;
    for (int i = n; i >= 1; --i)
        zeile.push_back(std::to_string(10000 + 1111 * i));
    return zeile;
}

std::vector<std::string> aufsteigend(int n) {
    std::vector<std::string> zeile = absteigend(n);
    std::reverse(zeile.begin(), zeile.end());
    return zeile;
}

// In order but for the last two cells.
std::vector<std::string> letzteZweiVertauscht(int n) {
    std::vector<std::string> zeile = aufsteigend(n);
    // Needs n of at least 2: with 1, n - 2 is negative and the cast turns it into an index far
    // past the end. For n = 6 the row is 11111 to 14444, then 16666, 15555.
    std::swap(zeile[static_cast<std::size_t>(n - 2)], zeile[static_cast<std::size_t>(n - 1)]);
    return zeile;
}

std::string mitZaehlern(const std::string& zaehler) {
    return "Bubblesort (Demo) \u2013 " + zaehler;
}

} // namespace

class SortCounts : public Sortierfenster {
protected:
    // The row has to match the number of cells, so a test calls starte with that number first. The
    // click returns only when the sort is over, which lets callers read the final caption straight
    // after it.
    void sortiere(Modus modus, const std::vector<std::string>& zeile) {
        richteEin(modus);
        setzeZeile(*form, zeile);
        klicke(form->cmdSort);
    }
};

struct Zaehlfall {
    const char* name;
    Modus modus;
    std::vector<std::string> zeile;
    const char* zaehler;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Zaehlfall, not in the unnamed one above. Without it a failing case would be printed as raw
// bytes.
void PrintTo(const Zaehlfall& fall, std::ostream* out) {
    *out << fall.name;
}

class CountsAfterASort : public SortCounts, public ::testing::WithParamInterface<Zaehlfall> {};

TEST_P(CountsAfterASort, StandInTheCaption) {
    const Zaehlfall& fall = GetParam();
    starte(std::to_string(fall.zeile.size()));
    sortiere(fall.modus, fall.zeile);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(form->caption(), mitZaehlern(fall.zaehler));
}

// Normal mode goes through every pass, 5 + 4 + 3 + 2 + 1 = 15 comparisons for six cells. Optimised
// mode ends after a pass without an exchange: the row with its last two cells exchanged takes 5
// comparisons and 1 exchange, then 4 and none, so 9 in all. A count of one needs the singular
// "Vertauschung".
INSTANTIATE_TEST_SUITE_P(Rows, CountsAfterASort,
                         ::testing::Values(
                             // Every pair out of order: n(n - 1)/2 of each, in every mode.
                             Zaehlfall{"DescendingNormal", Modus::Normal, absteigend(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             Zaehlfall{"DescendingRekursiv", Modus::Rekursiv, absteigend(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             Zaehlfall{"DescendingOptimiert", Modus::Optimiert, absteigend(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             Zaehlfall{"Descending12Normal", Modus::Normal, absteigend(12),
                                       "66 Vergleiche, 66 Vertauschungen"},
                             Zaehlfall{"Descending12Optimiert", Modus::Optimiert, absteigend(12),
                                       "66 Vergleiche, 66 Vertauschungen"},
                             // Where the optimised mode stops early.
                             Zaehlfall{"AscendingNormal", Modus::Normal, aufsteigend(6),
                                       "15 Vergleiche, 0 Vertauschungen"},
                             Zaehlfall{"AscendingOptimiert", Modus::Optimiert, aufsteigend(6),
                                       "5 Vergleiche, 0 Vertauschungen"},
                             Zaehlfall{"LastTwoExchangedNormal", Modus::Normal,
                                       letzteZweiVertauscht(6), "15 Vergleiche, 1 Vertauschung"},
                             Zaehlfall{"LastTwoExchangedOptimiert", Modus::Optimiert,
                                       letzteZweiVertauscht(6), "9 Vergleiche, 1 Vertauschung"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortCounts, GrowWithEveryStepAndChangeTheCaptionAtMostOncePerYield) {
    starte("6");
    std::vector<std::string> titel;
    // Caption writes since the last yield, and the highest number reached between two yields.
    int seitDemYield = 0, hoechstens = 0;
    // Set only after starte, so captions written during start-up are not recorded. The caption
    // read here is already the new one, which is why the list begins with the first comparison and
    // not with the plain title.
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == form.get() && property == ui::Property::Caption) {
            titel.push_back(form->caption());
            hoechstens = std::max(hoechstens, ++seitDemYield);
        }
    });
    platform.onYield([&] { seitDemYield = 0; });
    sortiere(Modus::Normal, absteigend(6));
    // Both handlers refer to local variables of this test, which end before the fixture takes the
    // window down, so they have to be removed here.
    platform.onWrite(nullptr);
    platform.onYield(nullptr);

    // Each step shows its comparison before its first wait; an exchange shows with the next
    // step, which follows it before any yield, and the last one at the end.
    std::vector<std::string> erwartet{mitZaehlern("1 Vergleich, 0 Vertauschungen")};
    // In a descending row each comparison leads to an exchange, and the one for step n is not yet
    // shown: step 2 reads 2 and 1, step 15 reads 15 and 14. With the first and the last caption
    // that makes 16 writes.
    for (int n = 2; n <= 15; ++n)
        erwartet.push_back(mitZaehlern(Zaehlerstand(n, n - 1)));
    erwartet.push_back(mitZaehlern("15 Vergleiche, 15 Vertauschungen"));
    EXPECT_THAT(titel, ElementsAreArray(erwartet));
    EXPECT_EQ(hoechstens, 1);
}

TEST_F(SortCounts, NeueDatenBringsThePlainCaptionBackAndTheNextSortCountsAfresh) {
    starte("6");
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    sortiere(Modus::Normal, absteigend(6));
    ASSERT_EQ(form->caption(), mitZaehlern("15 Vergleiche, 15 Vertauschungen"));
    // Mode and speed may change after a sort; the counts stay.
    klicke(form->optOptimiert);
    klicke(form->optlangsam);
    EXPECT_EQ(form->caption(), mitZaehlern("15 Vergleiche, 15 Vertauschungen"));

    // The plain caption comes back as soon as new data are asked for, before they are confirmed,
    // and confirming them leaves it plain.
    neueDaten("6");
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    klicke(form->cmdOk);
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    // A row in order gives 5 and 0; counts carried over from the first sort would show as 20 and
    // 15.
    sortiere(Modus::Optimiert, aufsteigend(6));
    EXPECT_EQ(form->caption(), mitZaehlern("5 Vergleiche, 0 Vertauschungen"));

    klicke(form->menDatenNeu);
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
}
