// The counts of whole sorts: the prepared rows and the rows of the manual, in every mode. The
// figures are the manual's tables at 6 and 12 cells, and counted by hand at 8.

#include "model_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace modeltest;

struct Counts {
    std::int64_t comparisons;
    std::int64_t exchanges;
    std::int32_t passes;

    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* out) {
    *out << c.comparisons << " Vergleiche, " << c.exchanges << " Vertauschungen, " << c.passes
         << " Durchläufe";
}

struct RowCounts {
    std::vector<std::int64_t> values;
    Counts normal;
    Counts optimiert;
    Counts rekursiv;
};

// Sorts the row in each mode: the counts, and the row afterwards in ascending order of its
// values.
void expectCounts(const RowCounts& row) {
    const std::vector<std::string> rowKeys = keysOf(row.values);
    const std::vector<std::pair<Modus, Counts>> modes = {{Modus::Normal, row.normal},
                                                         {Modus::Optimiert, row.optimiert},
                                                         {Modus::Rekursiv, row.rekursiv}};
    for (const auto& [modus, wanted] : modes) {
        SCOPED_TRACE(modusName(modus));
        Bubblesort sort(rowKeys, modus);
        playToEnd(sort);
        EXPECT_EQ((Counts{sort.vergleiche(), sort.vertauschungen(), sort.zustand().durchlaeufe}),
                  wanted);
        for (std::int32_t p = 2; p <= sort.anzahl(); ++p)
            EXPECT_LT(row.values[static_cast<std::size_t>(sort.elementAn(p - 1))],
                      row.values[static_cast<std::size_t>(sort.elementAn(p))])
                << "at position " << p;
    }
}

TEST(ModelCounts, PreparedRowsInEveryMode) {
    struct Case {
        const char* name;
        int cells;
        Counts normal, optimiert, rekursiv;
    };
    // "optimiert" ends after the first pass without exchange; when every pass exchanges, one
    // more of bound 0 compares nothing and ends it.
    const Case cases[] = {
        {"aufsteigend", 6, {15, 0, 5}, {5, 0, 1}, {15, 0, 5}},
        {"absteigend", 6, {15, 15, 5}, {15, 15, 6}, {15, 15, 5}},
        {"letzte zwei vertauscht", 6, {15, 1, 5}, {9, 1, 2}, {15, 1, 5}},
        {"kleinster hinten", 6, {15, 5, 5}, {15, 5, 6}, {15, 5, 5}},
        {"größter vorn", 6, {15, 5, 5}, {9, 5, 2}, {15, 5, 5}},
        {"aufsteigend", 8, {28, 0, 7}, {7, 0, 1}, {28, 0, 7}},
        {"absteigend", 8, {28, 28, 7}, {28, 28, 8}, {28, 28, 7}},
        {"letzte zwei vertauscht", 8, {28, 1, 7}, {13, 1, 2}, {28, 1, 7}},
        {"kleinster hinten", 8, {28, 7, 7}, {28, 7, 8}, {28, 7, 7}},
        {"größter vorn", 8, {28, 7, 7}, {13, 7, 2}, {28, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.cells) + " cells");
        expectCounts({preparedValues(c.name, c.cells), c.normal, c.optimiert, c.rekursiv});
    }
}

TEST(ModelCounts, RowsOfTheManual) {
    const RowCounts rows[] = {
        // "Ein Beispiel Schritt für Schritt": sorted after pass 2, seen to be so in pass 3.
        {{25, 91, 17, 52, 40, 83}, {15, 6, 5}, {12, 6, 3}, {15, 6, 5}},
        // The worst case at 12 cells: every pair is an exchange.
        {{95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40},
         {66, 66, 11},
         {66, 66, 12},
         {66, 66, 11}},
        // The hare goes right in one pass, the tortoise left one place a pass.
        {{60, 10, 20, 30, 40, 50}, {15, 5, 5}, {9, 5, 2}, {15, 5, 5}},
        {{20, 30, 40, 50, 60, 10}, {15, 5, 5}, {15, 5, 6}, {15, 5, 5}},
    };
    for (const RowCounts& row : rows) {
        SCOPED_TRACE("row starting with " + std::to_string(row.values.front()));
        expectCounts(row);
    }
}

} // namespace
