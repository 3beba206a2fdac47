// The three sort variants: their counts, their common frame, and what every run leaves.
#include "graph_window.h"
#include "sortwindow/record.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <random>

namespace {

enum class Variant { Original, Alternative1, Alternative2 };

const char* name(Variant variant) {
    switch (variant) {
    case Variant::Original:
        return "Original";
    case Variant::Alternative1:
        return "Alternative1";
    case Variant::Alternative2:
        return "Alternative2";
    }
    return "";
}

const Variant allVariants[] = {Variant::Original, Variant::Alternative1, Variant::Alternative2};

// Counts the test knows, as the caption words them: one comparison or exchange in the
// singular.
std::string counted(std::int64_t comparisons, std::int64_t exchanges) {
    return std::to_string(comparisons) + (comparisons == 1 ? " Vergleich, " : " Vergleiche, ") +
           std::to_string(exchanges) + (exchanges == 1 ? " Vertauschung" : " Vertauschungen");
}

// The caption while a variant runs and after it: the variant as its button reads.
std::string graphLine(Variant variant, const std::string& counts) {
    const char* names[] = {"Original Bubblesort", "Alternative 1", "Alternative 2"};
    return std::string(names[static_cast<int>(variant)]) + ": " + counts;
}

std::string graphCaption(Variant variant, const std::string& counts) {
    return "Bubblesort grafisch \u2013 " + graphLine(variant, counts);
}

// The smallest value last, the rest ascending: 99 exchanges, one for each place the smallest
// value moves left. The plain sort and Alternative 1 meet it at the end of each pass, 99, then
// 98, ... comparisons on; Alternative 2 meets it k comparisons into its k-th walk from the
// right. After the last exchange the alternatives walk once more over all 99 pairs.
std::int64_t comparisonsAtExchange(Variant variant, std::int64_t k) {
    return variant == Variant::Alternative2 ? k * (k + 1) / 2 : 99 * k - k * (k - 1) / 2;
}
std::string countsAfterSmallestLast(Variant variant) {
    return variant == Variant::Original ? "4950 Vergleiche, 99 Vertauschungen"
                                        : "5049 Vergleiche, 99 Vertauschungen";
}

class Variants : public GraphWindow {
protected:
    ui::CommandButton& button(Variant variant) {
        switch (variant) {
        case Variant::Alternative1:
            return graph().cmdAlt1;
        case Variant::Alternative2:
            return graph().cmdAlt2;
        default:
            return graph().cmdSort;
        }
    }
    void runVariant(Variant variant) {
        platform.clearSleeps();
        click(button(variant));
    }
};

BarValues firstTwoExchanged() {
    BarValues values = ascending();
    std::swap(values[0], values[1]);
    return values;
}

struct CountCase {
    const char* name;
    BarValues (*makeSet)();
    long exchanges;
    // Plain, Alternative 1, Alternative 2.
    std::int64_t comparisons[3];
};

class VariantCounts : public Variants, public ::testing::WithParamInterface<CountCase> {};

TEST_P(VariantCounts, EveryVariantMakesTheExchangesAndComparisonsOfTheTable) {
    const CountCase& given = GetParam();
    for (Variant variant : allVariants) {
        SCOPED_TRACE(name(variant));
        display(given.makeSet());
        runVariant(variant);
        EXPECT_EQ(exchanges(), given.exchanges);
        EXPECT_EQ(graph().Vergleiche(), given.comparisons[static_cast<int>(variant)]);
        // What the learner reads, after the run.
        EXPECT_EQ(graph().caption(),
                  graphCaption(variant, counted(given.comparisons[static_cast<int>(variant)],
                                                given.exchanges)));
        EXPECT_EQ(shownValues(), sorted(given.makeSet()));
        checkBars();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, VariantCounts,
    ::testing::Values(CountCase{"Ascending", ascending, 0, {4950, 99, 99}},
                      CountCase{"AllEqual", allEqual, 0, {4950, 99, 99}},
                      CountCase{"SmallestAtPlace100", smallestLast, 99, {4950, 5049, 5049}},
                      CountCase{"StrictlyDescending", descending, 4950, {4950, 166749, 166749}},
                      // One exchange, in the singular: the pair (1, 2) found at once from the
                      // left, last from the right.
                      CountCase{"FirstTwoExchanged", firstTwoExchanged, 1, {4950, 100, 198}}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Random sets, some with many equal values, which are never exchanged.
BarValues randomSet(std::mt19937& generator) {
    const bool fewValues = std::uniform_int_distribution<int>(0, 2)(generator) == 0;
    std::uniform_int_distribution<std::int32_t> draw(500, fewValues ? 503 : 5999);
    BarValues values;
    for (int i = 0; i < 100; ++i)
        values.push_back(draw(generator));
    return values;
}

TEST_F(Variants, OnRandomSetsEachExchangeRemovesOneInversionAndTheSetEndsAscending) {
    std::mt19937 generator(4711);
    for (int trial = 0; trial < 6; ++trial) {
        const BarValues makeSet = randomSet(generator);
        const BarValues expected = sorted(makeSet);
        for (Variant variant : allVariants) {
            SCOPED_TRACE(std::string(name(variant)) + " round " + std::to_string(trial));
            display(makeSet);
            runVariant(variant);
            EXPECT_EQ(exchanges(), inversions(makeSet));
            EXPECT_EQ(shownValues(), expected) << "ascending, a permutation of the set";
            checkBars();
        }
    }
}

class EachVariant : public Variants, public ::testing::WithParamInterface<Variant> {};

TEST_P(EachVariant, ASortedSetEndsWithoutEverYielding) {
    display(ascending());
    const long yields = platform.yields();
    runVariant(GetParam());
    EXPECT_EQ(platform.yields(), yields);
    EXPECT_TRUE(platform.sleeps().empty());
    EXPECT_EQ(shownValues(), ascending());
    EXPECT_EQ(buttonStates(), "110001");
}

TEST_P(EachVariant, EachExchangeWaitsTenMillisecondsWhateverTheSpeedOfTheSortingWindow) {
    for (ui::OptionButton* speedOption : {&form->optlangsam, &form->optkurz}) {
        SCOPED_TRACE(speedOption->name());
        speedOption->setValue(true);
        display(smallestLast());
        const long yields = platform.yields();
        runVariant(GetParam());
        EXPECT_EQ(platform.sleeps(), std::vector<std::uint32_t>(99, 10));
        EXPECT_EQ(platform.yields() - yields, 2 * 99) << "two yields for each exchange";
    }
}

TEST_P(EachVariant, DisablesAllSixButtonsFirstAndFreesThreeAfterTheRun) {
    display(smallestLast());
    Record record(platform);
    runVariant(GetParam());
    const std::vector<std::string> buttonWrites = record.only({"cmd"});
    ASSERT_EQ(buttonWrites.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(buttonWrites.begin(), buttonWrites.begin() + 6),
                ::testing::ElementsAre("cmdNeu.Enabled=0", "cmdOk.Enabled=0",
                                       "cmdAlteWerte.Enabled=0", "cmdSort.Enabled=0",
                                       "cmdAlt1.Enabled=0", "cmdAlt2.Enabled=0"));
    EXPECT_THAT(
        std::vector<std::string>(buttonWrites.begin() + 6, buttonWrites.end()),
        ::testing::ElementsAre("cmdNeu.Enabled=1", "cmdOk.Enabled=1", "cmdAlteWerte.Enabled=1"));
    // The first exchange comes after the buttons are locked, the last before they are freed.
    const auto& entries = record.entries;
    const auto locked = std::find(entries.begin(), entries.end(), "cmdAlt2.Enabled=0");
    const auto freed = std::find(entries.begin(), entries.end(), "cmdNeu.Enabled=1");
    EXPECT_EQ(std::count(entries.begin(), locked, "sleep 10"), 0);
    EXPECT_EQ(std::count(locked, freed, "sleep 10"), 99);
}

INSTANTIATE_TEST_SUITE_P(Variants, EachVariant, ::testing::ValuesIn(allVariants),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             return name(info.param);
                         });

// The largest value at place 1, the smallest at place 100: the plain variant and Alternative 1
// first carry the largest value to the right; Alternative 2 first walks the smallest to the
// left.
struct OrderCase {
    Variant variant;
    std::vector<std::pair<int, int>> firstExchanges;
    std::int64_t comparisons;
};

class ExchangeOrder : public Variants, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ExchangeOrder, EachVariantExchangesThePairsInItsOwnOrder) {
    BarValues makeSet = ascending();
    std::swap(makeSet.front(), makeSet.back());
    display(makeSet);
    // TauschLinien writes the colour of bar a, then that of bar b.
    std::vector<int> coloured;
    platform.onWrite([&](const ui::Component& c, ui::Property p) {
        if (p == ui::Property::BorderColor)
            coloured.push_back(c.index());
    });
    runVariant(GetParam().variant);
    platform.onWrite(nullptr);

    ASSERT_EQ(coloured.size(), 2u * 197);
    std::vector<std::pair<int, int>> exchanges;
    for (std::size_t i = 0; i < 2 * GetParam().firstExchanges.size(); i += 2)
        exchanges.emplace_back(coloured[i], coloured[i + 1]);
    EXPECT_EQ(exchanges, GetParam().firstExchanges);
    EXPECT_EQ(graph().Vergleiche(), GetParam().comparisons);
    EXPECT_EQ(shownValues(), ascending());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ExchangeOrder,
    ::testing::Values(
        OrderCase{Variant::Original, {{1, 2}, {2, 3}, {3, 4}}, 4950},
        OrderCase{Variant::Alternative1, {{1, 2}, {2, 3}, {3, 4}}, 4950 + 4851 + 99},
        OrderCase{Variant::Alternative2, {{100, 99}, {99, 98}, {98, 97}}, 4950 + 4851 + 99}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return name(info.param.variant); });

TEST_P(EachVariant, TheCaptionShowsTheCountsAsTheyStandAtEachExchangeChangingOncePerYield) {
    display(smallestLast());
    std::vector<std::string> written, atTheYields, linesAtTheYields;
    int sinceTheYield = 0, most = 0, lineSinceTheYield = 0, lineMost = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (&component == &graph() && property == ui::Property::Caption) {
            written.push_back(graph().caption());
            most = std::max(most, ++sinceTheYield);
        }
        if (&component == &graph().lblZaehler && property == ui::Property::Caption)
            lineMost = std::max(lineMost, ++lineSinceTheYield);
    });
    platform.onYield([&] {
        sinceTheYield = 0;
        lineSinceTheYield = 0;
        atTheYields.push_back(graph().caption());
        linesAtTheYields.push_back(graph().lblZaehler.caption());
    });
    runVariant(GetParam());
    platform.onWrite(nullptr);
    platform.onYield(nullptr);

