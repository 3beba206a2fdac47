// The counts of a sort in the sorting window's caption and in its counts line: the pairs the
// passes looked at and the turns they made, while the sort runs and after it, until "&Neue
// Daten".
#include "record.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

std::vector<std::string> descending(int n) {
    std::vector<std::string> row;
    for (int i = n; i >= 1; --i)
        row.push_back(std::to_string(10000 + 1111 * i));
    return row;
}

std::vector<std::string> ascending(int n) {
    std::vector<std::string> row = descending(n);
    std::reverse(row.begin(), row.end());
    return row;
}

// In order but for the last two cells.
std::vector<std::string> lastTwoExchanged(int n) {
    std::vector<std::string> row = ascending(n);
    std::swap(row[static_cast<std::size_t>(n - 2)], row[static_cast<std::size_t>(n - 1)]);
    return row;
}

std::string withCounts(const std::string& counts) {
    return "Bubblesort (Demo) \u2013 " + counts;
}

// The counts as the counts line shows them: the exchanges on a line of their own.
std::string inLines(const std::string& counts) {
    const std::size_t comma = counts.find(", ");
    return counts.substr(0, comma) + ",\r\n" + counts.substr(comma + 2);
}

} // namespace

class SortCounts : public SortingWindow {
protected:
    void sortRow(Mode mode, const std::vector<std::string>& row) {
        choose(mode);
        setRow(*form, row);
        click(form->cmdSort);
    }
};

struct CountCase {
    const char* name;
    Mode mode;
    std::vector<std::string> row;
    const char* counts;
};

void PrintTo(const CountCase& given, std::ostream* out) {
    *out << given.name;
}

class CountsAfterASort : public SortCounts, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountsAfterASort, StandInTheCaption) {
    const CountCase& given = GetParam();
    start(std::to_string(given.row.size()));
    sortRow(given.mode, given.row);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(form->caption(), withCounts(given.counts));
    EXPECT_EQ(form->lblZaehler.caption(), inLines(given.counts));
}

