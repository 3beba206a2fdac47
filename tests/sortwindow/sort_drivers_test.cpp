#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAreArray;

namespace {

const char* name(Modus modus) {
    switch (modus) {
    case Modus::Normal:
        return "Normal";
    case Modus::Rekursiv:
        return "Rekursiv";
    case Modus::Optimiert:
        return "Optimiert";
    }
    return "";
}

// The bounds of the passes, read from where each pass put the banner: at cell k + 1. The
// end marking puts it at cell 1 once more, last.
std::vector<int> passGrenzen(const Protokoll& protokoll) {
    std::vector<int> grenzen;
    for (const std::string& eintrag : protokoll.nur({"lblSortiert.Left="})) {
        const float links = std::stof(eintrag.substr(std::string("lblSortiert.Left=").size()));
        grenzen.push_back(static_cast<int>(std::lround((links - 30) / 1245)));
    }
    return grenzen;
}

} // namespace

class Drivers : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    void waehle(Modus modus) {
        if (modus == Modus::Rekursiv)
            form->Rekursiv = true;
        if (modus == Modus::Optimiert)
            form->optOptimiert.setValue(true);
    }

    void sortiere() { klicke(form->cmdSort); }
};

struct Passfall {
    const char* name;
    std::vector<std::string> zeile;
    Modus modus;
    std::vector<int> grenzen; // of the passes, then 0 for the end marking
};

class DriverPasses : public Drivers, public ::testing::WithParamInterface<Passfall> {};

