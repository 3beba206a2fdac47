#pragma once

// The counts the manual claims, run on the program. The manual states them in tables that
// name a row or a set of bars:
// - a count table: the head begins with "Reihe" (a row of 6 to 12 values, split at blanks, or
//   an entry of the menu „Beispiele“ in quotes, whose values a column "Werte" names) or
//   "Balken" (a set of bars the check knows by name, or a prepared set of the bars' context
//   menu in quotes); each further column is named by a mode („normal“, „Rekursiv“,
//   „optimiert“) or a variant of the graph window and holds what the caption shows after that
//   sort, such as "15 Vergleiche, 6 Vertauschungen"; a column "sortiert" holds the row after
//   the sort, a column "Werte" the row before it. A row or set in quotes is chosen from its
//   menu, as a learner would;
// - a pass table: the head begins with "Durchlauf"; the row "Anfang" holds the row typed in,
//   each numbered row the row after that pass in the normal mode, its sorted part in bold,
//   and the comparisons and exchanges of the pass; the row "zusammen" the totals;
// - a comparison table: the head begins with "Vergleich"; each numbered row holds the pair,
//   the explanation's verdict and the row after that comparison.
// An empty cell claims nothing, as in an exercise. An exact count in the running text must be
// one that such a table states, unless a word such as "etwa" marks it as an estimate.

#include "manual_text.h"

#include <string>
#include <vector>

namespace manual {

struct CountCheck {
    std::vector<std::string> problems;
    int claims = 0; // cells and counts compared with the program
};

CountCheck checkTables(const std::vector<Topic>& topics);
CountCheck checkCountsInTheText(const std::vector<Topic>& topics);

} // namespace manual
