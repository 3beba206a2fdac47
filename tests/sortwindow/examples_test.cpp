// "&Beispiele": the prepared rows a lesson is built on, and what each costs in every mode.
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace modZahlenreigen;

namespace {

// The name becomes part of a test name, so it may hold only letters, digits and underscores,
// unlike the caption, which is the menu text.
struct PreparedRow {
    const char* name;
    // A pointer to member lets the table exist before any window does; choose() applies it to the
    // window of the running test.
    ui::MenuEntry frmZahlenreigen::*entry;
    const char* caption;
    std::vector<std::string> six;
    // The counts of a sort in the normal modes and in the optimised one.
    const char* normal;
    const char* optimised;
};

// Six cells need 5+4+3+2+1 = 15 comparisons without early stopping. Optimised, a pass without an
// exchange is the last: LargestFirst carries 50000 to the end in pass one, pass two finds nothing,
// so 5+4 = 9. SmallestLast moves 10000 one place per pass and needs all five. The order is that of
// the menu, and tests below pick rows by index.
const PreparedRow kRows[] = {
    {"Ascending",
     &frmZahlenreigen::menDatenBeispieleAufsteigend,
     "aufsteigend",
     {"10000", "18000", "26000", "34000", "42000", "50000"},
     "15 Vergleiche, 0 Vertauschungen",
     "5 Vergleiche, 0 Vertauschungen"},
    {"Descending",
     &frmZahlenreigen::menDatenBeispieleAbsteigend,
     "absteigend",
     {"50000", "42000", "34000", "26000", "18000", "10000"},
     "15 Vergleiche, 15 Vertauschungen",
     "15 Vergleiche, 15 Vertauschungen"},
    {"LastTwoExchanged",
     &frmZahlenreigen::menDatenBeispieleLetzteVertauscht,
     "die letzten zwei vertauscht",
     {"10000", "18000", "26000", "34000", "50000", "42000"},
     "15 Vergleiche, 1 Vertauschung",
     "9 Vergleiche, 1 Vertauschung"},
    {"SmallestLast",
     &frmZahlenreigen::menDatenBeispieleKleinsterHinten,
     "kleinster Wert ganz hinten",
     {"18000", "26000", "34000", "42000", "50000", "10000"},
     "15 Vergleiche, 5 Vertauschungen",
     "15 Vergleiche, 5 Vertauschungen"},
    {"LargestFirst",
     &frmZahlenreigen::menDatenBeispieleGroessterVorn,
     "gr\u00F6\u00DFter Wert ganz vorn",
     {"50000", "10000", "18000", "26000", "34000", "42000"},
     "15 Vergleiche, 5 Vertauschungen",
     "9 Vergleiche, 5 Vertauschungen"},
};

// All five prepared rows are arrangements of these same values, so one expected result serves them
// all.
const std::vector<std::string> kSortedSix{"10000", "18000", "26000", "34000", "42000", "50000"};

std::string withCounts(const char* counts) {
    return std::string("Bubblesort (Demo) \u2013 ") + counts;
}

} // namespace

class Examples : public SortingWindow {
protected:
    void SetUp() override { start("6"); }
    // The operator .* binds more loosely than the dot, so row.entry is read first and then applied
    // to the window.
    void choose(const PreparedRow& row) { click((*form).*row.entry); }
};

TEST_F(Examples, StandUnderNeuInTheirOrder) {
    const auto& datenMenu = form->menDaten.entries();
    // Stops the test here if entries are missing, since the next lines index the list directly.
    ASSERT_GE(datenMenu.size(), 2u);
    EXPECT_EQ(datenMenu[0], &form->menDatenNeu);
    EXPECT_EQ(datenMenu[1], &form->menDatenBeispiele);
    EXPECT_EQ(form->menDatenBeispiele.caption(), "&Beispiele");
    std::vector<std::string> captions;
    for (const ui::MenuEntry* entry : form->menDatenBeispiele.entries())
        captions.push_back(entry->caption());
    std::vector<std::string> expected;
    for (const PreparedRow& row : kRows)
        expected.push_back(row.caption);
    // Comparing whole lists catches a missing, additional or misplaced entry alike.
    EXPECT_EQ(captions, expected);
}

class EachPreparedRow : public Examples, public ::testing::WithParamInterface<PreparedRow> {};

