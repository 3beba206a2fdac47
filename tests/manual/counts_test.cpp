// Every count the manual claims for a row or a set of bars it names is what the program shows
// for it: the row typed in and sorted, the set sorted by the variant, pass by pass and
// comparison by comparison where the manual traces it.
#include "count_check.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using manual::CountCheck;

// Puts each problem on a line of its own, so that a failing expectation shows the whole list at
// once. An empty list gives an empty text. GoogleTest evaluates what is streamed only when the
// expectation fails, so a passing run never builds it.
std::string listed(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems)
        text += problem + "\n";
    return text;
}

// Runs the table check over the real manual. The list of problems alone proves little, since a
// check that recognised no table would find no problem either, so the number of claims is tested
// too.
TEST(ManualCounts, EveryTableHoldsWhatTheProgramShowsForItsRowOrSet) {
    const CountCheck check = manual::checkTables(manual::topics());
    EXPECT_TRUE(check.problems.empty()) << listed(check.problems);
    // A floor, not the exact number, so that tables can be added or reworded freely. 101 claims
    // pass, 100 fail. Raise or lower it only when the manual's tables really grow or shrink.
    EXPECT_GT(check.claims, 100);
}

// Takes the same topics as the test above but looks at the running text. It has its own count of
// claims, so tables that are read well cannot hide a text search that finds nothing.
TEST(ManualCounts, EveryExactCountInTheTextStandsInACountTable) {
    const CountCheck check = manual::checkCountsInTheText(manual::topics());
    EXPECT_TRUE(check.problems.empty()) << listed(check.problems);
    // At least 6 exact counts must be found in the text, a much lower floor than for the tables.
    EXPECT_GT(check.claims, 5);
}

// The check itself: a manual with one fault planted gives one problem, a true one none.
struct PlantedFault {
    // Also the last part of the test's name, through the lambda at the end of the suite.
    // GoogleTest wants it unique within the suite and made of letters, digits and underscores,
    // without blanks.
    const char* name;
    const char* manual;
    // The exact number both checks report together: 0 for a true manual, 1 for one planted fault.
    std::size_t problems;
};

// GoogleTest finds this function through the parameter's namespace, so it must stay in the same
// one as the struct. Without it a failure would print the struct as raw bytes.
void PrintTo(const PlantedFault& given, std::ostream* out) {
    *out << given.name;
}

class CountCheckOfAManual : public ::testing::TestWithParam<PlantedFault> {};

// Runs both checks on each small manual, whichever of them the fault is meant for, so a case also
// shows that the other check stays silent.
TEST_P(CountCheckOfAManual, FindsThePlantedFault) {
    const std::vector<manual::Topic> topics = manual::topicsOf(GetParam().manual);
    CountCheck tables = manual::checkTables(topics);
    // Gets the same topics as the table check, because a count in the text is held against the
    // tables. A case about the text therefore brings its own table, unless it is an estimate or a
    // formula.
    const CountCheck text = manual::checkCountsInTheText(topics);
    tables.problems.insert(tables.problems.end(), text.problems.begin(), text.problems.end());
    // Compares the number and not just whether there is a problem: one fault reported twice, or a
    // second fault slipped into a case by mistake, fails here and lists what was found.
    EXPECT_EQ(tables.problems.size(), GetParam().problems) << listed(tables.problems);
}

// The pieces are macros because the compiler joins only adjacent string literals; constants could
// not be put together this way. Each case starts with this heading, and the blank line ends it.
#define HEAD "# Thema {#1}\n\n"
#define MODES "| Reihe | \u201Enormal\u201C | \u201Eoptimiert\u201C |\n|---|---|---|\n"
#define VARIANTS                                                                                   \
    "| Balken | \u201EOriginal Bubblesort\u201C | \u201EAlternative 1\u201C | "                    \
    "\u201EAlternative 2\u201C |\n|---|---|---|---|\n"
