// The mode controls and the sub-menu "Sortier-&Modus": three separate records of recursion
// (the box, the field and the mark of "&Rekursiv") that the chains of reactions keep apart.
#include "sort_protokoll.h"

#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

enum class Schritt {
    WaehleOptimiert,
    WaehleNormal,
    Kasten, // a click on the box, checking or clearing it
    MenueNormal,
    MenueOptimiert,
    MenueRekursiv,
    Sortieren,
};

// The mode state as the learner sees it, and the field that reaches the sort.
struct Modusstand {
    std::string gewaehlt; // "normal", "optimiert" or "keine"
    bool kastenGesetzt;   // the box reads 1
    bool kastenSichtbar;
    bool optimiertFrei; // "optimiert" enabled
    bool rekursiv;      // the field Rekursiv
    std::string marken; // "&Normal", "&Optimiert", "&Rekursiv": x checked, - not
    bool eintragRekursivFrei;
    bool tauschSichtbar;
    bool operator==(const Modusstand&) const = default;
};

void PrintTo(const Modusstand& s, std::ostream* out) {
    *out << s.gewaehlt << ", box " << (s.kastenGesetzt ? "checked" : "unchecked")
         << (s.kastenSichtbar ? " shown" : " hidden") << ", optimiert "
         << (s.optimiertFrei ? "enabled" : "disabled") << ", Rekursiv "
         << (s.rekursiv ? "true" : "false") << ", marks " << s.marken << ", entry Rekursiv "
         << (s.eintragRekursivFrei ? "enabled" : "disabled") << ", lblTausch "
         << (s.tauschSichtbar ? "shown" : "hidden");
}

struct Modusfall {
    const char* name;
    std::vector<Schritt> schritte;
    Modusstand erwartet;
};

void PrintTo(const Modusfall& fall, std::ostream* out) {
    *out << fall.name;
}

using S = Schritt;
constexpr bool ja = true, nein = false;

// From the start state; each row a telling sequence of the learner's clicks.
const Modusfall kModusTabelle[] = {
    {"Start", {}, {"normal", nein, ja, ja, nein, "x--", ja, nein}},
    {"SelectOptimiert", {S::WaehleOptimiert}, {"optimiert", nein, nein, ja, nein, "-x-", ja, ja}},
    {"SelectOptimiertSelectNormal",
     {S::WaehleOptimiert, S::WaehleNormal},
     {"normal", nein, ja, ja, nein, "x--", ja, nein}},
    {"Check", {S::Kasten}, {"normal", ja, ja, nein, ja, "x--", ja, nein}},
    {"CheckSort", {S::Kasten, S::Sortieren}, {"normal", ja, ja, ja, ja, "x--", ja, nein}},
    {"CheckUncheck", {S::Kasten, S::Kasten}, {"normal", nein, ja, ja, nein, "x--", ja, nein}},
    {"MenuNormal", {S::MenueNormal}, {"optimiert", nein, nein, ja, nein, "-x-", nein, ja}},
    {"MenuOptimiert", {S::MenueOptimiert}, {"optimiert", nein, nein, ja, nein, "-x-", nein, ja}},
    {"MenuNormalMenuNormal",
     {S::MenueNormal, S::MenueNormal},
     {"normal", nein, ja, ja, nein, "x--", ja, nein}},
    {"MenuOptimiertSelectNormal",
     {S::MenueOptimiert, S::WaehleNormal},
     {"normal", nein, ja, ja, nein, "x--", nein, nein}},
    {"MenuRekursiv", {S::MenueRekursiv}, {"normal", ja, ja, nein, ja, "x-x", ja, nein}},
    {"MenuRekursivMenuRekursiv",
     {S::MenueRekursiv, S::MenueRekursiv},
     {"normal", nein, ja, ja, nein, "x--", ja, nein}},
    {"MenuRekursivUncheck",
     {S::MenueRekursiv, S::Kasten},
     {"normal", nein, ja, ja, nein, "x-x", ja, nein}},
    {"MenuRekursivMenuNormal",
     {S::MenueRekursiv, S::MenueNormal},
     {"optimiert", nein, nein, ja, nein, "-xx", nein, ja}},
    {"MenuRekursivMenuOptimiert",
     {S::MenueRekursiv, S::MenueOptimiert},
     {"optimiert", nein, nein, ja, nein, "-x-", nein, ja}},
    {"CheckMenuRekursiv",
     {S::Kasten, S::MenueRekursiv},
     {"normal", ja, ja, nein, ja, "x-x", ja, nein}},
    {"CheckMenuNormal",
     {S::Kasten, S::MenueNormal},
     {"optimiert", nein, nein, ja, nein, "-x-", nein, ja}},
    {"SelectOptimiertMenuRekursiv",
     {S::WaehleOptimiert, S::MenueRekursiv},
     {"normal", nein, ja, nein, ja, "x-x", ja, nein}},
    {"SelectOptimiertMenuRekursivSort",
     {S::WaehleOptimiert, S::MenueRekursiv, S::Sortieren},
     {"normal", nein, ja, ja, ja, "x-x", ja, nein}},
    {"SelectOptimiertMenuNormal",
     {S::WaehleOptimiert, S::MenueNormal},
     {"normal", nein, ja, ja, nein, "x--", ja, nein}},
};

} // namespace

