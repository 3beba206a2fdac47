// The state as a plain value: kept at any step and set again, the sort goes on as it did from
// there; the look ahead leaves it as it is.

#include "model_support.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace modeltest;

TEST(ModelState, SetBackAtEveryStepTheSortGoesOnAsBefore) {
    const std::vector<std::vector<std::string>> rows = {
        keys({25, 91, 17, 52, 40, 83}), keys({4, 3, 2, 1}), keys({7, 3, 7, 1, 7, 2}), keys({2, 1}),
        keys({7})};
    for (const std::vector<std::string>& row : rows) {
        for (const Modus modus : {Modus::Normal, Modus::Optimiert, Modus::Rekursiv}) {
            SCOPED_TRACE(std::string(modusName(modus)) + ", " + std::to_string(row.size()) +
                         " cells starting with " + row.front());
            // The sort played once, with the state before each of its steps.
            Bubblesort played(row, modus);
            std::vector<Zustand> before;
            std::vector<Schritt> steps;
            do {
                before.push_back(played.zustand());
                const Schritt ahead = played.vorschau();
                EXPECT_EQ(played.zustand(), before.back()) << "vorschau changed the state";
                steps.push_back(played.naechsterSchritt());
                EXPECT_EQ(steps.back(), ahead);
            } while (steps.back().art != Art::Ende && steps.size() < 1000);
            const Zustand atTheEnd = played.zustand();

            for (std::size_t j = 0; j < before.size(); ++j) {
                SCOPED_TRACE("set back before step " + std::to_string(j));
                const std::vector<Schritt> rest(steps.begin() + static_cast<std::ptrdiff_t>(j),
                                                steps.end());
                // Into the sort that has ended, and into another sort of the same row.
                Bubblesort fresh(row, modus);
                for (Bubblesort* sort : {&played, &fresh}) {
                    sort->zustandSetzen(before[j]);
                    EXPECT_EQ(sort->zustand(), before[j]);
                    EXPECT_EQ(sort->beendet(), false);
                    EXPECT_EQ(playToEnd(*sort), rest);
                    EXPECT_EQ(sort->zustand(), atTheEnd);
                }
            }
        }
    }
}

TEST(ModelState, AKeptStateStaysAsItWasWhileTheSortGoesOn) {
    Bubblesort sort(keys({2, 1, 3}), Modus::Normal);
    sort.naechsterSchritt();
    sort.naechsterSchritt();
    const Zustand kept = sort.zustand();
    EXPECT_EQ(kept.phase, Zustand::Phase::Tausch);
    sort.naechsterSchritt();
    EXPECT_NE(sort.zustand(), kept);
    EXPECT_EQ(kept.reihe, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(kept.vertauschungen, 0);

    sort.zustandSetzen(kept);
    EXPECT_EQ(sort.elementAn(1), 0);
    EXPECT_EQ(sort.vergleiche(), 1);
    EXPECT_EQ(sort.vertauschungen(), 0);
    EXPECT_EQ(sort.naechsterSchritt(), exchanges(1));
}

TEST(ModelState, RowsThatOrderAlikeHaveEqualStates) {
    // The state holds positions, not keys: two rows whose keys order alike stand alike.
    const std::vector<std::string> small = keys({1, 3, 2, 5, 4});
    const std::vector<std::string> large = keys({100, 300, 200, 500, 400});
    const std::vector<std::string> other = keys({3, 1, 2, 5, 4});
    for (const Modus modus : {Modus::Normal, Modus::Optimiert, Modus::Rekursiv}) {
        SCOPED_TRACE(modusName(modus));
        Bubblesort a(small, modus);
        Bubblesort b(large, modus);
        Bubblesort c(other, modus);
        EXPECT_EQ(a.zustand(), c.zustand());
        while (!a.beendet()) {
            EXPECT_EQ(a.naechsterSchritt(), b.naechsterSchritt());
            EXPECT_EQ(a.zustand(), b.zustand());
        }
        EXPECT_TRUE(b.beendet());
        // The first comparison of "other" calls for an exchange, that of "small" does not.
        a = Bubblesort(small, modus);
        const int toFirstComparison = modus == Modus::Rekursiv ? 3 : 2;
        for (int step = 0; step < toFirstComparison; ++step) {
            a.naechsterSchritt();
            c.naechsterSchritt();
        }
        EXPECT_NE(a.zustand(), c.zustand());
    }
}

} // namespace
