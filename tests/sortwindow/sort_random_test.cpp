#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"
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
std::string getippt(std::mt19937& zufall) {
    static const std::vector<std::string> ganze{
        "-3",    "2,5", "3,5", "1E3", "\u00C4rger", "\u00FCber", "",      " 42 ", "-x",
        "!",     "1a",  "950", "9",   "10",         "12345",     "-0",    "007",  "1E12",
        "Wumpi", "  ",  "-5",  "+7",  "2.5",        "Zank",      "\u00DF"};
    static const std::vector<std::string> zeichen{
        "0",      "1", "5", "9", "-", "+",      ",",      ".",      "E",
        "e",      " ", "a", "Z", "z", "\u00C4", "\u00E4", "\u00D6", "\u00FC",
        "\u00DF", "!", "?", "#", "(", "~",      "\u20AC"};
    if (std::uniform_int_distribution<int>(0, 3)(zufall) == 0)
        return ganze[std::uniform_int_distribution<std::size_t>(0, ganze.size() - 1)(zufall)];
    std::string text;
    const int laenge = std::uniform_int_distribution<int>(0, 9)(zufall);
    for (int i = 0; i < laenge; ++i)
        text += zeichen[std::uniform_int_distribution<std::size_t>(0, zeichen.size() - 1)(zufall)];
    return text;
}

std::vector<std::string> zufallsZeile(std::mt19937& zufall) {
    const int anzahl = std::uniform_int_distribution<int>(6, 12)(zufall);
    const bool zahlen = std::uniform_int_distribution<int>(0, 2)(zufall) == 0;
    std::vector<std::string> zeile;
    for (int i = 0; i < anzahl; ++i)
        zeile.push_back(
            zahlen ? std::to_string(std::uniform_int_distribution<int>(10000, 99999)(zufall))
                   : getippt(zufall));
    return zeile;
}

// Sorts the row in a window of its own and checks what every sort must leave behind.
void pruefeSortierung(const std::vector<std::string>& zeile, Modus modus) {
    ui::ScriptedPlatform platform;
    platform.setDecimalSeparator(",");
    platform.answerInputBox(std::to_string(zeile.size()));
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    ASSERT_EQ(Anzahl, static_cast<int>(zeile.size()));
    setzeZeile(form, zeile);
    if (modus == Modus::Rekursiv)
        form.Rekursiv = true;
    if (modus == Modus::Optimiert)
        form.optOptimiert.setValue(true);
    ui::deliverLearnerEvent([&] { form.cmdSort.learnerClick(); });

    auto vorKey = [](const std::string& a, const std::string& b) {
        return Sortierschluessel(a) < Sortierschluessel(b);
    };
    // Ascending by key, nothing lost or doubled, and equal keys in the order they came.
    std::vector<std::string> erwartet = zeile;
    std::stable_sort(erwartet.begin(), erwartet.end(), vorKey);
    std::vector<std::string> ergebnis;
    for (int i = 1; i <= Anzahl; ++i)
        ergebnis.push_back(form.lblEl(i).caption());
    EXPECT_EQ(ergebnis, erwartet);

    for (int i = 1; i <= Anzahl; ++i) {
        EXPECT_NEAR(form.lblEl(i).left(), platz(i), 1) << i;
        EXPECT_EQ(form.lblEl(i).top(), 480) << i;
        EXPECT_EQ(form.lblEl(i).backColor(), kHellblau) << i;
    }
    EXPECT_TRUE(form.lblSortiert.visible());
    EXPECT_FLOAT_EQ(form.lblSortiert.left(), 30);
    EXPECT_NEAR(form.lblSortiert.width(), platz(Anzahl) + 1215 - 30, 1);
    EXPECT_FALSE(form.lblVergleich.visible());
    EXPECT_EQ(form.lblInfo.caption(), "Sortieren beendet");
}

} // namespace

TEST(SortProperties, EveryRowEndsSortedInPlaceInEveryMode) {
    std::mt19937 zufall(20050101);
    for (int zeilen = 0; zeilen < 200; ++zeilen) {
        const auto zeile = zufallsZeile(zufall);
        std::string gezeigt;
        for (const std::string& text : zeile)
            gezeigt += "[" + text + "]";
        SCOPED_TRACE(gezeigt);
        for (Modus modus : {Modus::Normal, Modus::Rekursiv, Modus::Optimiert}) {
            SCOPED_TRACE(static_cast<int>(modus));
            pruefeSortierung(zeile, modus);
            if (HasFatalFailure() || HasFailure())
                return;
        }
    }
}
