// The mode controls and the sub-menu "Sortier-&Modus": three separate records of recursion
// (the box, the field and the mark of "&Rekursiv") that the chains of reactions keep apart.
#include "record.h"

#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

enum class Action {
    SelectOptimiert,
    SelectNormal,
    Box, // a click on the box, checking or clearing it
    MenuNormal,
    MenuOptimiert,
    MenuRekursiv,
    Sortieren,
};

// The mode state as the learner sees it, and the field that reaches the sort.
struct ModeState {
    std::string selected; // "normal", "optimiert" or "keine"
    bool boxChecked;      // the box reads 1
    bool boxShown;
    bool optimiertEnabled; // "optimiert" enabled
    bool rekursiv;         // the field Rekursiv
    std::string marks;     // "&Normal", "&Optimiert", "&Rekursiv": x checked, - not
    bool rekursivEntryEnabled;
    bool tauschShown;
    bool operator==(const ModeState&) const = default;
};

void PrintTo(const ModeState& s, std::ostream* out) {
    *out << s.selected << ", box " << (s.boxChecked ? "checked" : "unchecked")
         << (s.boxShown ? " shown" : " hidden") << ", optimiert "
         << (s.optimiertEnabled ? "enabled" : "disabled") << ", Rekursiv "
         << (s.rekursiv ? "true" : "false") << ", marks " << s.marks << ", entry Rekursiv "
         << (s.rekursivEntryEnabled ? "enabled" : "disabled") << ", lblTausch "
         << (s.tauschShown ? "shown" : "hidden");
}

struct ModeCase {
    const char* name;
    std::vector<Action> actions;
    ModeState expected;
};

void PrintTo(const ModeCase& given, std::ostream* out) {
    *out << given.name;
}

using A = Action;
constexpr bool yes = true, no = false;

// From the start state; each row a telling sequence of the learner's clicks.
const ModeCase kModeTable[] = {
    {"Start", {}, {"normal", no, yes, yes, no, "x--", yes, no}},
    {"SelectOptimiert", {A::SelectOptimiert}, {"optimiert", no, no, yes, no, "-x-", yes, yes}},
    {"SelectOptimiertSelectNormal",
     {A::SelectOptimiert, A::SelectNormal},
     {"normal", no, yes, yes, no, "x--", yes, no}},
    {"Check", {A::Box}, {"normal", yes, yes, no, yes, "x--", yes, no}},
    {"CheckSort", {A::Box, A::Sortieren}, {"normal", yes, yes, yes, yes, "x--", yes, no}},
    {"CheckUncheck", {A::Box, A::Box}, {"normal", no, yes, yes, no, "x--", yes, no}},
    {"MenuNormal", {A::MenuNormal}, {"optimiert", no, no, yes, no, "-x-", no, yes}},
    {"MenuOptimiert", {A::MenuOptimiert}, {"optimiert", no, no, yes, no, "-x-", no, yes}},
    {"MenuNormalMenuNormal",
     {A::MenuNormal, A::MenuNormal},
     {"normal", no, yes, yes, no, "x--", yes, no}},
    {"MenuOptimiertSelectNormal",
     {A::MenuOptimiert, A::SelectNormal},
     {"normal", no, yes, yes, no, "x--", no, no}},
    {"MenuRekursiv", {A::MenuRekursiv}, {"normal", yes, yes, no, yes, "x-x", yes, no}},
    {"MenuRekursivMenuRekursiv",
     {A::MenuRekursiv, A::MenuRekursiv},
     {"normal", no, yes, yes, no, "x--", yes, no}},
    {"MenuRekursivUncheck",
     {A::MenuRekursiv, A::Box},
     {"normal", no, yes, yes, no, "x-x", yes, no}},
    {"MenuRekursivMenuNormal",
     {A::MenuRekursiv, A::MenuNormal},
     {"optimiert", no, no, yes, no, "-xx", no, yes}},
    {"MenuRekursivMenuOptimiert",
     {A::MenuRekursiv, A::MenuOptimiert},
     {"optimiert", no, no, yes, no, "-x-", no, yes}},
    {"CheckMenuRekursiv", {A::Box, A::MenuRekursiv}, {"normal", yes, yes, no, yes, "x-x", yes, no}},
    {"CheckMenuNormal", {A::Box, A::MenuNormal}, {"optimiert", no, no, yes, no, "-x-", no, yes}},
    {"SelectOptimiertMenuRekursiv",
     {A::SelectOptimiert, A::MenuRekursiv},
     {"normal", no, yes, no, yes, "x-x", yes, no}},
    {"SelectOptimiertMenuRekursivSort",
     {A::SelectOptimiert, A::MenuRekursiv, A::Sortieren},
     {"normal", no, yes, yes, yes, "x-x", yes, no}},
    {"SelectOptimiertMenuNormal",
     {A::SelectOptimiert, A::MenuNormal},
     {"normal", no, yes, yes, no, "x--", yes, no}},
};

} // namespace

