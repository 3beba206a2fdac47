/*
 * Checks the three sort modes of the window by what it writes while it sorts. The fixture starts a
 * form with six cells; a typical test then fills the row, selects the mode, attaches a Record to
 * the platform, starts the sort and compares the recorded writes and the final captions with
 * expected lists. The Record comes after the preparation, so that the lists hold the writes of the
 * sort alone. The comparison of recursion and loop builds its own platform and form for each run,
 * so that nothing carries over between runs.
 */
#include "module/modzahlenreigen.h"
#include "record.h"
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

// Gives the suffix of the test names in the suites whose parameter is the bare mode. GoogleTest
// accepts letters, digits and underscores there and wants each suffix unique within a suite.
const char* name(Mode mode) {
    switch (mode) {
    case Mode::Normal:
        return "Normal";
    case Mode::Rekursiv:
        return "Rekursiv";
    case Mode::Optimiert:
        return "Optimiert";
    }
    // Reached only by a value outside the three enumerators. GoogleTest refuses an empty suffix,
    // so such a value cannot slip in unnoticed.
    return "";
}

// The bounds of the passes, read from where each pass put the banner: at cell k + 1. The
// end marking puts it at cell 1 once more, last.
std::vector<int> passBounds(const Record& record) {
    // Cells lie 1245 apart and the first starts at 30, so Left=5010 gives (5010 - 30) / 1245 = 4
    // and Left=30 gives 0. Rounding to the nearest integer, not truncating, absorbs small
    // deviations of the recorded positions.
    std::vector<int> bounds;
    for (const std::string& entry : record.only({"lblSortiert.Left="})) {
        const float left = std::stof(entry.substr(std::string("lblSortiert.Left=").size()));
        bounds.push_back(static_cast<int>(std::lround((left - 30) / 1245)));
    }
    return bounds;
}

} // namespace

class Drivers : public SortingWindow {
protected:
    // Six cells, to match the rows of six that the tests put in.
    void SetUp() override { start("6"); }

    // Normal needs no action: it is the mode a freshly started form is in. The function therefore
    // cannot switch a form back to Normal from another mode.
    void selectMode(Mode mode) {
        if (mode == Mode::Rekursiv)
            form->Rekursiv = true;
        if (mode == Mode::Optimiert)
            form->optOptimiert.setValue(true);
    }

    // The click returns when the sort is over, so the caller may check its results at once.
    // Anything to be observed during the sort has to be hooked to a yield beforehand.
    void sortRow() { click(form->cmdSort); }
};

struct PassCase {
    const char* name;
    std::vector<std::string> row;
    Mode mode;
    std::vector<int> bounds; // of the passes, then 0 for the end marking
};

class DriverPasses : public Drivers, public ::testing::WithParamInterface<PassCase> {};

// The final row is the same for every case because all the rows are permutations of the same six
// values; only the bounds tell the modes apart.
TEST_P(DriverPasses, RunThePassesOfTheModeAndSortTheRow) {
    const PassCase& given = GetParam();
    setRow(*form, given.row);
    selectMode(given.mode);
    Record record(platform);
    sortRow();

    EXPECT_EQ(passBounds(record), given.bounds);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"11111", "22222", "33333", "44444", "55555", "66666"}));
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

const std::vector<std::string> kAscending{"11111", "22222", "33333", "44444", "55555", "66666"};
const std::vector<std::string> kDescending{"66666", "55555", "44444", "33333", "22222", "11111"};
// One exchange, the last comparison of the first pass, puts this row in order. The optimised mode
// still needs the pass at bound 4 to find nothing left to exchange, hence {5, 4, 0}.
const std::vector<std::string> kLastSwapped{"11111", "22222", "33333", "44444", "66666", "55555"};
// The smallest value moves just one cell to the left per pass, so all five passes exchange
// something and the optimised mode can skip none of them.
const std::vector<std::string> kSmallestLast{"22222", "33333", "44444", "55555", "66666", "11111"};
const std::vector<int> kAllNormal{5, 4, 3, 2, 1, 0};

