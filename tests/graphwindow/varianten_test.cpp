// The three sort variants: their counts, their common frame, and what every run leaves.
#include "grafikfenster.h"
#include "module/modzahlenreigen.h"
#include "sortwindow/sort_protokoll.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <random>

namespace {

// The order matters: the enumerators serve as indexes into the button titles in titel() and into
// the comparison counts of Zaehlfall.
enum class Variante { Original, Alternative1, Alternative2 };

// Also names the test instances, where GoogleTest accepts only letters, digits and underscores, so
// there is no blank before the digit.
const char* name(Variante variante) {
    switch (variante) {
    case Variante::Original:
        return "Original";
    case Variante::Alternative1:
        return "Alternative1";
    case Variante::Alternative2:
        return "Alternative2";
    }
    return "";
}

const Variante alleVarianten[] = {Variante::Original, Variante::Alternative1,
                                  Variante::Alternative2};

// The caption while a variant runs and after it: the variant as its button reads.
std::string titel(Variante variante, std::int64_t vergleiche, std::int64_t tausche) {
    // The counts are worded by the module's own Zaehlerstand, so the tests check which numbers the
    // caption shows, not how that function phrases them.
    const char* namen[] = {"Original Bubblesort", "Alternative 1", "Alternative 2"};
    return std::string("Bubblesort grafisch \u2013 ") + namen[static_cast<int>(variante)] + ": " +
           modZahlenreigen::Zaehlerstand(vergleiche, tausche);
}

class Varianten : public Grafikfenster {
protected:
    ui::CommandButton& knopf(Variante variante) {
        switch (variante) {
        case Variante::Alternative1:
            return grafik().cmdAlt1;
        case Variante::Alternative2:
            return grafik().cmdAlt2;
        default:
            return grafik().cmdSort;
        }
    }
    // Clearing the sleeps first lets tausche() count this run alone. Call zeige() before each run:
    // a finished sort leaves the sort buttons disabled, and a click on them would then do nothing.
    void sortiere(Variante variante) {
        platform.clearSleeps();
        klicke(knopf(variante));
    }
};

// Starts 555, 500, 610, so exactly one pair is out of order.
Werte erstenZweiVertauscht() {
    Werte werte = aufsteigend();
    std::swap(werte[0], werte[1]);
    return werte;
}

struct Zaehlfall {
    const char* name;
    // A function rather than a finished set: the test calls it once to display the set and once
    // more to work out the sorted result.
    Werte (*satz)();
    long tausche;
    // Plain, Alternative 1, Alternative 2.
    std::int64_t vergleiche[3];
};

class Zaehlungen : public Varianten, public ::testing::WithParamInterface<Zaehlfall> {};

TEST_P(Zaehlungen, EveryVariantMakesTheExchangesAndComparisonsOfTheTable) {
    const Zaehlfall& fall = GetParam();
    for (Variante variante : alleVarianten) {
        SCOPED_TRACE(name(variante));
        // Every variant needs the set put back, both to start from the same values and to have its
        // button enabled again.
        zeige(fall.satz());
        sortiere(variante);
        EXPECT_EQ(tausche(), fall.tausche);
        EXPECT_EQ(grafik().Vergleiche(), fall.vergleiche[static_cast<int>(variante)]);
        // What the learner reads, after the run.
        EXPECT_EQ(grafik().caption(),
                  titel(variante, fall.vergleiche[static_cast<int>(variante)], fall.tausche));
        EXPECT_EQ(werte(), sortiert(fall.satz()));
        pruefeBalken();
    }
}

// The plain variant compares 99 + 98 + ... + 1 = 4950 pairs whatever the set. The counts of the
// alternatives fit a scan that starts over after each exchange and ends with a full pass of 99
// without one. With the smallest value last, Alternative 1 needs 99 + 98 + ... + 1 = 4950
// comparisons for the exchanges and 99 for the last pass, 5049 together. The descending set needs
// 166650 + 99 = 166749.
INSTANTIATE_TEST_SUITE_P(
    Saetze, Zaehlungen,
    ::testing::Values(Zaehlfall{"Ascending", aufsteigend, 0, {4950, 99, 99}},
                      Zaehlfall{"AllEqual", gleich, 0, {4950, 99, 99}},
                      Zaehlfall{"SmallestAtPlace100", kleinsterAmEnde, 99, {4950, 5049, 5049}},
                      Zaehlfall{"StrictlyDescending", absteigend, 4950, {4950, 166749, 166749}},
                      // One exchange, in the singular: the pair (1, 2) found at once from the
                      // left, last from the right.
                      Zaehlfall{"FirstTwoExchanged", erstenZweiVertauscht, 1, {4950, 100, 198}}),
    [](const ::testing::TestParamInfo<Zaehlfall>& info) { return info.param.name; });

// Random sets, some with many equal values, which are never exchanged.
Werte zufallssatz(std::mt19937& zufall) {
    // About one set in three draws from just the four values 500 to 503, so it is full of equal
    // pairs.
    const bool wenigeWerte = std::uniform_int_distribution<int>(0, 2)(zufall) == 0;
    std::uniform_int_distribution<std::int32_t> wert(500, wenigeWerte ? 503 : 5999);
    Werte werte;
    for (int i = 0; i < 100; ++i)
        werte.push_back(wert(zufall));
    return werte;
}

TEST_F(Varianten, OnRandomSetsEachExchangeRemovesOneInversionAndTheSetEndsAscending) {
    // The fixed seed repeats the same sets on every run, though another standard library may draw
    // different ones from it.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 6; ++runde) {
        const Werte satz = zufallssatz(zufall);
        const Werte erwartet = sortiert(satz);
        for (Variante variante : alleVarianten) {
            SCOPED_TRACE(std::string(name(variante)) + " round " + std::to_string(runde));
            zeige(satz);
            sortiere(variante);
            // Exchanging two neighbours in the wrong order removes exactly one inversion, so the
            // number of exchanges is the same for all variants. Exchanging equal values would push
            // the count above it.
            EXPECT_EQ(tausche(), inversionen(satz));
            EXPECT_EQ(werte(), erwartet) << "ascending, a permutation of the set";
            pruefeBalken();
        }
    }
}