class Modes : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    void apply(Action action) {
        frmZahlenreigen& f = *form;
        switch (action) {
        case Action::SelectOptimiert:
            click(f.optOptimiert);
            break;
        case Action::SelectNormal:
            click(f.optNormal);
            break;
        case Action::Box:
            click(f.chkRekursiv);
            break;
        case Action::MenuNormal:
            click(f.menDatenSortmodusNormal);
            break;
        case Action::MenuOptimiert:
            click(f.menDatenSortmodusOptimiert);
            break;
        case Action::MenuRekursiv:
            click(f.menDatenSortmodusRekursiv);
            break;
        case Action::Sortieren:
            click(f.cmdSort);
            ASSERT_EQ(f.lblInfo.caption(), "Sortieren beendet");
            break;
        }
    }

    ModeState state() const {
        const frmZahlenreigen& f = *form;
        const auto mark = [](const ui::MenuEntry& entry) { return entry.checked() ? 'x' : '-'; };
        return {f.optNormal.value() ? (f.optOptimiert.value() ? "beide" : "normal")
                                    : (f.optOptimiert.value() ? "optimiert" : "keine"),
                f.chkRekursiv.value() == ui::CheckBox::Checked,
                f.chkRekursiv.visible(),
                f.optOptimiert.enabled(),
                f.Rekursiv,
                {mark(f.menDatenSortmodusNormal), mark(f.menDatenSortmodusOptimiert),
                 mark(f.menDatenSortmodusRekursiv)},
                f.menDatenSortmodusRekursiv.enabled(),
                f.lblTausch.visible()};
    }
};

class ModeTable : public Modes, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, LeavesTheModeStateOfTheTable) {
    for (Action action : GetParam().actions)
        apply(action);
    EXPECT_EQ(state(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FromTheStart, ModeTable, ::testing::ValuesIn(kModeTable),
                         [](const auto& info) { return std::string(info.param.name); });

// "&Rekursiv" chosen in the menu while "optimiert" is selected: the box's reaction runs again
// inside itself, and the outer one has the last word on "optimiert" and on Rekursiv.
TEST_F(Modes, RekursivFromTheMenuInOptimisedModeRunsTheWorkedChain) {
    click(form->optOptimiert);
    Record record(platform);
    click(form->menDatenSortmodusRekursiv);

    // The writes of the mode controls, the marks and the swap-state panel, in order.
    EXPECT_THAT(
        record.only({"men", "chkRekursiv.", "optOptimiert.", "optNormal.", "lblTausch.Visible"}),
        ElementsAre("menDatenSortmodusRekursiv.Checked=1", "chkRekursiv.Value=1",
                    "optOptimiert.Value=0", "optNormal.Value=1", "lblTausch.Visible=0",
                    "menDatenSortmodusNormal.Checked=1", "menDatenSortmodusOptimiert.Checked=0",
                    "chkRekursiv.Value=0", "optOptimiert.Enabled=1", "chkRekursiv.Visible=1",
                    "optOptimiert.Enabled=0"));
    EXPECT_EQ(state(), (ModeState{"normal", no, yes, no, yes, "x-x", yes, no}));
}

// Whichever entry is checked, each click on either switches the mode, and the marks always
// show the one selected option.
TEST_F(Modes, EachModeEntrySwitchesOnEveryClick) {
    const std::vector<Action> clicks{A::MenuNormal,    A::MenuNormal, A::MenuOptimiert,
                                     A::MenuOptimiert, A::MenuNormal, A::MenuOptimiert};
    std::vector<std::string> selected;
    for (Action action : clicks) {
        apply(action);
        const ModeState s = state();
        selected.push_back(s.selected);
        EXPECT_EQ(s.marks.substr(0, 2), s.selected == "normal" ? "x-" : "-x");
    }
    EXPECT_THAT(selected,
                ElementsAre("optimiert", "normal", "optimiert", "normal", "optimiert", "normal"));
}

// The menu's recursive mark reaches the sort only through the box: the passes run by
// recursion, and the sort's result is the same.
TEST_F(Modes, RekursivFromTheMenuSortsTheRow) {
    click(form->menDatenSortmodusRekursiv);
    EXPECT_TRUE(form->Rekursiv);
    click(form->menDatenSortieren);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    const auto row = captions();
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
}
