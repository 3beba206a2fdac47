// "&Arbeitsblatt drucken…": the row as a worksheet, a line for each pass to be filled in, and
// the solution on the second page, for the manual's row in each mode.
#include "sorting_window.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Part = ui::PrintedPart;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// The manual's row traced pass by pass, and the rows after its passes.
const std::vector<std::string> kRow{"25", "91", "17", "52", "40", "83"};
const std::string kStart = "25 91 17 52 40 83";
const std::string kAfter1 = "25 17 52 40 83 91";
const std::string kSorted = "17 25 40 52 83 91";

struct ModeSheet {
    const char* name;
    Mode mode;
    const char* modeName;
    Rows solution;
};

const Rows kNormalSolution{{"Anfang", kStart, "", ""}, {"1", kAfter1, "5", "4"},
                           {"2", kSorted, "4", "2"},   {"3", kSorted, "3", "0"},
                           {"4", kSorted, "2", "0"},   {"5", kSorted, "1", "0"},
                           {"zusammen", "", "15", "6"}};

const ModeSheet kModes[] = {
    {"Normal", Mode::Normal, "normal", kNormalSolution},
    {"Recursive", Mode::Rekursiv, "rekursiv", kNormalSolution},
    {"Optimised",
     Mode::Optimiert,
     "optimiert",
     {{"Anfang", kStart, "", ""},
      {"1", kAfter1, "5", "4"},
      {"2", kSorted, "4", "2"},
      {"3", kSorted, "3", "0"},
      {"zusammen", "", "12", "6"}}},
};

const std::vector<ui::TableColumn> kColumns{{"Durchlauf", ui::Alignment::Left},
                                            {"Reihe danach", ui::Alignment::Left},
                                            {"Vergleiche", ui::Alignment::Right},
                                            {"Vertauschungen", ui::Alignment::Right}};

// The texts of a page's parts of one kind, in order.
std::vector<std::string> textsOf(const ui::PrintedPage& page, Part::Kind kind) {
    std::vector<std::string> texts;
    for (const Part& part : page.parts)
        if (part.kind == kind)
            texts.push_back(part.text);
    return texts;
}

const Part& tableOf(const ui::PrintedPage& page) {
    for (const Part& part : page.parts)
        if (part.kind == Part::Kind::Table || part.kind == Part::Kind::TableToFillIn)
            return part;
    throw std::runtime_error("no table on the page");
}

} // namespace

class Worksheet : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    void typeTheRow(const std::vector<std::string>& row) {
        pressNeueDaten(std::to_string(row.size()));
        click(form->optEingabe);
        for (std::size_t i = 0; i < row.size(); ++i)
            typeInto(static_cast<int>(i) + 1, row[i]);
        click(form->cmdOk);
    }
    const ui::PrintedSheet& printOnce() {
        platform.answerPrintDialog(ui::PrintResult::Printed);
        click(form->menDatenArbeitsblatt);
        EXPECT_EQ(platform.sheetsPrinted().size(), 1U);
        return platform.sheetsPrinted().back();
    }
};

class WorksheetInEachMode : public Worksheet, public ::testing::WithParamInterface<ModeSheet> {};

