/*
 * Property test of the sort: rows of random texts and numbers are sorted in a real window on the
 * scripted platform, in each of the three modes. The expected row comes from std::stable_sort with
 * the program's own Sortierschluessel, so the order of the cells is checked here, not the key
 * itself. Each check builds its own platform and window, so no state passes between modes.
 */
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace modZahlenreigen;

namespace {

// What a learner may type into a box of at most 9 characters: numerals of every form,
// umlauts, blanks, punctuation, nothing at all.
std::string typedText(std::mt19937& generator) {
    static const std::vector<std::string> whole{
        "-3",    "2,5", "3,5", "1E3", "\u00C4rger", "\u00FCber", "",      " 42 ", "-x",
        "!",     "1a",  "950", "9",   "10",         "12345",     "-0",    "007",  "1E12",
        "Wumpi", "  ",  "-5",  "+7",  "2.5",        "Zank",      "\u00DF"};
    static const std::vector<std::string> characters{
        "0",      "1", "5", "9", "-", "+",      ",",      ".",      "E",
        "e",      " ", "a", "Z", "z", "\u00C4", "\u00E4", "\u00D6", "\u00FC",
        "\u00DF", "!", "?", "#", "(", "~",      "\u20AC"};
    if (std::uniform_int_distribution<int>(0, 3)(generator) == 0)
        return whole[std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(generator)];
    std::string text;
    // Counts characters, not bytes: an umlaut or the euro sign is one draw but several bytes.
    // Length 0 yields an empty cell.
    const int length = std::uniform_int_distribution<int>(0, 9)(generator);
    for (int i = 0; i < length; ++i)
        text += characters[std::uniform_int_distribution<std::size_t>(0, characters.size() -
                                                                             1)(generator)];
    return text;
}

std::vector<std::string> randomRow(std::mt19937& generator) {
    const int count = std::uniform_int_distribution<int>(6, 12)(generator);
    // About one row in three holds only five-digit numbers; the others mix texts and numerals.
    const bool numbers = std::uniform_int_distribution<int>(0, 2)(generator) == 0;
    std::vector<std::string> row;
    for (int i = 0; i < count; ++i)
        row.push_back(
            numbers ? std::to_string(std::uniform_int_distribution<int>(10000, 99999)(generator))
                    : typedText(generator));
    return row;
}

// Sorts the row in a window of its own and checks what every sort must leave behind.
void checkTheSort(const std::vector<std::string>& row, Mode mode) {
    ui::ScriptedPlatform platform;
    platform.setDecimalSeparator(",");
    // The answer must be waiting before show(), which takes the cell count from it.
    platform.answerInputBox(std::to_string(row.size()));
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    ASSERT_EQ(form.einstellungen.Anzahl, static_cast<int>(row.size()));
    setRow(form, row);
    // Mode::Normal sets nothing and relies on the mode a new window starts in.
    if (mode == Mode::Rekursiv)
        form.Rekursiv = true;
    if (mode == Mode::Optimiert)
        form.optOptimiert.setValue(true);
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });

    auto keyLess = [](const std::string& a, const std::string& b) {
        return Sortierschluessel(a) < Sortierschluessel(b);
    };
    // Ascending by key, nothing lost or doubled, and equal keys in the order they came.
    std::vector<std::string> expected = row;
    std::stable_sort(expected.begin(), expected.end(), keyLess);
    std::vector<std::string> result;
    for (int i = 1; i <= form.einstellungen.Anzahl; ++i)
        result.push_back(form.lblEl(i).caption());
    EXPECT_EQ(result, expected);

    for (int i = 1; i <= form.einstellungen.Anzahl; ++i) {
        EXPECT_NEAR(form.lblEl(i).left(), placeLeft(i), 1) << i;
        EXPECT_EQ(form.lblEl(i).top(), 480) << i;
        EXPECT_EQ(form.lblEl(i).backColor(), kHellblau) << i;
    }
    EXPECT_TRUE(form.lblSortiert.visible());
    EXPECT_FLOAT_EQ(form.lblSortiert.left(), 30);
    // The width runs from the left edge, 30, to 1215 beyond the last cell's left edge, hence the
    // subtraction.
    EXPECT_NEAR(form.lblSortiert.width(), placeLeft(form.einstellungen.Anzahl) + 1215 - 30, 1);
    EXPECT_FALSE(form.lblVergleich.visible());
    EXPECT_EQ(form.lblInfo.caption(), "Sortieren beendet");
}

} // namespace

TEST(SortProperties, EveryRowEndsSortedInPlaceInEveryMode) {
    // The fixed seed repeats the same rows on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 generator(20050101);
    for (int trial = 0; trial < 200; ++trial) {
        const auto row = randomRow(generator);
        // Brackets keep blanks and empty cells visible in the trace: "" and " 42 " show as "[][ 42
        // ]".
        std::string shown;
        for (const std::string& text : row)
            shown += "[" + text + "]";
        SCOPED_TRACE(shown);
        for (Mode mode : {Mode::Normal, Mode::Rekursiv, Mode::Optimiert}) {
            SCOPED_TRACE(static_cast<int>(mode));
            checkTheSort(row, mode);
            // A failed ASSERT leaves only checkTheSort, and a failed EXPECT not even that;
            // returning here ends the test at the first failing row.
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }
}