TEST_P(EachPreparedRow, FillsTheRowAndCostsWhatTheManualsTableSaysInEveryMode) {
    const PreparedRow& row = GetParam();
    // One window goes through all three modes, so options carry over from round to round. Normal
    // comes first and clicks no option, relying on the mode the window starts in.
    for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert}) {
        SCOPED_TRACE(static_cast<int>(mode));
        choose(row);
        EXPECT_EQ(captions(), row.six);
        click(form->cmdOk);
        // A click on the check box toggles it, so it is clicked only while Rekursiv is off; a
        // second click would switch the mode back.
        if (mode == Mode::Optimiert)
            click(form->optOptimiert);
        else if (mode == Mode::Rekursiv && !form->Rekursiv)
            click(form->chkRekursiv);
        click(form->cmdSort);
        EXPECT_EQ(captions(), kSortedSix);
        EXPECT_EQ(form->caption(),
                  withCounts(mode == Mode::Optimiert ? row.optimised : row.normal));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EachPreparedRow, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The values go up by 8000 from 10000, so the largest of twelve is 10000 + 11 * 8000 = 98000. The
// count from the last prompt has to survive the choice of an example.
TEST_F(Examples, FillTheRowAsItsCountIs) {
    pressNeueDaten("12");
    click(form->cmdOk);
    click(form->menDatenBeispieleAbsteigend);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"98000", "90000", "82000", "74000", "66000", "58000",
                                        "50000", "42000", "34000", "26000", "18000", "10000"}));
    click(form->menDatenBeispieleGroessterVorn);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"98000", "10000", "18000", "26000", "34000", "42000",
                                        "50000", "58000", "66000", "74000", "82000", "90000"}));
    EXPECT_EQ(form->einstellungen.Anzahl, 12);
}

// As "&Neue Daten" with "Zufallszahlen" once the count is answered, without asking it.
TEST_F(Examples, ComeInAsNeueDatenBringsRandomNumbers) {
    // A finished sort leaves the button disabled, which gives the example a used window to reset.
    click(form->cmdSort);
    ASSERT_FALSE(form->cmdSort.enabled());
    // Remembered so that the comparison after the click shows that no new question for the count
    // was asked.
    const std::size_t prompts = platform.prompts().size();

    click(form->menDatenBeispieleLetzteVertauscht);
    EXPECT_EQ(platform.prompts().size(), prompts);
    EXPECT_TRUE(form->visible());
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_TRUE(form->optZufall.value());
    EXPECT_FALSE(form->cmdSort.enabled());
    EXPECT_FALSE(form->menDatenSortieren.enabled());
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    EXPECT_EQ(form->lblInfo.caption(), "");
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    EXPECT_FALSE(form->lblSortiert.visible());
    // Colours and positions must be those of a fresh row, whatever the sort before has left
    // behind.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(form->lblEl(i).backColor(), kWeiss) << "cell " << i;
        EXPECT_FLOAT_EQ(form->lblEl(i).left(), placeLeft(i)) << "cell " << i;
    }

    click(form->cmdOk);
    EXPECT_EQ(captions(), kRows[2].six);
    EXPECT_TRUE(form->cmdSort.enabled());
    EXPECT_FALSE(form->fraEingabe.visible());
}

// The values stand in the cells: "&Ok" must not take the boxes over them.
TEST_F(Examples, ChooseZufallszahlenWhereEingabeWasSelected) {
    pressNeueDaten("6");
    click(form->optEingabe);
    // This text would turn up in the row if "&Ok" still read the boxes.
    typeInto(1, "Wumpi");
    click(form->menDatenBeispieleAufsteigend);
    EXPECT_TRUE(form->optZufall.value());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->txtEl(i).visible()) << "box " << i;
    click(form->cmdOk);
    EXPECT_EQ(captions(), kRows[0].six);
}

TEST_F(Examples, AreLockedWhileASortRuns) {
    // Starts as true so that the test fails if the callback never runs; the two lists alone would
    // then both be empty and equal.
    bool enabled = true;
    std::vector<std::string> before, nachher;
    platform.atYield(platform.yields() + 300, [&] {
        enabled = form->menDatenBeispiele.enabled();
        before = captions();
        // The click is sent although the entry is disabled, to show that the lock stops the action
        // itself.
        form->menDatenBeispieleAbsteigend.learnerClick();
        nachher = captions();
    });
    click(form->cmdSort);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(nachher, before);
    EXPECT_TRUE(form->menDatenBeispiele.enabled());
    EXPECT_TRUE(form->menDatenBeispieleAbsteigend.isUsable());
}
