// The steps the window plays, written out: whole sorts of short rows, the recursion's calls,
// the early end of "optimiert", a first bound of its own, and the end that stays the end.

#include "model_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace modeltest;

// Keeps the steps of one kind in the order they were played, so a test can compare them with a
// written list as a sequence and ignore whatever lies between them.
std::vector<Schritt> stepsOf(const std::vector<Schritt>& steps, Art art) {
    std::vector<Schritt> result;
    for (const Schritt& s : steps)
        if (s.art == art)
            result.push_back(s);
    return result;
}

TEST(ModelSteps, ASmallRowInEveryMode) {
    // 2 1 3 4: the first pass puts the row in order, the others find nothing.
    struct Case {
        Modus modus;
        std::vector<Schritt> steps;
    };
    // The bounds fall 3, 2, 1, so "normal" makes 3 + 2 + 1 = 6 comparisons. "Optimiert" stops at
    // the quiet pass of bound 2 with 3 + 2 = 5, and the pass of bound 1 must not appear. The
    // recursion plays the same passes as "normal", each step carrying its depth, where bound and
    // depth add up to 4. Its call of bound 0 has no pass, and only then do the returns unwind from
    // depth 4 to 1.
    const Case cases[] = {
        {Modus::Normal,
         {begins(3), compares(1, true), exchanges(1), compares(2, false), compares(3, false),
          ends(3, true), begins(2), compares(1, false), compares(2, false), ends(2, false),
          begins(1), compares(1, false), ends(1, false), end()}},
        {Modus::Optimiert,
         {begins(3), compares(1, true), exchanges(1), compares(2, false), compares(3, false),
          ends(3, true), begins(2), compares(1, false), compares(2, false), ends(2, false), end()}},
        {Modus::Rekursiv,
         {calls(3, 1),
          begins(3, 1),
          compares(1, true, 1),
          exchanges(1, 1),
          compares(2, false, 1),
          compares(3, false, 1),
          ends(3, true, 1),
          calls(2, 2),
          begins(2, 2),
          compares(1, false, 2),
          compares(2, false, 2),
          ends(2, false, 2),
          calls(1, 3),
          begins(1, 3),
          compares(1, false, 3),
          ends(1, false, 3),
          calls(0, 4),
          returns(4),
          returns(3),
          returns(2),
          returns(1),
          end()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modusName(c.modus));
        Bubblesort sort(keys({2, 1, 3, 4}), c.modus);
        EXPECT_EQ(playToEnd(sort), c.steps);
        // order() gives, for each position, where the cell now there stood at the start, counted
        // from 0. In 2 1 3 4 the 1 came from position 1 and the 2 from position 0, hence {1, 0, 2,
        // 3}.
        EXPECT_EQ(order(sort), (std::vector<std::int32_t>{1, 0, 2, 3}));
    }
}

TEST(ModelSteps, OneAndTwoCellsInEveryMode) {
    struct Case {
        std::vector<std::int64_t> values;
        Modus modus;
        std::vector<Schritt> steps;
        // Agrees with the number of "ends" steps in the list beside it. The empty pass of bound 0
        // in "optimiert" therefore counts, while the innermost call of the recursion does not,
        // since it begins no pass.
        std::int32_t passes;
    };
    const Case cases[] = {
        // One cell has no pair: "normal" has no pass, "optimiert" its one pass of bound 0,
        // the recursion only its innermost call.
        {{7}, Modus::Normal, {end()}, 0},
        {{7}, Modus::Optimiert, {begins(0), ends(0, false), end()}, 1},
        {{7}, Modus::Rekursiv, {calls(0, 1), returns(1), end()}, 0},
        {{1, 2}, Modus::Normal, {begins(1), compares(1, false), ends(1, false), end()}, 1},
        {{1, 2}, Modus::Optimiert, {begins(1), compares(1, false), ends(1, false), end()}, 1},
        {{1, 2},
         Modus::Rekursiv,
         {calls(1, 1), begins(1, 1), compares(1, false, 1), ends(1, false, 1), calls(0, 2),
          returns(2), returns(1), end()},
         1},
        {{2, 1},
         Modus::Normal,
         {begins(1), compares(1, true), exchanges(1), ends(1, true), end()},
         1},
        // The pass of bound 1 exchanged, so one of bound 0 follows and shows the row sorted.
        {{2, 1},
         Modus::Optimiert,
         {begins(1), compares(1, true), exchanges(1), ends(1, true), begins(0), ends(0, false),
          end()},
         2},
        {{2, 1},
         Modus::Rekursiv,
         {calls(1, 1), begins(1, 1), compares(1, true, 1), exchanges(1, 1), ends(1, true, 1),
          calls(0, 2), returns(2), returns(1), end()},
         1},
    };
    for (const Case& c : cases) {
        // The length alone would not tell 1 2 from 2 1, so the first value goes into the trace as
        // well.
        SCOPED_TRACE(std::string(modusName(c.modus)) + ", " + std::to_string(c.values.size()) +
                     " cells starting with " + std::to_string(c.values.front()));
        Bubblesort sort(keysOf(c.values), c.modus);
        EXPECT_EQ(playToEnd(sort), c.steps);
        EXPECT_EQ(sort.zustand().durchlaeufe, c.passes);
    }
}

TEST(ModelSteps, TheRowChangesAtTheTauschAndEachCountAtItsStep) {
    // One sort is carried through the whole table, so each entry describes the state left by the
    // steps before it plus its own; entries cannot be reordered or dropped.
    Bubblesort sort(keys({2, 1}), Modus::Normal);
    struct After {
        Schritt step;
        std::vector<std::int32_t> order;
        std::int64_t comparisons, exchanges;
        std::int32_t passes;
    };
    // The comparison says an exchange follows, but the row stays until the Tausch itself.
    const After steps[] = {
        {begins(1), {0, 1}, 0, 0, 0},    {compares(1, true), {0, 1}, 1, 0, 0},
        {exchanges(1), {1, 0}, 1, 1, 0}, {ends(1, true), {1, 0}, 1, 1, 1},
        {end(), {1, 0}, 1, 1, 1},
    };
    for (const After& a : steps) {
        SCOPED_TRACE(testing::PrintToString(a.step));
        // This call advances the sort, so it has to come before the checks of the state. The table
        // then shows which step moves which count: comparisons rise at the comparison, exchanges
        // at the Tausch, and passes at the end of a pass, not at its beginning.
        EXPECT_EQ(sort.naechsterSchritt(), a.step);
        EXPECT_EQ(order(sort), a.order);
        EXPECT_EQ(sort.vergleiche(), a.comparisons);
        EXPECT_EQ(sort.vertauschungen(), a.exchanges);
        EXPECT_EQ(sort.zustand().durchlaeufe, a.passes);
    }
}

TEST(ModelSteps, EqualKeysAreNeverExchanged) {
    // The manual's row 07 3 7 1 007 2: its three sevens have one key and stay in their order.
    const std::vector<std::string> sevens = keys({7, 3, 7, 1, 7, 2});
    // Five cells of one key: nothing moves, and "optimiert" ends after its first pass.
    const std::vector<std::string> same = keys({5, 5, 5, 5, 5});
    struct Case {
        // A reference, so the rows named above must outlive the table; a row written in place here
        // would not.
        const std::vector<std::string>& row;
        Modus modus;
        std::int64_t comparisons, exchanges;
        std::vector<std::int32_t> order;
    };
    // Six cells give 5 + 4 + 3 + 2 + 1 = 15 comparisons. The 8 exchanges are the pairs standing in
    // the wrong order: 3 for the first 7, 2 for the 3, 2 for the second 7 and 1 for the third.
    // "Optimiert" saves nothing here, because the 2 at the far end moves only one place left per
    // pass and needs four passes to reach its place; the fifth finds nothing. In the order the
    // sevens show as 0, 2, 4, still rising. Five equal cells give 4 + 3 + 2 + 1 = 10, or 4 with
    // the early end.
    const Case cases[] = {
        {sevens, Modus::Normal, 15, 8, {3, 5, 1, 0, 2, 4}},
        {sevens, Modus::Optimiert, 15, 8, {3, 5, 1, 0, 2, 4}},
        {sevens, Modus::Rekursiv, 15, 8, {3, 5, 1, 0, 2, 4}},
        {same, Modus::Normal, 10, 0, {0, 1, 2, 3, 4}},
        {same, Modus::Optimiert, 4, 0, {0, 1, 2, 3, 4}},
        {same, Modus::Rekursiv, 10, 0, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modusName(c.modus)) + ", " + std::to_string(c.row.size()) +
                     " cells");
        Bubblesort sort(c.row, c.modus);
        playToEnd(sort);
        EXPECT_EQ(sort.vergleiche(), c.comparisons);
        EXPECT_EQ(sort.vertauschungen(), c.exchanges);
        EXPECT_EQ(order(sort), c.order);
    }
}