// The optimised mode ends after a pass without an exchange. An ascending row passes at bound 5 and
// stops, giving {5, 0}. A descending row still exchanges at bound 1, so a pass at bound 0 follows,
// and the end marking adds a second 0: {5, 4, 3, 2, 1, 0, 0}.
INSTANTIATE_TEST_SUITE_P(
    Rows, DriverPasses,
    ::testing::Values(
        PassCase{"AscendingNormal", kAscending, Mode::Normal, kAllNormal},
        PassCase{"AscendingRekursiv", kAscending, Mode::Rekursiv, kAllNormal},
        PassCase{"AscendingOptimiert", kAscending, Mode::Optimiert, {5, 0}},
        PassCase{"DescendingNormal", kDescending, Mode::Normal, kAllNormal},
        PassCase{"DescendingRekursiv", kDescending, Mode::Rekursiv, kAllNormal},
        PassCase{"DescendingOptimiert", kDescending, Mode::Optimiert, {5, 4, 3, 2, 1, 0, 0}},
        PassCase{"LastTwoSwappedNormal", kLastSwapped, Mode::Normal, kAllNormal},
        PassCase{"LastTwoSwappedRekursiv", kLastSwapped, Mode::Rekursiv, kAllNormal},
        PassCase{"LastTwoSwappedOptimiert", kLastSwapped, Mode::Optimiert, {5, 4, 0}},
        PassCase{"SmallestLastNormal", kSmallestLast, Mode::Normal, kAllNormal},
        PassCase{"SmallestLastRekursiv", kSmallestLast, Mode::Rekursiv, kAllNormal},
        PassCase{"SmallestLastOptimiert", kSmallestLast, Mode::Optimiert, {5, 4, 3, 2, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything the window does during a sort, for one row in one mode.
std::vector<std::string> recordOfASort(const std::vector<std::string>& row, bool recursive) {
    // The answer must be queued before the form is shown, as it sets the number of cells, which
    // has to equal the length of the row. The Record starts after the flag is set, so that setting
    // it cannot make the two recordings differ.
    ui::ScriptedPlatform platform;
    platform.answerInputBox(std::to_string(row.size()));
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    setRow(form, row);
    form.Rekursiv = recursive;
    Record record(platform);
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });
    return record.entries;
}

// The first row mixes numbers, text, an empty cell, a negative number and a decimal comma; both
// rows hold cells that repeat or differ only by a blank. Thus the comparison covers more than
// plain numbers.
TEST(DriversRecursion, TheRecursiveNormalModeDoesExactlyWhatTheIterativeDoes) {
    const std::vector<std::vector<std::string>> rows{
        {"9", "10", "7", "7 ", "", "-3", "2,5", "Zank"},
        {"54321", "12345", "54321", "99999", "10000", "12345"},
    };
    for (const auto& row : rows) {
        const auto iterative = recordOfASort(row, false);
        const auto recursive = recordOfASort(row, true);
        // Two empty recordings would be equal as well, so the length is checked first.
        EXPECT_GT(iterative.size(), 1000u);
        EXPECT_TRUE(iterative == recursive) << row[0];
    }
}

// Every call of the recursion as the protocol names it: the n cells it sorts.
std::vector<std::string> callsInTheProtocol(const frmZahlenreigen& form) {
    // A line that contains "Aufruf" must also contain "n = ": substr throws std::out_of_range if
    // find returns npos.
    std::vector<std::string> calls;
    for (const ui::Table::Row& line : form.Protokollfenster.grdProtokoll.rows())
        if (!line.empty() && line[0].find("Aufruf") != std::string::npos)
            calls.push_back(line[0].substr(line[0].find("n = ")));
    return calls;
}

TEST(DriversRecursion, TheRecursiveModeCallsItselfOncePerBoundDownToZero) {
    ui::ScriptedPlatform platform;
    platform.answerInputBox("6");
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    form.Rekursiv = true;
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });
    // A call with bound k sorts k + 1 cells, so bounds 5 down to 0 appear as n = 6 down to n = 1.
    // The last of them runs no pass. No row is set here, because the calls depend on the number of
    // cells and not on their values.
    EXPECT_EQ(callsInTheProtocol(form),
              (std::vector<std::string>{"n = 6", "n = 5", "n = 4", "n = 3", "n = 2", "n = 1"}));

    // Without the box, the loop runs the passes and the recursion is never called.
    const std::size_t before = form.Protokollfenster.grdProtokoll.rows().size();
    form.Rekursiv = false;
    // Called directly, because after a finished sort the button does not start another one.
    form.SortierenNormal();
    const auto& lines = form.Protokollfenster.grdProtokoll.rows();
    for (std::size_t n = before; n < lines.size(); ++n)
        EXPECT_EQ(lines[n][0].find("Aufruf"), std::string::npos) << lines[n][0];
}