class JedeVariante : public Varianten, public ::testing::WithParamInterface<Variante> {};

TEST_P(JedeVariante, ASortedSetEndsWithoutEverYielding) {
    zeige(aufsteigend());
    // The yield counter runs on from the start of the test, so only its difference tells about
    // this sort.
    const long yields = platform.yields();
    sortiere(GetParam());
    EXPECT_EQ(platform.yields(), yields);
    EXPECT_TRUE(platform.sleeps().empty());
    EXPECT_EQ(werte(), aufsteigend());
    EXPECT_EQ(knoepfe(), "110001");
}

TEST_P(JedeVariante, EachExchangeWaitsTenMillisecondsWhateverTheSpeedOfTheSortingWindow) {
    for (ui::OptionButton* geschwindigkeit : {&form->optlangsam, &form->optkurz}) {
        SCOPED_TRACE(geschwindigkeit->name());
        geschwindigkeit->setValue(true);
        zeige(kleinsterAmEnde());
        const long yields = platform.yields();
        sortiere(GetParam());
        // Comparing the whole list also catches a sleep of another length, which tausche() would
        // pass over.
        EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(99, 10));
        EXPECT_EQ(platform.yields() - yields, 2 * 99) << "two yields for each exchange";
    }
}

TEST_P(JedeVariante, DisablesAllSixButtonsFirstAndFreesThreeAfterTheRun) {
    zeige(kleinsterAmEnde());
    // Created after zeige(), so that the button changes made by "&Alte Werte" are not recorded.
    Protokoll protokoll(platform);
    sortiere(GetParam());
    const std::vector<std::string> knopfwechsel = protokoll.nur({"cmd"});
    // Six buttons locked and three freed; the size must be right before the list is split after
    // its sixth entry.
    ASSERT_EQ(knopfwechsel.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(knopfwechsel.begin(), knopfwechsel.begin() + 6),
                ::testing::ElementsAre("cmdNeu.Enabled=0", "cmdOk.Enabled=0",
                                       "cmdAlteWerte.Enabled=0", "cmdSort.Enabled=0",
                                       "cmdAlt1.Enabled=0", "cmdAlt2.Enabled=0"));
    EXPECT_THAT(
        std::vector<std::string>(knopfwechsel.begin() + 6, knopfwechsel.end()),
        ::testing::ElementsAre("cmdNeu.Enabled=1", "cmdOk.Enabled=1", "cmdAlteWerte.Enabled=1"));
    // The first exchange comes after the buttons are locked, the last before they are freed.
    const auto& eintraege = protokoll.eintraege;
    // The last lock and the first release mark the bounds of the run; all 99 waits have to lie
    // between them.
    const auto gesperrt = std::find(eintraege.begin(), eintraege.end(), "cmdAlt2.Enabled=0");
    const auto frei = std::find(eintraege.begin(), eintraege.end(), "cmdNeu.Enabled=1");
    EXPECT_EQ(std::count(eintraege.begin(), gesperrt, "sleep 10"), 0);
    EXPECT_EQ(std::count(gesperrt, frei, "sleep 10"), 99);
}

INSTANTIATE_TEST_SUITE_P(Varianten, JedeVariante, ::testing::ValuesIn(alleVarianten),
                         [](const ::testing::TestParamInfo<Variante>& info) {
                             return name(info.param);
                         });

// The largest value at place 1, the smallest at place 100: the plain variant and Alternative 1
// first carry the largest value to the right; Alternative 2 first walks the smallest to the
// left.
struct Reihenfolgefall {
    Variante variante;
    // The first exchanges only, as places in the order in which their bars are coloured: from the
    // left (1, 2), from the right (100, 99).
    std::vector<std::pair<int, int>> ersteTausche;
    std::int64_t vergleiche;
};