class Modes : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    void tue(Schritt schritt) {
        frmZahlenreigen& f = *form;
        switch (schritt) {
        case Schritt::WaehleOptimiert:
            klicke(f.optOptimiert);
            break;
        case Schritt::WaehleNormal:
            klicke(f.optNormal);
            break;
        case Schritt::Kasten:
            klicke(f.chkRekursiv);
            break;
        case Schritt::MenueNormal:
            klicke(f.menDatenSortmodusNormal);
            break;
        case Schritt::MenueOptimiert:
            klicke(f.menDatenSortmodusOptimiert);
            break;
        case Schritt::MenueRekursiv:
            klicke(f.menDatenSortmodusRekursiv);
            break;
        case Schritt::Sortieren:
            klicke(f.cmdSort);
            ASSERT_EQ(f.lblInfo.caption(), "Sortieren beendet");
            break;
        }
    }

    Modusstand stand() const {
        const frmZahlenreigen& f = *form;
        const auto marke = [](const ui::MenuEntry& entry) { return entry.checked() ? 'x' : '-'; };
        return {f.optNormal.value() ? (f.optOptimiert.value() ? "beide" : "normal")
                                    : (f.optOptimiert.value() ? "optimiert" : "keine"),
                f.chkRekursiv.value() == ui::CheckBox::Checked,
                f.chkRekursiv.visible(),
                f.optOptimiert.enabled(),
                f.Rekursiv,
                {marke(f.menDatenSortmodusNormal), marke(f.menDatenSortmodusOptimiert),
                 marke(f.menDatenSortmodusRekursiv)},
                f.menDatenSortmodusRekursiv.enabled(),
                f.lblTausch.visible()};
    }
};

class ModeTable : public Modes, public ::testing::WithParamInterface<Modusfall> {};

TEST_P(ModeTable, LeavesTheModeStateOfTheTable) {
    for (Schritt schritt : GetParam().schritte)
        tue(schritt);
    EXPECT_EQ(stand(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, ModeTable, ::testing::ValuesIn(kModusTabelle),
                         [](const auto& info) { return std::string(info.param.name); });

// "&Rekursiv" chosen in the menu while "optimiert" is selected: the box's reaction runs again
// inside itself, and the outer one has the last word on "optimiert" and on Rekursiv.
TEST_F(Modes, RekursivFromTheMenuInOptimisedModeRunsTheWorkedChain) {
    klicke(form->optOptimiert);
    Protokoll protokoll(platform);
    klicke(form->menDatenSortmodusRekursiv);

    // The writes of the mode controls, the marks and the swap-state panel, in order.
    EXPECT_THAT(
        protokoll.nur({"men", "chkRekursiv.", "optOptimiert.", "optNormal.", "lblTausch.Visible"}),
        ElementsAre("menDatenSortmodusRekursiv.Checked=1", "chkRekursiv.Value=1",
                    "optOptimiert.Value=0", "optNormal.Value=1", "lblTausch.Visible=0",
                    "menDatenSortmodusNormal.Checked=1", "menDatenSortmodusOptimiert.Checked=0",
                    "chkRekursiv.Value=0", "optOptimiert.Enabled=1", "chkRekursiv.Visible=1",
                    "optOptimiert.Enabled=0"));
    EXPECT_EQ(stand(), (Modusstand{"normal", nein, ja, nein, ja, "x-x", ja, nein}));
}

// Whichever entry is checked, each click on either switches the mode, and the marks always
// show the one selected option.
TEST_F(Modes, EachModeEntrySwitchesOnEveryClick) {
    const std::vector<Schritt> klicks{S::MenueNormal,    S::MenueNormal, S::MenueOptimiert,
                                      S::MenueOptimiert, S::MenueNormal, S::MenueOptimiert};
    std::vector<std::string> gewaehlt;
    for (Schritt schritt : klicks) {
        tue(schritt);
        const Modusstand s = stand();
        gewaehlt.push_back(s.gewaehlt);
        EXPECT_EQ(s.marken.substr(0, 2), s.gewaehlt == "normal" ? "x-" : "-x");
    }
    EXPECT_THAT(gewaehlt,
                ElementsAre("optimiert", "normal", "optimiert", "normal", "optimiert", "normal"));
}

// The menu's recursive mark reaches the sort only through the box: the passes run by
// recursion, and the sort's result is the same.
TEST_F(Modes, RekursivFromTheMenuSortsTheRow) {
    klicke(form->menDatenSortmodusRekursiv);
    EXPECT_TRUE(form->Rekursiv);
    klicke(form->menDatenSortieren);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    const auto zeile = beschriftungen();
    EXPECT_TRUE(std::is_sorted(zeile.begin(), zeile.end()));
}