TEST_P(WorksheetInEachMode, GivesTheRowALineToFillInForEachPassAndTheSolutionOverleaf) {
    typeTheRow(kRow);
    choose(GetParam().mode);
    const ui::PrintedSheet& sheet = printOnce();
    ASSERT_EQ(sheet.pages.size(), 2U);

    const ui::PrintedPage& task = sheet.pages[0];
    EXPECT_THAT(textsOf(task, Part::Kind::Heading),
                ElementsAre("Zahlenreigen \u2013 Arbeitsblatt"));
    EXPECT_THAT(textsOf(task, Part::Kind::LargeLine), ElementsAre(kStart));
    EXPECT_THAT(textsOf(task, Part::Kind::Line),
                ::testing::Contains("Sortiere diese Reihe mit Bubblesort im Modus \u201E" +
                                    std::string(GetParam().modeName) + "\u201C:"));
    const Part& toFillIn = tableOf(task);
    EXPECT_EQ(toFillIn.kind, Part::Kind::TableToFillIn);
    EXPECT_EQ(toFillIn.table.columns, kColumns);
    // As many empty lines as the solution has passes, between the start row and the totals.
    const Rows& solution = GetParam().solution;
    Rows empty{{"Anfang", kStart, "", ""}};
    for (std::size_t pass = 1; pass + 1 < solution.size(); ++pass)
        empty.push_back({std::to_string(pass), "", "", ""});
    empty.push_back({"zusammen", "", "", ""});
    EXPECT_EQ(toFillIn.table.rows, empty);

    const ui::PrintedPage& overleaf = sheet.pages[1];
    EXPECT_THAT(textsOf(overleaf, Part::Kind::Heading), ElementsAre("L\u00F6sung"));
    const Part& answers = tableOf(overleaf);
    EXPECT_EQ(answers.kind, Part::Kind::Table);
    EXPECT_EQ(answers.table.columns, kColumns);
    EXPECT_THAT(answers.table.rows, ElementsAreArray(solution));
    EXPECT_TRUE(platform.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, WorksheetInEachMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// A row just sorted is the lesson's row: the sheet gives it as the sort began, not sorted.
TEST_F(Worksheet, AfterASortGivesTheRowTheSortBeganWith) {
    typeTheRow(kRow);
    click(form->cmdSort);
    ASSERT_EQ(form->lblEl(1).caption(), "17");
    const ui::PrintedSheet& sheet = printOnce();
    ASSERT_EQ(sheet.pages.size(), 2U);
    EXPECT_THAT(textsOf(sheet.pages[0], Part::Kind::LargeLine), ElementsAre(kStart));
    EXPECT_EQ(tableOf(sheet.pages[1]).table.rows, kNormalSolution);
}

// A cell left empty is named as the protocol names it; a row in order still has its passes.
TEST_F(Worksheet, NamesAnEmptyCellAndCountsTheComparisonsOfARowInOrder) {
    typeTheRow({"1", "", "3", "4", "5", "6"});
    choose(Mode::Optimiert);
    const ui::PrintedSheet& sheet = printOnce();
    ASSERT_EQ(sheet.pages.size(), 2U);
    EXPECT_THAT(textsOf(sheet.pages[0], Part::Kind::LargeLine), ElementsAre("1 (leer) 3 4 5 6"));
    // The empty text sorts first: one exchange, then a pass without.
    EXPECT_EQ(tableOf(sheet.pages[1]).table.rows, (Rows{{"Anfang", "1 (leer) 3 4 5 6", "", ""},
                                                        {"1", "(leer) 1 3 4 5 6", "5", "1"},
                                                        {"2", "(leer) 1 3 4 5 6", "4", "0"},
                                                        {"zusammen", "", "9", "1"}}));
}

TEST_F(Worksheet, ACancelledDialogSaysNothingAFailedPrintSaysSo) {
    platform.answerPrintDialog(ui::PrintResult::Cancelled);
    click(form->menDatenArbeitsblatt);
    EXPECT_EQ(platform.sheetDialogs().size(), 1U);
    EXPECT_TRUE(platform.messages().empty());

    platform.answerPrintDialog(ui::PrintResult::Failed);
    click(form->menDatenArbeitsblatt);
    EXPECT_EQ(platform.sheetDialogs().size(), 2U);
    EXPECT_TRUE(platform.sheetsPrinted().empty());
    ASSERT_EQ(platform.messages().size(), 1U);
    EXPECT_EQ(platform.messages()[0].text, "Das Arbeitsblatt konnte nicht gedruckt werden. "
                                           "Pr\u00FCfe den Drucker oder den Namen der PDF-Datei.");
    EXPECT_EQ(platform.messages()[0].title, "Arbeitsblatt drucken");
    EXPECT_TRUE(form->menDatenArbeitsblatt.enabled());
}

// Usable where a row stands and no sort runs: not while a sort runs or halts, nor while new
// data are on their way; a click on the locked entry prints nothing.
TEST_F(Worksheet, IsLockedWhileASortRunsOrHaltsAndWhileNewDataAreOnTheirWay) {
    EXPECT_TRUE(form->menDatenArbeitsblatt.enabled()) << "after start-up";

    // The learner pauses the sort, tries the entry at the halt, and lets the sort go on.
    bool checkedAtTheHalt = false;
    platform.atYield(platform.yields() + 200, [&] {
        EXPECT_FALSE(form->menDatenArbeitsblatt.enabled()) << "while the sort runs";
        click(form->cmdPause);
        platform.atYield(platform.yields() + 50, [&] {
            EXPECT_TRUE(form->Pause);
            EXPECT_FALSE(form->menDatenArbeitsblatt.enabled()) << "while the sort halts";
            click(form->menDatenArbeitsblatt);
            click(form->cmdPause);
            checkedAtTheHalt = true;
        });
    });
    click(form->cmdSort);
    EXPECT_TRUE(checkedAtTheHalt);
    EXPECT_TRUE(platform.sheetDialogs().empty());
    EXPECT_TRUE(form->menDatenArbeitsblatt.enabled()) << "after the sort";

    pressNeueDaten("7");
    EXPECT_FALSE(form->menDatenArbeitsblatt.enabled()) << "new data, not yet confirmed";
    click(form->cmdOk);
    EXPECT_TRUE(form->menDatenArbeitsblatt.enabled()) << "new data confirmed";
}