INSTANTIATE_TEST_SUITE_P(Rows, CountsAfterASort,
                         ::testing::Values(
                             // Every pair out of order: n(n - 1)/2 of each, in every mode.
                             CountCase{"DescendingNormal", Mode::Normal, descending(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             CountCase{"DescendingRekursiv", Mode::Rekursiv, descending(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             CountCase{"DescendingOptimiert", Mode::Optimiert, descending(6),
                                       "15 Vergleiche, 15 Vertauschungen"},
                             CountCase{"Descending12Normal", Mode::Normal, descending(12),
                                       "66 Vergleiche, 66 Vertauschungen"},
                             CountCase{"Descending12Optimiert", Mode::Optimiert, descending(12),
                                       "66 Vergleiche, 66 Vertauschungen"},
                             // Where the optimised mode stops early.
                             CountCase{"AscendingNormal", Mode::Normal, ascending(6),
                                       "15 Vergleiche, 0 Vertauschungen"},
                             CountCase{"AscendingOptimiert", Mode::Optimiert, ascending(6),
                                       "5 Vergleiche, 0 Vertauschungen"},
                             CountCase{"LastTwoExchangedNormal", Mode::Normal, lastTwoExchanged(6),
                                       "15 Vergleiche, 1 Vertauschung"},
                             CountCase{"LastTwoExchangedOptimiert", Mode::Optimiert,
                                       lastTwoExchanged(6), "9 Vergleiche, 1 Vertauschung"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortCounts, GrowWithEveryStepAndChangeTheCaptionAtMostOncePerYield) {
    start("6");
    std::vector<std::string> written;
    int sinceTheYield = 0, most = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == form.get() && property == ui::Property::Caption) {
            written.push_back(form->caption());
            most = std::max(most, ++sinceTheYield);
        }
    });
    platform.onYield([&] { sinceTheYield = 0; });
    sortRow(Mode::Normal, descending(6));
    platform.onWrite(nullptr);
    platform.onYield(nullptr);

    // Every pair of a descending row is exchanged. Each step shows its comparison before its
    // first wait; an exchange shows with the next step, which follows it before any yield, and
    // the last one at the end. Every write of the whole sort is here, the last ones too, so a
    // caption written again with the same text shows as well.
    EXPECT_THAT(written, ElementsAreArray<std::string>({
                             withCounts("1 Vergleich, 0 Vertauschungen"),
                             withCounts("2 Vergleiche, 1 Vertauschung"),
                             withCounts("3 Vergleiche, 2 Vertauschungen"),
                             withCounts("4 Vergleiche, 3 Vertauschungen"),
                             withCounts("5 Vergleiche, 4 Vertauschungen"),
                             withCounts("6 Vergleiche, 5 Vertauschungen"),
                             withCounts("7 Vergleiche, 6 Vertauschungen"),
                             withCounts("8 Vergleiche, 7 Vertauschungen"),
                             withCounts("9 Vergleiche, 8 Vertauschungen"),
                             withCounts("10 Vergleiche, 9 Vertauschungen"),
                             withCounts("11 Vergleiche, 10 Vertauschungen"),
                             withCounts("12 Vergleiche, 11 Vertauschungen"),
                             withCounts("13 Vergleiche, 12 Vertauschungen"),
                             withCounts("14 Vergleiche, 13 Vertauschungen"),
                             withCounts("15 Vergleiche, 14 Vertauschungen"),
                             withCounts("15 Vergleiche, 15 Vertauschungen"),
                         }));
    EXPECT_EQ(most, 1);
}

TEST_F(SortCounts, TheCountsLineShowsTheCaptionsCountsAtEveryYieldChangingAtMostOnce) {
    start("6");
    EXPECT_EQ(form->lblZaehler.caption(), "");
    std::vector<std::string> captions, lines;
    int sinceTheYield = 0, most = 0, announced = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == &form->lblZaehler && property == ui::Property::Caption)
            most = std::max(most, ++sinceTheYield);
        // A reader may read the line, but is not told of every count.
        if (&component == &form->lblZaehler && property == ui::Property::Announcement)
            ++announced;
    });
    platform.onYield([&] {
        sinceTheYield = 0;
        if (captions.empty() || captions.back() != form->caption()) {
            captions.push_back(form->caption());
            lines.push_back(form->lblZaehler.caption());
        }
    });
    sortRow(Mode::Normal, {"5", "12", "3", "40", "7", "100"});
    platform.onWrite(nullptr);
    platform.onYield(nullptr);

    // 5 12 3 40 7 100: the numbers of different lengths sort by their values.
    EXPECT_THAT(captions, ElementsAreArray<std::string>({
                              withCounts("1 Vergleich, 0 Vertauschungen"),
                              withCounts("2 Vergleiche, 0 Vertauschungen"),
                              withCounts("3 Vergleiche, 1 Vertauschung"),
                              withCounts("4 Vergleiche, 1 Vertauschung"),
                              withCounts("5 Vergleiche, 2 Vertauschungen"),
                              withCounts("6 Vergleiche, 2 Vertauschungen"),
                              withCounts("7 Vergleiche, 3 Vertauschungen"),
                              withCounts("8 Vergleiche, 3 Vertauschungen"),
                              withCounts("9 Vergleiche, 4 Vertauschungen"),
                              withCounts("10 Vergleiche, 4 Vertauschungen"),
                              withCounts("11 Vergleiche, 4 Vertauschungen"),
                              withCounts("12 Vergleiche, 4 Vertauschungen"),
                              withCounts("13 Vergleiche, 4 Vertauschungen"),
                              withCounts("14 Vergleiche, 4 Vertauschungen"),
                              withCounts("15 Vergleiche, 4 Vertauschungen"),
                          }));
    std::vector<std::string> expectedLines;
    for (const std::string& caption : captions)
        expectedLines.push_back(inLines(caption.substr(caption.find("\u2013 ") + 4)));
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(form->lblZaehler.caption(), "15 Vergleiche,\r\n4 Vertauschungen");
}

TEST_F(SortCounts, NeueDatenBringsThePlainCaptionBackAndTheNextSortCountsAfresh) {
    start("6");
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    sortRow(Mode::Normal, descending(6));
    ASSERT_EQ(form->caption(), withCounts("15 Vergleiche, 15 Vertauschungen"));
    // Mode and speed may change after a sort; the counts stay.
    click(form->optOptimiert);
    click(form->optlangsam);
    EXPECT_EQ(form->caption(), withCounts("15 Vergleiche, 15 Vertauschungen"));

    pressNeueDaten("6");
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    EXPECT_EQ(form->lblZaehler.caption(), "");
    click(form->cmdOk);
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    sortRow(Mode::Optimiert, ascending(6));
    EXPECT_EQ(form->caption(), withCounts("5 Vergleiche, 0 Vertauschungen"));
    EXPECT_EQ(form->lblZaehler.caption(), "5 Vergleiche,\r\n0 Vertauschungen");

    // "&Wiederholen" puts the row back as its sort began: nothing is counted yet.
    click(form->menDatenWiederholen);
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    EXPECT_EQ(form->lblZaehler.caption(), "");

    click(form->menDatenNeu);
    EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
    EXPECT_EQ(form->lblZaehler.caption(), "");
}
