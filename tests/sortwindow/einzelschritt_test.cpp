// The single step, "&Einzelschritt" (F8): it walks a sort from pause point to pause point,
// never past one and never to anywhere else, and a stepped sort ends as an unstepped one.
#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Five of the six neighbours of the first pass are out of order, the third is not.
const std::vector<std::string> kZeile{"30000", "10000", "20000", "60000", "50000", "40000"};

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> teile;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find("\r\n", von)) != std::string::npos; von = bis + 2)
        teile.push_back(text.substr(von, bis - von));
    teile.push_back(text.substr(von));
    return teile;
}

// Everything a sort leaves that a learner can see.
struct Endstand {
    std::vector<std::string> zeile;
    std::vector<ui::Color> farben;
    std::vector<float> links;
    std::string info, tausch, titel, knopf;
    bool banner;
    float bannerLinks, bannerBreite;
    bool marke;
    bool sortierenFrei, schrittFrei, neuFrei;
    bool operator==(const Endstand&) const = default;
};

} // namespace

class SingleStep : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    // The learner presses F8.
    void schritt() { form->menDatenEinzelschritt.learnerClick(); }

    // Where the halted sort stands, as "2:B4": pass 2, pause point B of the pair (4, 5). A
    // halt anywhere else than at one of the three pause points reads "?" and what it shows.
    std::string haltpunkt() const {
        const frmZahlenreigen& f = *form;
        const std::vector<std::string> info = zeilen(f.lblInfo.caption());
        const std::string vergleich = info.front();
        const std::size_t mit = vergleich.find(" mit ");
        const std::string erste = vergleich.substr(11, mit - 11);
        const std::string zweite = mit == std::string::npos ? "" : vergleich.substr(mit + 5);
        const int durchlauf =
            f.lblSortiert.visible()
                ? Anzahl + 2 - static_cast<int>(std::lround((f.lblSortiert.left() - 30) / 1245) + 1)
                : 1;
        auto anSeinemPlatz = [&](int i) { return std::abs(f.lblEl(i).left() - platz(i)) <= 1; };
        for (int i = 1; i < Anzahl; ++i) {
            const std::string& links = f.lblEl(i).caption();
            const std::string& rechts = f.lblEl(i + 1).caption();
            const std::string wo = std::to_string(durchlauf) + ":";
            const bool davor = links == erste && rechts == zweite;
            const bool getauscht = links == zweite && rechts == erste;
            if (!anSeinemPlatz(i) || !anSeinemPlatz(i + 1) || f.lblEl(i).top() != 480 ||
                f.lblEl(i + 1).top() != 480)
                continue;
            // The marker has arrived under the right cell; nothing is explained yet.
            if (davor && info.size() == 1 && f.lblVergleich.visible() &&
                std::abs(f.lblVergleich.left() - platz(i + 1)) <= 1 &&
                f.lblVergleich.top() == 870 && f.lblVergleich.caption() == erste + " ?")
                return wo + "A" + std::to_string(i);
            // The explanation stands, the marker still shows.
            if (davor && info.size() == 3 && f.lblVergleich.visible() &&
                f.lblVergleich.top() == 870)
                return wo + "B" + std::to_string(i);
            // The exchange is done: the texts have changed places and their colours.
            if (getauscht && info.size() == 3 && info[2] == "also: Tausch!" &&
                !f.lblVergleich.visible() && f.lblTausch.caption() == "\r\ngetauscht" &&
                f.lblEl(i).backColor() == kWeiss && f.lblEl(i + 1).backColor() == kHellblau)
                return wo + "C" + std::to_string(i);
        }
        return "? " + f.lblInfo.caption() + " marker " + std::to_string(f.lblVergleich.left()) +
               "," + std::to_string(f.lblVergleich.top());
    }

    // What the halted window shows.
    void notiere() {
        halte.push_back(haltpunkt());
        titel.push_back(form->caption());
        knoepfe.push_back(form->cmdPause.caption());
        infos.push_back(form->lblInfo.caption());
        letzteSchlaefe.push_back(platform.sleeps().back());
    }

    // At every halt from now on: what it shows, then the learner's answer to it, which is F8
    // for the next `schritte` halts and "&Weiter" after them.
    void beiJedemHalt(int schritte) {
        platform.when([this] { return platform.blockingYields() > gesehen; },
                      [this, schritte] {
                          gesehen = platform.blockingYields();
                          notiere();
                          if (schritte > 0) {
                              schritt();
                              beiJedemHalt(schritte - 1);
                          } else {
                              form->cmdPause.learnerClick();
                          }
                      });
    }

    Endstand endstand() const {
        const frmZahlenreigen& f = *form;
        std::vector<ui::Color> farben;
        for (int i = 1; i <= Anzahl; ++i)
            farben.push_back(f.lblEl(i).backColor());
        return {beschriftungen(),
                farben,
                zellenLinks(),
                f.lblInfo.caption(),
                f.lblTausch.caption(),
                f.caption(),
                f.cmdPause.caption(),
                f.lblSortiert.visible(),
                f.lblSortiert.left(),
                f.lblSortiert.width(),
                f.lblVergleich.visible(),
                f.cmdSort.enabled(),
                f.menDatenEinzelschritt.enabled(),
                f.cmdNeu.enabled()};
    }

    long gesehen = 0;
    std::vector<std::string> halte, titel, knoepfe, infos;
    std::vector<std::uint32_t> letzteSchlaefe;
};

