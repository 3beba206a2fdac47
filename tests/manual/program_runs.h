#pragma once

// The program on the scripted platform, run as a learner checks a claim of the manual: a row
// typed in and sorted in one mode, or a set of bars sorted by one variant. Each run starts the
// program afresh and records what the learner sees.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace manual {

enum class Mode { Normal, Rekursiv, Optimiert };

// One comparison as the info panel explains it.
struct ComparisonSeen {
    std::string pair;    // what follows "Vergleiche ", such as "25 mit 91"
    std::string verdict; // the panel's last line, "Tausch nicht notwendig" or "also: Tausch!"
    std::vector<std::string> rowAfter;
};

// One pass, from the banner's move to the next: the row and the counts of the pass.
struct PassSeen {
    std::vector<std::string> rowAfter;
    int comparisons = 0;
    int exchanges = 0;      // comparisons the panel ended with "also: Tausch!"
    std::size_t sorted = 0; // cells at the right end over the banner
};

struct SortSeen {
    std::vector<std::string> typed; // the row the cells held before the sort
    std::vector<ComparisonSeen> comparisons;
    std::vector<PassSeen> passes; // the passes that compared something
    std::string caption;          // the window's caption after the sort
    std::vector<std::string> sorted;
};

// Types the row into a row of as many cells through "&Neue Daten" and "Eingabe", chooses the
// mode by its controls and presses "&Sortieren".
SortSeen sortTypedRow(const std::vector<std::string>& row, Mode mode);

// Makes a row of `cells` cells, chooses the entry of "&Beispiele" that has this caption, confirms
// the row with "&Ok" and sorts it in the mode, as a learner checks a prepared row. Nothing when
// the menu has no such entry.
std::optional<SortSeen> sortPreparedRow(const std::string& entry, std::size_t cells, Mode mode);

enum class Variant { Original, Alternative1, Alternative2 };

// Opens the graph window, puts the 100 values on display as "&Alte Werte" brings a saved set
// back, and presses the variant's button. The graph window's caption after the sort.
std::string sortBars(const std::vector<std::int32_t>& values, Variant variant);

// Opens the graph window, chooses the prepared set of this caption in the bars' context menu and
// presses the variant's button. The caption after the sort; nothing when the menu has no such
// set ("Dieselben Balken noch einmal" brings no set of its own).
std::optional<std::string> sortPreparedBars(const std::string& entry, Variant variant);

} // namespace manual