// Four columns, so a row that leaves the sorted values out still needs their empty cell, as in "|
// 2 | | | 2 |", where only the exchanges are claimed.
#define PASSES "| Durchlauf | Reihe danach | Vergleiche | Vertauschungen |\n|---|---|---|---|\n"
// The row stands in the fourth column here, not in the second as in the pass table, so these cases
// write their own "Anfang" line instead of using START.
#define COMPARISONS "| Vergleich | Paar | Ergebnis | Reihe danach |\n|---|---|---|---|\n"
// Ends with an open cell: the case goes on with the first count and closes the line itself. Only
// 60 and 50 are out of order, hence 1 exchange. Six values take 5+4+3+2+1 = 15 comparisons in the
// normal mode, and 5+4 = 9 in the optimised one, whose second pass finds nothing to exchange.
#define ROW "| 10 20 30 40 60 50 | "
// Stands without quotes, so it is a set the check knows by name and not a menu entry. The 4950
// comparisons of the original are 99+98+...+1 for 100 bars. A further "| " straight after it
// leaves that column empty, which moves the next count to "Alternative 1".
#define ONE_PAIR_LEFT "| sortiert, nur die ersten beiden vertauscht | "
// The first pass carries 60 to the end with 4 exchanges and gives 40 20 50 10 30 60. The later
// passes make 3, 2, 1 and 0, together 10 exchanges in 15 comparisons. So 2 exchanges in pass 2 is
// one too few, and a pass 6 does not exist for six values.
#define START "| Anfang | 40 60 20 50 10 30 | | |\n"
// Like MODES with a column "Werte", which a row named in quotes needs: the same kind of row under
// MODES counts as a problem.
#define PREPARED                                                                                   \
    "| Reihe | Werte | \u201Enormal\u201C | \u201Eoptimiert\u201C |\n|---|---|---|---|\n"
#define LAST_TWO                                                                                   \
    "| \u201Edie letzten zwei vertauscht\u201C | 10000 18000 26000 34000 50000 42000 | "
// Holds the head and the opening cell of the row as well, so it follows HEAD directly, without
// VARIANTS. The quotes make the check choose the set from the context menu.
#define PREPARED_BARS                                                                              \
    "| Balken | \u201EOriginal Bubblesort\u201C | \u201EAlternative 1\u201C | "                    \
    "\u201EAlternative 2\u201C |\n|---|---|---|---|\n| \u201Edie ersten zwei vertauscht\u201C | "