struct Schrittfolge {
    const char* name;
    Modus modus;
    Tempo tempo;
    // Where the sort stands after each press of F8; "&Weiter" answers the last halt.
    std::vector<std::string> halte;
    std::string zaehlerAmEnde;
};

void PrintTo(const Schrittfolge& fall, std::ostream* out) {
    *out << fall.name;
}

class SteppingThroughAPass : public SingleStep,
                             public ::testing::WithParamInterface<Schrittfolge> {};

TEST_P(SteppingThroughAPass, HaltsAtEveryPausePointInTurnAndEndsAsAnUnsteppedSort) {
    const Schrittfolge& fall = GetParam();

    // The same row sorted without a step, in a window of its own.
    richteEin(fall.modus, fall.tempo);
    setzeZeile(*form, kZeile);
    klicke(form->cmdSort);
    const Endstand ohneSchritt = endstand();
    ASSERT_EQ(platform.blockingYields(), 0);
    form.reset();
    starte("6");

    richteEin(fall.modus, fall.tempo);
    setzeZeile(*form, kZeile);
    const int schritte = static_cast<int>(fall.halte.size()) - 1;
    beiJedemHalt(schritte);
    // The first F8 sets the pause and starts the sort.
    klicke(form->menDatenEinzelschritt);

    EXPECT_THAT(halte, ElementsAreArray(fall.halte));
    EXPECT_EQ(platform.blockingYields(), schritte + 1) << "\"&Weiter\" runs on without halting";
    // The caption stays "&Weiter" while stepping; the counts stand as the halts show.
    EXPECT_THAT(knoepfe, ::testing::Each(std::string("&Weiter")));
    for (std::size_t n = 0; n < halte.size(); ++n) {
        SCOPED_TRACE(halte[n]);
        long vergleiche = 0, tausche = 0;
        for (std::size_t m = 0; m <= n; ++m) {
            vergleiche += halte[m].find(":A") != std::string::npos;
            tausche += halte[m].find(":C") != std::string::npos;
        }
        EXPECT_EQ(titel[n],
                  std::string("Bubblesort (Demo) \u2013 ") + Zaehlerstand(vergleiche, tausche));
        // At the step's own waits: the marker's, the explanation's, the turn's last step.
        const std::uint32_t einheit = fall.tempo == Tempo::Schnell ? 4 : 80;
        const bool erklaert = halte[n].find(":B") != std::string::npos &&
                              zeilen(infos[n]).back() == "Tausch nicht notwendig";
        const std::uint32_t erwartet = halte[n].find(":C") != std::string::npos ? 1
                                       : erklaert                               ? 30 * einheit
                                                                                : 2 * einheit;
        EXPECT_EQ(letzteSchlaefe[n], erwartet);
    }

    const Endstand mitSchritt = endstand();
    EXPECT_EQ(mitSchritt.titel, std::string("Bubblesort (Demo) \u2013 ") + fall.zaehlerAmEnde);
    EXPECT_EQ(mitSchritt.info, "Sortieren beendet");
    EXPECT_FALSE(form->Pause);
    EXPECT_TRUE(mitSchritt == ohneSchritt) << "the stepped sort ends otherwise than the unstepped";
}