TEST(ModelSteps, AfterEndeEveryStepIsEndeAndNothingChanges) {
    for (const Modus modus : {Modus::Normal, Modus::Optimiert, Modus::Rekursiv}) {
        SCOPED_TRACE(modusName(modus));
        Bubblesort sort(keys({3, 1, 2}), modus);
        playToEnd(sort);
        // A copy taken once the sort has ended, so the later steps are measured against a state
        // they cannot touch.
        const Zustand atTheEnd = sort.zustand();
        for (int again = 0; again < 3; ++again) {
            // The preview is asked before the step in each round, so both have to keep answering
            // with the end, not just the first time.
            EXPECT_EQ(sort.vorschau(), end());
            EXPECT_EQ(sort.naechsterSchritt(), end());
            EXPECT_TRUE(sort.beendet());
            EXPECT_EQ(sort.zustand(), atTheEnd);
        }
        EXPECT_EQ(order(sort), (std::vector<std::int32_t>{1, 2, 0}));
    }
}

TEST(ModelOptimiert, EndsAfterTheFirstPassWithoutExchange) {
    struct Case {
        std::vector<std::int64_t> values;
        std::vector<Schritt> passEnds;
    };
    // In the first row, the pass of bound 5 leaves 25 17 52 40 83 91 and the pass of bound 4
    // leaves 17 25 40 52 83 91, so bound 3 is the first without an exchange.
    const Case cases[] = {
        // Sorted after pass 2; pass 3 finds nothing and ends the sort.
        {{25, 91, 17, 52, 40, 83}, {ends(5, true), ends(4, true), ends(3, false)}},
        {{10, 20, 30, 40, 50, 60}, {ends(5, false)}},
        // Every pass exchanges: the one of bound 0 ends it.
        {{3, 2, 1}, {ends(2, true), ends(1, true), ends(0, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row starting with " + std::to_string(c.values.front()));
        Bubblesort sort(keysOf(c.values), Modus::Optimiert);
        const std::vector<Schritt> steps = playToEnd(sort);
        EXPECT_EQ(stepsOf(steps, Art::DurchlaufEndet), c.passEnds);
        // With fewer than two steps the unsigned index size() - 2 below would wrap around, so the
        // test stops here instead.
        ASSERT_GE(steps.size(), 2u);
        // The step just before the end must be the end of the last expected pass; otherwise the
        // sort did something more after its quiet pass.
        EXPECT_EQ(steps[steps.size() - 2], c.passEnds.back());
    }
}

TEST(ModelRecursion, CallsAndReturnsOfFourCells) {
    Bubblesort sort(keys({4, 3, 2, 1}), Modus::Rekursiv);
    const std::vector<Schritt> steps = playToEnd(sort);

    std::vector<Schritt> callsAndReturns;
    // Counts the steps of a pass, its beginning and end included, under the depth they carry. Ende
    // belongs to no pass and is left out.
    std::map<std::int32_t, int> passStepsAtDepth;
    for (const Schritt& s : steps) {
        if (s.art == Art::Aufruf || s.art == Art::Rueckkehr)
            callsAndReturns.push_back(s);
        else if (s.art != Art::Ende)
            ++passStepsAtDepth[s.tiefe];
    }
    EXPECT_EQ(callsAndReturns,
              (std::vector<Schritt>{calls(3, 1), calls(2, 2), calls(1, 3), calls(0, 4), returns(4),
                                    returns(3), returns(2), returns(1)}));
    // Each pass belongs to its call: bound 3 has 3 comparisons and 3 exchanges between its
    // beginning and its end, and so on down.
    EXPECT_EQ(passStepsAtDepth, (std::map<std::int32_t, int>{{1, 8}, {2, 6}, {3, 4}}));
    EXPECT_EQ(steps.back(), end());
    // After the last return the depth is back to 0, one below that of the outermost call.
    EXPECT_EQ(sort.zustand().tiefe, 0);
    EXPECT_EQ(order(sort), (std::vector<std::int32_t>{3, 2, 1, 0}));
}

TEST(ModelFirstBound, PassesFromTheGivenBoundOn) {
    const std::vector<std::string> descending = keysOf(preparedValues("absteigend", 6));
    struct Case {
        Modus modus;
        // The bound of the first pass, not a number of cells: bound b compares b pairs and so
        // reaches b + 1 positions. From 3 that makes 3 + 2 + 1 = 6 comparisons, and in a
        // descending row each of them exchanges. Bound 0 leaves no pair, so "normal" does nothing
        // and the recursion makes one call.
        std::int32_t firstBound;
        std::vector<Schritt> passBeginnings;
        std::vector<Schritt> calls;
        std::int64_t comparisons, exchanges;
        std::vector<std::int32_t> order;
    };
    // From bound 3 the first four positions are sorted; positions 5 and 6 are left alone.
    const Case cases[] = {
        {Modus::Normal, 3, {begins(3), begins(2), begins(1)}, {}, 6, 6, {3, 2, 1, 0, 4, 5}},
        {Modus::Optimiert,
         3,
         {begins(3), begins(2), begins(1), begins(0)},
         {},
         6,
         6,
         {3, 2, 1, 0, 4, 5}},
        {Modus::Rekursiv,
         3,
         {begins(3, 1), begins(2, 2), begins(1, 3)},
         {calls(3, 1), calls(2, 2), calls(1, 3), calls(0, 4)},
         6,
         6,
         {3, 2, 1, 0, 4, 5}},
        {Modus::Optimiert, 1, {begins(1), begins(0)}, {}, 1, 1, {1, 0, 2, 3, 4, 5}},
        {Modus::Normal, 0, {}, {}, 0, 0, {0, 1, 2, 3, 4, 5}},
        {Modus::Rekursiv, 0, {}, {calls(0, 1)}, 0, 0, {0, 1, 2, 3, 4, 5}},
        // A bound beyond the row is the whole row's.
        {Modus::Normal,
         99,
         {begins(5), begins(4), begins(3), begins(2), begins(1)},
         {},
         15,
         15,
         {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modusName(c.modus)) + " from bound " +
                     std::to_string(c.firstBound));
        // A new sort for each case, because playing one to its end changes its order and counts;
        // the descending row itself is shared.
        Bubblesort sort(descending, c.modus, c.firstBound);
        const std::vector<Schritt> steps = playToEnd(sort);
        EXPECT_EQ(stepsOf(steps, Art::DurchlaufBeginnt), c.passBeginnings);
        EXPECT_EQ(stepsOf(steps, Art::Aufruf), c.calls);
        EXPECT_EQ(sort.vergleiche(), c.comparisons);
        EXPECT_EQ(sort.vertauschungen(), c.exchanges);
        EXPECT_EQ(order(sort), c.order);
    }
}

TEST(ModelFirstBound, TheWholeRowStartsAtBoundNMinusOne) {
    const std::vector<std::string> row = keys({25, 91, 17, 52, 40, 83});
    for (const Modus modus : {Modus::Normal, Modus::Optimiert, Modus::Rekursiv}) {
        SCOPED_TRACE(modusName(modus));
        Bubblesort whole(row, modus);
        Bubblesort fromFive(row, modus, 5);
        // Compared before either sort takes a step, so it is the starting state that must agree:
        // six cells give the bound 6 - 1 = 5.
        EXPECT_EQ(whole.zustand(), fromFive.zustand());
        // The preview shows the first step without taking it. In the recursion that is the call,
        // and the beginning of its pass comes only after it.
        EXPECT_EQ(whole.vorschau(), modus == Modus::Rekursiv ? calls(5, 1) : begins(5));
    }
}

} // namespace