class Reihenfolge : public Varianten, public ::testing::WithParamInterface<Reihenfolgefall> {};

TEST_P(Reihenfolge, EachVariantExchangesThePairsInItsOwnOrder) {
    Werte satz = aufsteigend();
    std::swap(satz.front(), satz.back());
    zeige(satz);
    // TauschLinien writes the colour of bar a, then that of bar b.
    std::vector<int> gefaerbt;
    // Installed after zeige(), so that only the sort's own colour changes are collected.
    platform.onWrite([&](const ui::Component& c, ui::Property p) {
        if (p == ui::Property::BorderColor)
            gefaerbt.push_back(c.index());
    });
    sortiere(GetParam().variante);
    // The handler refers to the local list, so it must be gone before the test returns.
    platform.onWrite(nullptr);

    // The largest value has 99 smaller ones to its right and the smallest has 98 more larger ones
    // to its left, which makes 197 exchanges with two coloured bars each.
    ASSERT_EQ(gefaerbt.size(), 2u * 197);
    std::vector<std::pair<int, int>> tausche;
    for (std::size_t i = 0; i < 2 * GetParam().ersteTausche.size(); i += 2)
        tausche.emplace_back(gefaerbt[i], gefaerbt[i + 1]);
    EXPECT_EQ(tausche, GetParam().ersteTausche);
    EXPECT_EQ(grafik().Vergleiche(), GetParam().vergleiche);
    EXPECT_EQ(werte(), aufsteigend());
}

// In both alternatives the first value carried across costs 1 + 2 + ... + 99 = 4950 comparisons,
// the second 98 + 97 + ... + 1 = 4851, and the last pass without an exchange 99.
INSTANTIATE_TEST_SUITE_P(
    Varianten, Reihenfolge,
    ::testing::Values(
        Reihenfolgefall{Variante::Original, {{1, 2}, {2, 3}, {3, 4}}, 4950},
        Reihenfolgefall{Variante::Alternative1, {{1, 2}, {2, 3}, {3, 4}}, 4950 + 4851 + 99},
        Reihenfolgefall{Variante::Alternative2, {{100, 99}, {99, 98}, {98, 97}}, 4950 + 4851 + 99}),
    [](const ::testing::TestParamInfo<Reihenfolgefall>& info) {
        return name(info.param.variante);
    });

TEST_P(JedeVariante, TheCaptionShowsTheCountsAsTheyStandAtEachExchangeChangingOncePerYield) {
    zeige(absteigend());
    std::vector<std::string> beimYield;
    long tauscheBisher = 0;
    int seitDemYield = 0, hoechstens = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        // Counts the caption writes since the last yield and keeps the highest number. Writes
        // before the first yield and after the last one count too, so the start and the end of the
        // run are held to the same limit.
        if (&component == &grafik() && property == ui::Property::Caption)
            hoechstens = std::max(hoechstens, ++seitDemYield);
    });
    platform.onYield([&] {
        seitDemYield = 0;
        // Each exchange yields twice, after its wait of 10 ms and then once more.
        tauscheBisher = tausche();
        // A wrong caption is stored as it stands, so that the failure message shows it.
        beimYield.push_back(grafik().caption() ==
                                    titel(GetParam(), grafik().Vergleiche(), tauscheBisher)
                                ? "counts"
                                : grafik().caption());
    });
    sortiere(GetParam());
    platform.onWrite(nullptr);
    platform.onYield(nullptr);

    // 4950 exchanges with two yields each; the wait of an exchange is already recorded at its
    // first yield, so the caption must include that exchange by then.
    EXPECT_EQ(beimYield, std::vector<std::string>(2 * 4950, "counts"));
    EXPECT_EQ(hoechstens, 1);
    const std::int64_t vergleiche = GetParam() == Variante::Original ? 4950 : 166749;
    EXPECT_EQ(grafik().caption(), titel(GetParam(), vergleiche, 4950));
}

TEST_P(JedeVariante, NeueWerteAndAlteWerteBringThePlainCaptionBack) {
    for (ui::CommandButton* knopf : {&grafik().cmdNeu, &grafik().cmdAlteWerte}) {
        SCOPED_TRACE(knopf->name());
        // Needed in the second round as well, to enable the sort buttons again and start from the
        // plain caption.
        zeige(kleinsterAmEnde());
        sortiere(GetParam());
        // Without a changed caption, finding the plain one at the end would prove nothing.
        ASSERT_NE(grafik().caption(), "Bubblesort grafisch");
        // Back in the sorting window and again here: the counts stay until new values come.
        klicke(grafik().cmdOk);
        oeffne();
        // The 99 exchanges are those of kleinsterAmEnde(), where the last value passes all the
        // others.
        EXPECT_EQ(grafik().caption(), titel(GetParam(), grafik().Vergleiche(), 99));
        klicke(*knopf);
        EXPECT_EQ(grafik().caption(), "Bubblesort grafisch");
    }
}

} // namespace