// A faulty case keeps every other claim true or leaves its cell empty, so that exactly one problem
// remains. The row of five cells, for instance, claims the right 4+3+2+1 = 10 comparisons, and
// only its length is at fault. In the true row of eight, 66000 passes the 7 others in the first
// pass, giving 7 exchanges and 7+6 = 13 optimised comparisons.
INSTANTIATE_TEST_SUITE_P(
    Manuals, CountCheckOfAManual,
    ::testing::Values(
        PlantedFault{
            "TrueCounts",
            HEAD MODES ROW "15 Vergleiche, 1 Vertauschung | 9 Vergleiche, 1 Vertauschung |\n", 0},
        PlantedFault{
            "AComparisonTooMany",
            HEAD MODES ROW "15 Vergleiche, 1 Vertauschung | 10 Vergleiche, 1 Vertauschung |\n", 1},
        PlantedFault{"TheCountsOfAnotherMode",
                     HEAD "| Reihe | \u201ERekursiv\u201C |\n|---|---|\n" ROW
                          "9 Vergleiche, 1 Vertauschung |\n",
                     1},
        PlantedFault{"AColumnNamedByNoMode",
                     HEAD "| Reihe | \u201Eschnell\u201C |\n|---|---|\n" ROW
                          "15 Vergleiche, 1 Vertauschung |\n",
                     1},
        PlantedFault{"ARowOfFiveCells",
                     HEAD MODES "| 10 20 30 40 50 | 10 Vergleiche, 0 Vertauschungen | |\n", 1},
        PlantedFault{"ARowSortedWrong",
                     HEAD "| Reihe | sortiert |\n|---|---|\n| 950 12345 7 -5 -10 3E9 | -10 -5 7 "
                          "950 12345 3E9 |\n",
                     1},
        PlantedFault{"TrueBars",
                     HEAD VARIANTS ONE_PAIR_LEFT
                     "4950 Vergleiche, 1 Vertauschung | 100 Vergleiche, 1 Vertauschung | 198 "
                     "Vergleiche, 1 Vertauschung |\n",
                     0},
        PlantedFault{"BarsOfTheOtherAlternative",
                     HEAD VARIANTS ONE_PAIR_LEFT "| 198 Vergleiche, 1 Vertauschung | |\n", 1},
        PlantedFault{"ASetTheCheckDoesNotKnow",
                     HEAD VARIANTS "| zuf\u00E4llig | 4950 Vergleiche, 2475 Vertauschungen | | |\n",
                     1},
        PlantedFault{"TruePreparedRow",
                     HEAD PREPARED LAST_TWO
                     "15 Vergleiche, 1 Vertauschung | 9 Vergleiche, 1 Vertauschung |\n",
                     0},
        PlantedFault{"APreparedRowOfEightCells",
                     HEAD PREPARED "| \u201Egr\u00F6\u00DFter Wert ganz vorn\u201C | 66000 10000 "
                                   "18000 26000 34000 42000 50000 58000 | 28 Vergleiche, 7 "
                                   "Vertauschungen | 13 Vergleiche, 7 Vertauschungen |\n",
                     0},
        PlantedFault{"APreparedRowsCountWrong",
                     HEAD PREPARED LAST_TWO
                     "15 Vergleiche, 1 Vertauschung | 15 Vergleiche, 1 Vertauschung |\n",
                     1},
        PlantedFault{"APreparedRowsValuesWrong",
                     HEAD PREPARED "| \u201Edie letzten zwei vertauscht\u201C | 10000 18000 26000 "
                                   "34000 42000 50000 | 15 Vergleiche, 1 Vertauschung | |\n",
                     1},
        PlantedFault{"APreparedRowTheMenuDoesNotHave",
                     HEAD PREPARED "| \u201Ezuf\u00E4llig\u201C | 10000 18000 26000 34000 42000 "
                                   "50000 | 15 Vergleiche, 0 Vertauschungen | |\n",
                     1},
        PlantedFault{"APreparedRowWithoutItsValues",
                     HEAD MODES "| \u201Eaufsteigend\u201C | 15 Vergleiche, 0 Vertauschungen | |\n",
                     1},
        PlantedFault{"TruePreparedBars",
                     HEAD PREPARED_BARS "4950 Vergleiche, 1 Vertauschung | 100 Vergleiche, 1 "
                                        "Vertauschung | 198 Vergleiche, 1 Vertauschung |\n",
                     0},
        PlantedFault{"PreparedBarsOfTheOtherAlternative",
                     HEAD PREPARED_BARS "| 198 Vergleiche, 1 Vertauschung | |\n", 1},
        PlantedFault{"PreparedBarsTheMenuDoesNotHave",
                     HEAD VARIANTS "| \u201Ezwei Paare vertauscht\u201C | 4950 Vergleiche, 2 "
                                   "Vertauschungen | | |\n",
                     1},
        PlantedFault{"TheSameBarsAgainAreNoPreparedSet",
                     HEAD VARIANTS "| \u201EDieselben Balken noch einmal\u201C | 4950 Vergleiche, "
                                   "0 Vertauschungen | | |\n",
                     1},
        PlantedFault{"TruePasses",
                     HEAD PASSES START "| 1 | 40 20 50 10 30 **60** | 5 | 4 |\n"
                                       "| 5 | **10 20 30 40 50 60** | 1 | 0 |\n"
                                       "| zusammen | | 15 | 10 |\n",
                     0},
        PlantedFault{"APassRowWrong", HEAD PASSES START "| 1 | 40 20 50 10 60 **30** | 5 | 4 |\n",
                     1},
        PlantedFault{"TheSortedPartTooLong",
                     HEAD PASSES START "| 1 | 40 20 50 10 **30 60** | 5 | 4 |\n", 1},
        PlantedFault{"AnExchangeTooFew", HEAD PASSES START "| 2 | | | 2 |\n", 1},
        PlantedFault{"TheTotalsWrong", HEAD PASSES START "| zusammen | | 15 | 9 |\n", 1},
        PlantedFault{"APassTheProgramDoesNotMake", HEAD PASSES START "| 6 | | 0 | 0 |\n", 1},
        PlantedFault{"TrueComparisons",
                     HEAD COMPARISONS "| Anfang | | | 40 60 20 50 10 30 |\n"
                                      "| 2 | 60 mit 20 | \u201Ealso: Tausch!\u201C | 40 20 60 50 "
                                      "10 30 |\n",
                     0},
        PlantedFault{"AVerdictWrong",
                     HEAD COMPARISONS "| Anfang | | | 40 60 20 50 10 30 |\n"
                                      "| 1 | 40 mit 60 | \u201Ealso: Tausch!\u201C | |\n",
                     1},
        PlantedFault{"APairWrong",
                     HEAD COMPARISONS "| Anfang | | | 40 60 20 50 10 30 |\n| 2 | 40 mit 20 | | |\n",
                     1},
        PlantedFault{"ACountInTheTextNoTableStates",
                     HEAD "Die Reihe braucht 14 Vergleiche.\n\n" MODES ROW
                          "15 Vergleiche, 1 Vertauschung | |\n",
                     1},
        PlantedFault{"ACountInTheTextATableStates",
                     HEAD "Die Reihe braucht 15 Vergleiche.\n\n" MODES ROW
                          "15 Vergleiche, 1 Vertauschung | |\n",
                     0},
        PlantedFault{"AnEstimateInTheText",
                     HEAD "Bei 100 Balken sind es etwa 2475 Vertauschungen.\n", 0},
        PlantedFault{"AFormulaInTheText",
                     HEAD "Es sind immer n \u00B7 (n \u2212 1) / 2 Vergleiche.\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