// The first pass in full, and the first halt of the second.
const std::vector<std::string> kErsterDurchlauf{"1:A1", "1:B1", "1:C1", "1:A2", "1:B2",
                                                "1:C2", "1:A3", "1:B3", "1:A4", "1:B4",
                                                "1:C4", "1:A5", "1:B5", "1:C5", "2:A1"};

INSTANTIATE_TEST_SUITE_P(
    ModesAndSpeeds, SteppingThroughAPass,
    ::testing::Values(
        Schrittfolge{"NormalSchnell", Modus::Normal, Tempo::Schnell, kErsterDurchlauf,
                     "15 Vergleiche, 5 Vertauschungen"},
        Schrittfolge{"NormalLangsam", Modus::Normal, Tempo::Langsam, kErsterDurchlauf,
                     "15 Vergleiche, 5 Vertauschungen"},
        Schrittfolge{"RekursivSchnell", Modus::Rekursiv, Tempo::Schnell, kErsterDurchlauf,
                     "15 Vergleiche, 5 Vertauschungen"},
        Schrittfolge{"RekursivLangsam", Modus::Rekursiv, Tempo::Langsam, kErsterDurchlauf,
                     "15 Vergleiche, 5 Vertauschungen"},
        // Stops after the third pass, the first without an exchange: 5 + 4 + 3 comparisons.
        Schrittfolge{"OptimiertSchnell", Modus::Optimiert, Tempo::Schnell, kErsterDurchlauf,
                     "12 Vergleiche, 5 Vertauschungen"},
        Schrittfolge{"OptimiertLangsam", Modus::Optimiert, Tempo::Langsam, kErsterDurchlauf,
                     "12 Vergleiche, 5 Vertauschungen"},
        // Every pause point of the whole sort.
        Schrittfolge{"NormalToTheEnd",
                     Modus::Normal,
                     Tempo::Schnell,
                     {"1:A1", "1:B1", "1:C1", "1:A2", "1:B2", "1:C2", "1:A3", "1:B3", "1:A4",
                      "1:B4", "1:C4", "1:A5", "1:B5", "1:C5", "2:A1", "2:B1", "2:A2", "2:B2",
                      "2:A3", "2:B3", "2:A4", "2:B4", "2:C4", "3:A1", "3:B1", "3:A2", "3:B2",
                      "3:A3", "3:B3", "4:A1", "4:B1", "4:A2", "4:B2", "5:A1", "5:B1"},
                     "15 Vergleiche, 5 Vertauschungen"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleStep, PressedDuringATurnHaltsOnceTheExchangeIsDoneThenStepsOn) {
    setzeZeile(*form, kZeile);
    platform.when([this] { return form->lblEl(1).top() < 400; },
                  [this] {
                      schritt();
                      EXPECT_TRUE(form->Pause) << "F8 acts as \"&Warten\" while the sort runs";
                      EXPECT_EQ(form->cmdPause.caption(), "&Weiter");
                  });
    beiJedemHalt(1);
    klicke(form->cmdSort);

    EXPECT_THAT(halte, ElementsAre("1:C1", "1:A2"));
    EXPECT_THAT(knoepfe, ElementsAre("&Weiter", "&Weiter"));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(beschriftungen(),
              (std::vector<std::string>{"10000", "20000", "30000", "40000", "50000", "60000"}));
}

TEST_F(SingleStep, PressedAgainOnTheWayToThePausePointSkipsNone) {
    setzeZeile(*form, {"10000", "30000", "20000", "40000", "50000", "60000"});
    // Halted at A1, the learner steps twice at once, then once more while the marker slides
    // back under cell 1: the sort still halts at B1, and then at A2.
    platform.when([this] { return platform.blockingYields() > 0; },
                  [this] {
                      gesehen = platform.blockingYields();
                      notiere();
                      schritt();
                      schritt();
                      platform.atYield(platform.yields() + 5, [this] {
                          EXPECT_EQ(platform.blockingYields(), 1) << "halted again already";
                          EXPECT_TRUE(form->lblVergleich.left() < platz(2));
                          schritt();
                      });
                      beiJedemHalt(1);
                  });
    klicke(form->menDatenEinzelschritt);

    EXPECT_THAT(halte, ElementsAre("1:A1", "1:B1", "1:A2"));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

class StartedByAStep : public SingleStep, public ::testing::WithParamInterface<bool> {};

TEST_P(StartedByAStep, WhileNoSortRunsItSetsThePauseAndSortsToTheFirstPausePoint) {
    const bool schonPausiert = GetParam();
    if (schonPausiert)
        klicke(form->cmdPause);
    setzeZeile(*form, kZeile);
    beiJedemHalt(0);
    klicke(form->menDatenEinzelschritt);

    EXPECT_THAT(halte, ElementsAre("1:A1"));
    EXPECT_THAT(knoepfe, ElementsAre("&Weiter"));
    EXPECT_EQ(titel.front(), "Bubblesort (Demo) \u2013 1 Vergleich, 0 Vertauschungen");
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_FALSE(form->cmdSort.enabled());
    EXPECT_FALSE(form->menDatenEinzelschritt.enabled()) << "a sorted row has no step left";
}

INSTANTIATE_TEST_SUITE_P(PauseBefore, StartedByAStep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Set" : "Clear"; });

class WithSortierenDisabled : public SingleStep, public ::testing::WithParamInterface<const char*> {
protected:
    // A sorted row, or new data not yet confirmed with "&Ok".
    void fuehreHin() {
        if (std::string(GetParam()) == "AfterASort")
            klicke(form->cmdSort);
        else
            neueDaten("6");
        ASSERT_FALSE(form->cmdSort.enabled());
    }
};

TEST_P(WithSortierenDisabled, TheEntryIsDisabledAndDoesNothing) {
    fuehreHin();
    EXPECT_FALSE(form->menDatenEinzelschritt.enabled());
    const auto zeile = beschriftungen();
    const std::string titel = form->caption();
    const long yields = platform.yields();
    schritt();
    // Even run in code, the reaction finds nothing to do.
    ui::deliverLearnerEvent([this] { form->menDatenEinzelschritt_Click(); });

    EXPECT_EQ(platform.yields(), yields);
    EXPECT_FALSE(form->Pause);
    EXPECT_EQ(form->cmdPause.caption(), "&Warten");
    EXPECT_EQ(beschriftungen(), zeile);
    EXPECT_EQ(form->caption(), titel);

    // Once new data are confirmed, a step starts their sort again.
    if (form->fraEingabe.visible() == false)
        neueDaten("6");
    klicke(form->cmdOk);
    EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
}

INSTANTIATE_TEST_SUITE_P(States, WithSortierenDisabled,
                         ::testing::Values("AfterASort", "WhileNewDataAreChosen"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SingleStep, TheEntryStandsAfterSortierenWithItsKey) {
    const auto& daten = form->menDaten.entries();
    const auto sortieren = std::find(daten.begin(), daten.end(), &form->menDatenSortieren);
    ASSERT_NE(sortieren, daten.end());
    ASSERT_NE(sortieren + 1, daten.end());
    EXPECT_EQ(*(sortieren + 1), &form->menDatenEinzelschritt);
    EXPECT_EQ(form->menDatenEinzelschritt.caption(), "&Einzelschritt");
    EXPECT_EQ(form->menDatenEinzelschritt.shortcut(), "F8");
    EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
}