TEST_P(DriverPasses, RunThePassesOfTheModeAndSortTheRow) {
    const Passfall& fall = GetParam();
    setzeZeile(*form, fall.zeile);
    waehle(fall.modus);
    Protokoll protokoll(platform);
    sortiere();

    EXPECT_EQ(passGrenzen(protokoll), fall.grenzen);
    EXPECT_EQ(beschriftungen(),
              (std::vector<std::string>{"11111", "22222", "33333", "44444", "55555", "66666"}));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

const std::vector<std::string> kAufsteigend{"11111", "22222", "33333", "44444", "55555", "66666"};
const std::vector<std::string> kAbsteigend{"66666", "55555", "44444", "33333", "22222", "11111"};
const std::vector<std::string> kLetzteVertauscht{"11111", "22222", "33333",
                                                 "44444", "66666", "55555"};
const std::vector<std::string> kKleinsteZuletzt{"22222", "33333", "44444",
                                                "55555", "66666", "11111"};
const std::vector<int> kAlleNormal{5, 4, 3, 2, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    Rows, DriverPasses,
    ::testing::Values(
        Passfall{"AscendingNormal", kAufsteigend, Modus::Normal, kAlleNormal},
        Passfall{"AscendingRekursiv", kAufsteigend, Modus::Rekursiv, kAlleNormal},
        Passfall{"AscendingOptimiert", kAufsteigend, Modus::Optimiert, {5, 0}},
        Passfall{"DescendingNormal", kAbsteigend, Modus::Normal, kAlleNormal},
        Passfall{"DescendingRekursiv", kAbsteigend, Modus::Rekursiv, kAlleNormal},
        Passfall{"DescendingOptimiert", kAbsteigend, Modus::Optimiert, {5, 4, 3, 2, 1, 0, 0}},
        Passfall{"LastTwoSwappedNormal", kLetzteVertauscht, Modus::Normal, kAlleNormal},
        Passfall{"LastTwoSwappedRekursiv", kLetzteVertauscht, Modus::Rekursiv, kAlleNormal},
        Passfall{"LastTwoSwappedOptimiert", kLetzteVertauscht, Modus::Optimiert, {5, 4, 0}},
        Passfall{"SmallestLastNormal", kKleinsteZuletzt, Modus::Normal, kAlleNormal},
        Passfall{"SmallestLastRekursiv", kKleinsteZuletzt, Modus::Rekursiv, kAlleNormal},
        Passfall{
            "SmallestLastOptimiert", kKleinsteZuletzt, Modus::Optimiert, {5, 4, 3, 2, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything the window does during a sort, for one row in one mode.
std::vector<std::string> ablaufProtokoll(const std::vector<std::string>& zeile, bool rekursiv) {
    ui::ScriptedPlatform platform;
    platform.answerInputBox(std::to_string(zeile.size()));
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    setzeZeile(form, zeile);
    form.Rekursiv = rekursiv;
    Protokoll protokoll(platform);
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });
    return protokoll.eintraege;
}

TEST(DriversRecursion, TheRecursiveNormalModeDoesExactlyWhatTheIterativeDoes) {
    const std::vector<std::vector<std::string>> zeilen{
        {"9", "10", "7", "7 ", "", "-3", "2,5", "Zank"},
        {"54321", "12345", "54321", "99999", "10000", "12345"},
    };
    for (const auto& zeile : zeilen) {
        const auto iterativ = ablaufProtokoll(zeile, false);
        const auto rekursiv = ablaufProtokoll(zeile, true);
        EXPECT_GT(iterativ.size(), 1000u);
        EXPECT_TRUE(iterativ == rekursiv) << zeile[0];
    }
}

// The sorting window with every call of the recursive driver written down.
class RekursionBeobachtet : public frmZahlenreigen {
public:
    std::vector<std::int32_t> aufrufe;

    void SortierenRekursiv(std::int32_t k) override {
        aufrufe.push_back(k);
        frmZahlenreigen::SortierenRekursiv(k);
    }
};

TEST(DriversRecursion, TheRecursiveModeCallsItselfOncePerBoundDownToZero) {
    ui::ScriptedPlatform platform;
    platform.answerInputBox("6");
    RekursionBeobachtet form;
    ui::deliverLearnerEvent([&] { form.show(); });
    form.Rekursiv = true;
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });
    EXPECT_EQ(form.aufrufe, (std::vector<std::int32_t>{5, 4, 3, 2, 1, 0}));

    // Without the box, the loop runs the passes and the recursion is never called.
    form.aufrufe.clear();
    form.Rekursiv = false;
    form.SortierenNormal();
    EXPECT_TRUE(form.aufrufe.empty());
}

TEST_F(Drivers, SortierenRekursivRunsOnePassForEveryBoundFromKDownToOne) {
    setzeZeile(*form, kAbsteigend);
    Protokoll protokoll(platform);
    form->SortierenRekursiv(3);
    EXPECT_EQ(passGrenzen(protokoll), (std::vector<int>{3, 2, 1}));
    // The passes sorted the first four cells; the last two were never compared.
    EXPECT_EQ(beschriftungen(),
              (std::vector<std::string>{"33333", "44444", "55555", "66666", "22222", "11111"}));

    Protokoll nichts(platform);
    form->SortierenRekursiv(0);
    form->SortierenRekursiv(-2);
    EXPECT_TRUE(nichts.eintraege.empty());
}

class DriverEqualKeys : public Drivers, public ::testing::WithParamInterface<Modus> {};

TEST_P(DriverEqualKeys, NeverExchangeTwoCellsWithEqualKeys) {
    // 5, " 5", "5 " and "5.0" have one key; so have "b" and "b".
    const std::vector<std::string> zeile{"5.0", "b", " 5", "b", "5", "5 "};
    setzeZeile(*form, zeile);
    waehle(GetParam());
    Protokoll protokoll(platform);
    sortiere();

    // An exchange writes the two captions, left cell first; it must have put them in order.
    const auto texte = protokoll.nur({"lblEl("});
    int tausche = 0;
    for (std::size_t j = 0; j + 1 < texte.size(); ++j) {
        const auto gleich = texte[j].find(".Caption=");
        if (gleich == std::string::npos)
            continue;
        const std::string links = texte[j].substr(gleich + 9);
        const std::string rechts = texte[j + 1].substr(texte[j + 1].find(".Caption=") + 9);
        EXPECT_LT(Sortierschluessel(links), Sortierschluessel(rechts)) << links << "|" << rechts;
        ++tausche;
        ++j;
    }
    EXPECT_GT(tausche, 0);
    // So the equal keys keep the order they had.
    EXPECT_EQ(beschriftungen(), (std::vector<std::string>{"5.0", " 5", "5", "5 ", "b", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, DriverEqualKeys,
                         ::testing::Values(Modus::Normal, Modus::Rekursiv, Modus::Optimiert),
                         [](const auto& info) { return std::string(name(info.param)); });

class DriverControls : public Drivers, public ::testing::WithParamInterface<Modus> {
protected:
    std::map<std::string, bool> freigaben() const {
        const frmZahlenreigen& f = *form;
        return {
            {"cmdSort", f.cmdSort.enabled()},
            {"menDatenSortieren", f.menDatenSortieren.enabled()},
            {"menDatenEinzelschritt", f.menDatenEinzelschritt.enabled()},
            {"cmdNeu", f.cmdNeu.enabled()},
            {"menDatenNeu", f.menDatenNeu.enabled()},
            {"menDatenSortmodus", f.menDatenSortmodus.enabled()},
            {"optNormal", f.optNormal.enabled()},
            {"chkRekursiv", f.chkRekursiv.enabled()},
            {"optOptimiert", f.optOptimiert.enabled()},
            {"cmdPause", f.cmdPause.enabled()},
            {"cmdEnde", f.cmdEnde.enabled()},
            {"cmdGrafisch", f.cmdGrafisch.enabled()},
            {"optkurz", f.optkurz.enabled()},
            {"optlangsam", f.optlangsam.enabled()},
            {"menProgramm", f.menProgramm.enabled()},
            {"menHilfe", f.menHilfe.enabled()},
            {"mendatenGrafischSortieren", f.mendatenGrafischSortieren.enabled()},
        };
    }

    // Every control of the table enabled, but these.
    std::map<std::string, bool> alleAusser(std::initializer_list<const char*> gesperrt) const {
        std::map<std::string, bool> erwartet = freigaben();
        for (auto& [control, frei] : erwartet)
            frei = true;
        for (const char* control : gesperrt)
            erwartet.at(control) = false;
        return erwartet;
    }
};

TEST_P(DriverControls, LockWhileTheSortRunsAndReleaseAllButSortingAfterIt) {
    const bool kastenGesetzt = GetParam() == Modus::Rekursiv;
    if (kastenGesetzt)
        klicke(form->chkRekursiv);
    else
        waehle(GetParam());
    EXPECT_EQ(freigaben(), kastenGesetzt ? alleAusser({"optOptimiert"}) : alleAusser({}));

    std::map<std::string, bool> waehrend;
    long yieldsDerZweitenSortierung = -1;
    platform.atYield(platform.yields() + 500, [&] {
        waehrend = freigaben();
        // Neither the button nor its menu entry starts a second sort inside the first.
        const long vorher = platform.yields();
        form->cmdSort.learnerClick();
        form->menDatenSortieren.learnerClick();
        yieldsDerZweitenSortierung = platform.yields() - vorher;
    });
    Protokoll protokoll(platform);
    sortiere();

    EXPECT_EQ(waehrend,
              alleAusser({"cmdSort", "menDatenSortieren", "cmdNeu", "menDatenNeu",
                          "menDatenSortmodus", "optNormal", "chkRekursiv", "optOptimiert"}));
    EXPECT_EQ(yieldsDerZweitenSortierung, 0);
    // "optimiert" comes free also when the box is checked.
    EXPECT_EQ(freigaben(), alleAusser({"cmdSort", "menDatenSortieren", "menDatenEinzelschritt"}));
    EXPECT_THAT(protokoll.nur({"cmd", "opt", "chk", "men"}), ElementsAreArray<std::string>({
                                                                 "optNormal.Enabled=0",
                                                                 "optOptimiert.Enabled=0",
                                                                 "chkRekursiv.Enabled=0",
                                                                 "cmdNeu.Enabled=0",
                                                                 "cmdSort.Enabled=0",
                                                                 "menDatenNeu.Enabled=0",
                                                                 "menDatenSortieren.Enabled=0",
                                                                 "menDatenSortmodus.Enabled=0",
                                                                 "cmdNeu.Enabled=1",
                                                                 "menDatenNeu.Enabled=1",
                                                                 "menDatenSortmodus.Enabled=1",
                                                                 "optNormal.Enabled=1",
                                                                 "optOptimiert.Enabled=1",
                                                                 "chkRekursiv.Enabled=1",
                                                                 "menDatenEinzelschritt.Enabled=0",
                                                                 // Back into the sorted row.
                                                                 "menDatenSchrittZurueck.Enabled=1",
                                                             }));

    // The sorted row cannot be sorted again, by the button or by the menu.
    const long yields = platform.yields();
    klicke(form->cmdSort);
    klicke(form->menDatenSortieren);
    EXPECT_EQ(platform.yields(), yields);

    // Once new data are confirmed, the menu entry sorts them.
    neueDaten("6");
    klicke(form->cmdOk);
    klicke(form->menDatenSortieren);
    EXPECT_GT(platform.yields(), yields + 100);
    EXPECT_FALSE(form->menDatenSortieren.enabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, DriverControls,
                         ::testing::Values(Modus::Normal, Modus::Rekursiv, Modus::Optimiert),
                         [](const auto& info) { return std::string(name(info.param)); });

struct Endefall {
    const char* name;
    Modus modus;
    std::vector<std::string> tausch; // captions of the swap-state panel, in order
    std::vector<std::string> banner; // writes of the banner after the last pass
};

class DriverEnd : public Drivers, public ::testing::WithParamInterface<Endefall> {};

TEST_P(DriverEnd, MarksTheWholeRowAndSaysSo) {
    setzeZeile(*form, kLetzteVertauscht);
    waehle(GetParam().modus);
    Protokoll protokoll(platform);
    sortiere();

    EXPECT_EQ(protokoll.nur({"lblTausch."}), GetParam().tausch);
    const auto banner = protokoll.nur({"lblSortiert."});
    ASSERT_GE(banner.size(), GetParam().banner.size());
    EXPECT_EQ(std::vector<std::string>(banner.end() -
                                           static_cast<std::ptrdiff_t>(GetParam().banner.size()),
                                       banner.end()),
              GetParam().banner);
    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_FLOAT_EQ(form->lblSortiert.left(), 30);
    EXPECT_NEAR(form->lblSortiert.width(), 7440, 1);
    for (int i = 1; i <= Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DriverEnd,
    ::testing::Values(
        // The pass with k = 4 has nothing to exchange: the last one is already in place.
        Endefall{"Normal",
                 Modus::Normal,
                 {"lblTausch.Caption=\r\ngetauscht"},
                 {"lblSortiert.Left=1275", "lblSortiert.Visible=1", "lblSortiert.Width=6194",
                  "lblSortiert.Left=30", "lblSortiert.Visible=1", "lblSortiert.Width=7439"}},
        // The optimised driver leaves the banner shown by its last pass.
        Endefall{"Optimiert",
                 Modus::Optimiert,
                 {"lblTausch.Caption=Noch nicht\r\ngetauscht", "lblTausch.Caption=\r\ngetauscht",
                  "lblTausch.Caption=Noch nicht\r\ngetauscht", "lblTausch.Caption="},
                 {"lblSortiert.Left=5010", "lblSortiert.Visible=1", "lblSortiert.Width=2459",
                  "lblSortiert.Left=30", "lblSortiert.Width=7439"}}),
    [](const auto& info) { return std::string(info.param.name); });