    // Each exchange yields twice, after its wait of 10 ms and then once more, and nothing else
    // yields.
    std::vector<std::string> expected, expectedLines;
    for (std::int64_t k = 1; k <= 99; ++k) {
        const std::string counts = counted(comparisonsAtExchange(GetParam(), k), k);
        expected.insert(expected.end(), 2, graphCaption(GetParam(), counts));
        // The counts line inside the window: the caption without the window's title.
        expectedLines.insert(expectedLines.end(), 2, graphLine(GetParam(), counts));
    }
    EXPECT_EQ(atTheYields, expected);
    EXPECT_EQ(linesAtTheYields, expectedLines);
    EXPECT_EQ(most, 1);
    EXPECT_EQ(lineMost, 1);
    // Over the whole run, up to the last write after the last yield, no text comes twice.
    const auto again = std::adjacent_find(written.begin(), written.end());
    EXPECT_TRUE(again == written.end()) << "written twice in a row: " << *again;
    EXPECT_EQ(graph().caption(), graphCaption(GetParam(), countsAfterSmallestLast(GetParam())));
}

TEST_P(EachVariant, NeueWerteAndAlteWerteBringThePlainCaptionBack) {
    for (ui::CommandButton* button : {&graph().cmdNeu, &graph().cmdAlteWerte}) {
        SCOPED_TRACE(button->name());
        display(smallestLast());
        runVariant(GetParam());
        ASSERT_NE(graph().caption(), "Bubblesort grafisch");
        // Back in the sorting window and again here: the counts stay until new values come.
        click(graph().cmdOk);
        openGraphWindow();
        EXPECT_EQ(graph().caption(), graphCaption(GetParam(), countsAfterSmallestLast(GetParam())));
        EXPECT_EQ(graph().lblZaehler.caption(),
                  graphLine(GetParam(), countsAfterSmallestLast(GetParam())));
        click(*button);
        EXPECT_EQ(graph().caption(), "Bubblesort grafisch");
        EXPECT_EQ(graph().lblZaehler.caption(), "");
    }
}

} // namespace