// Bound 3 compares cells up to the pair 3 and 4, so 66666 55555 44444 33333 is sorted and the rest
// stays. The bounds end in 1 without a 0, since the end marking is not part of the recursion.
TEST_F(Drivers, SortierenRekursivRunsOnePassForEveryBoundFromKDownToOne) {
    setRow(*form, kDescending);
    Record record(platform);
    form->SortierenRekursiv(3);
    EXPECT_EQ(passBounds(record), (std::vector<int>{3, 2, 1}));
    // The passes sorted the first four cells; the last two were never compared.
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"33333", "44444", "55555", "66666", "22222", "11111"}));

    Record nothing(platform);
    // A bound of zero or less ends the recursion at once, without a single write.
    form->SortierenRekursiv(0);
    form->SortierenRekursiv(-2);
    EXPECT_TRUE(nothing.entries.empty());
}

class DriverEqualKeys : public Drivers, public ::testing::WithParamInterface<Mode> {};

// Traced through: the first pass moves the first "b" behind " 5" and the second "b" behind "5" and
// "5 ", three exchanges; the next pass moves the remaining "b" behind "5" and "5 ", two more. No
// step needs to exchange equal keys.
TEST_P(DriverEqualKeys, NeverExchangeTwoCellsWithEqualKeys) {
    // 5, " 5", "5 " and "5.0" have one key; so have "b" and "b".
    const std::vector<std::string> row{"5.0", "b", " 5", "b", "5", "5 "};
    setRow(*form, row);
    selectMode(GetParam());
    Record record(platform);
    sortRow();

    // An exchange writes the two captions, left cell first; it must have put them in order.
    const auto cellWrites = record.only({"lblEl("});
    int exchanges = 0;
    // Steps through the writes pair by pair: the extra ++j at the end skips the right caption,
    // which would otherwise be taken for the left one of the next exchange. This relies on the two
    // captions of an exchange being neighbours among the cell writes.
    for (std::size_t j = 0; j + 1 < cellWrites.size(); ++j) {
        const auto at = cellWrites[j].find(".Caption=");
        if (at == std::string::npos)
            continue;
        // 9 is the length of ".Caption=".
        const std::string left = cellWrites[j].substr(at + 9);
        const std::string right = cellWrites[j + 1].substr(cellWrites[j + 1].find(".Caption=") + 9);
        // Strictly less: with less-or-equal, an exchange of equal keys would go unnoticed.
        EXPECT_LT(Sortierschluessel(left), Sortierschluessel(right)) << left << "|" << right;
        ++exchanges;
        ++j;
    }
    // Without any exchange the loop above would have checked nothing.
    EXPECT_GT(exchanges, 0);
    // So the equal keys keep the order they had.
    EXPECT_EQ(captions(), (std::vector<std::string>{"5.0", " 5", "5", "5 ", "b", "b"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, DriverEqualKeys,
                         ::testing::Values(Mode::Normal, Mode::Rekursiv, Mode::Optimiert),
                         [](const auto& info) { return std::string(name(info.param)); });

class DriverControls : public Drivers, public ::testing::WithParamInterface<Mode> {
protected:
    std::map<std::string, bool> enabledStates() const {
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
    std::map<std::string, bool> allBut(std::initializer_list<const char*> locked) const {
        // The current states serve only to supply the names; every value is overwritten. A control
        // missing from the table makes at() throw, so a misspelt name fails the test.
        std::map<std::string, bool> expected = enabledStates();
        for (auto& [control, enabled] : expected)
            enabled = true;
        for (const char* control : locked)
            expected.at(control) = false;
        return expected;
    }
};

TEST_P(DriverControls, LockWhileTheSortRunsAndReleaseAllButSortingAfterIt) {
    // The recursive mode is chosen by clicking the box here, not through the flag as in
    // selectMode, because the box's effect on the other controls is checked too: it locks
    // "optimiert".
    const bool boxChecked = GetParam() == Mode::Rekursiv;
    if (boxChecked)
        click(form->chkRekursiv);
    else
        selectMode(GetParam());
    EXPECT_EQ(enabledStates(), boxChecked ? allBut({"optOptimiert"}) : allBut({}));

    std::map<std::string, bool> during;
    // Stays -1 if the callback never runs, which then fails the comparison with 0 below.
    long yieldsOfTheSecondSort = -1;
    // Counted from the current number of yields, so the callback runs in the middle of the sort
    // started below.
    platform.atYield(platform.yields() + 500, [&] {
        during = enabledStates();
        // Neither the button nor its menu entry starts a second sort inside the first.
        const long before = platform.yields();
        form->cmdSort.learnerClick();
        form->menDatenSortieren.learnerClick();
        yieldsOfTheSecondSort = platform.yields() - before;
    });
    Record record(platform);
    sortRow();

    EXPECT_EQ(during, allBut({"cmdSort", "menDatenSortieren", "cmdNeu", "menDatenNeu",
                              "menDatenSortmodus", "optNormal", "chkRekursiv", "optOptimiert"}));
    EXPECT_EQ(yieldsOfTheSecondSort, 0);
    // "optimiert" comes free also when the box is checked.
    EXPECT_EQ(enabledStates(), allBut({"cmdSort", "menDatenSortieren", "menDatenEinzelschritt"}));
    // The order of the writes is checked as well, and the list is the same in every mode: even
    // where the checked box has already locked "optimiert", the sort writes its Enabled=0 again.
    // The two clicks made during the sort must add no entry.
    EXPECT_THAT(record.only({"cmd", "opt", "chk", "men"}), ElementsAreArray<std::string>({
                                                               "menDatenArbeitsblatt.Enabled=0",
                                                               "menDatenBeispiele.Enabled=0",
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
                                                               "menDatenSchrittZurueck.Enabled=1",
                                                               "menDatenWiederholen.Enabled=1",
                                                               "menDatenBeispiele.Enabled=1",
                                                               "menDatenArbeitsblatt.Enabled=1",
                                                           }));

    // The sorted row cannot be sorted again, by the button or by the menu.
    const long yields = platform.yields();
    // A sort yields many times, so an unchanged count shows that neither click started one.
    click(form->cmdSort);
    click(form->menDatenSortieren);
    EXPECT_EQ(platform.yields(), yields);

    // Once new data are confirmed, the menu entry sorts them.
    pressNeueDaten("6");
    // Sorting comes free only with this confirmation; the final check shows that it is locked
    // again after the new sort.
    click(form->cmdOk);
    click(form->menDatenSortieren);
    EXPECT_GT(platform.yields(), yields + 100);
    EXPECT_FALSE(form->menDatenSortieren.enabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, DriverControls,
                         ::testing::Values(Mode::Normal, Mode::Rekursiv, Mode::Optimiert),
                         [](const auto& info) { return std::string(name(info.param)); });

struct EndCase {
    const char* name;
    Mode mode;
    std::vector<std::string> tauschCaptions; // captions of the swap-state panel, in order
    std::vector<std::string> banner;         // writes of the banner after the last pass
};

class DriverEnd : public Drivers, public ::testing::WithParamInterface<EndCase> {};

// The row needs one exchange in the first pass. The normal mode therefore writes the swap panel
// once, while the optimised mode also resets it before each of its two passes and clears it at the
// end.
TEST_P(DriverEnd, MarksTheWholeRowAndSaysSo) {
    setRow(*form, kLastSwapped);
    selectMode(GetParam().mode);
    Record record(platform);
    sortRow();

    EXPECT_EQ(record.only({"lblTausch."}), GetParam().tauschCaptions);
    const auto banner = record.only({"lblSortiert."});
    // Guards the iterator arithmetic below, which would otherwise reach before the start of the
    // list.
    ASSERT_GE(banner.size(), GetParam().banner.size());
    EXPECT_EQ(std::vector<std::string>(banner.end() -
                                           static_cast<std::ptrdiff_t>(GetParam().banner.size()),
                                       banner.end()),
              GetParam().banner);
    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_FLOAT_EQ(form->lblSortiert.left(), 30);
    // The tolerance of 1 admits the recorded width 7439.
    EXPECT_NEAR(form->lblSortiert.width(), 7440, 1);
    for (int i = 1; i <= form->einstellungen.Anzahl; ++i)
        EXPECT_EQ(form->lblEl(i).backColor(), kHellblau) << i;
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
}

// The banner's right edge stays put while its left one moves: 1275 + 6194, 5010 + 2459 and 30 +
// 7439 all make 7469.
INSTANTIATE_TEST_SUITE_P(
    Modes, DriverEnd,
    ::testing::Values(
        // The pass with k = 4 has nothing to exchange: the last one is already in place.
        EndCase{"Normal",
                Mode::Normal,
                {"lblTausch.Caption=\r\ngetauscht"},
                {"lblSortiert.Left=1275", "lblSortiert.Visible=1", "lblSortiert.Width=6194",
                 "lblSortiert.Left=30", "lblSortiert.Visible=1", "lblSortiert.Width=7439"}},
        // The optimised driver leaves the banner shown by its last pass.
        EndCase{"Optimiert",
                Mode::Optimiert,
                {"lblTausch.Caption=Noch nicht\r\ngetauscht", "lblTausch.Caption=\r\ngetauscht",
                 "lblTausch.Caption=Noch nicht\r\ngetauscht", "lblTausch.Caption="},
                {"lblSortiert.Left=5010", "lblSortiert.Visible=1", "lblSortiert.Width=2459",
                 "lblSortiert.Left=30", "lblSortiert.Width=7439"}}),
    [](const auto& info) { return std::string(info.param.name); });
