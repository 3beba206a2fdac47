/*
 * Compares the numbers in a manual's topics with what the program shows. checkTables hands each
 * table to one TableCheck, which picks the check by the first column's heading, runs the sort that
 * a row describes and compares the cells with the run. checkCountsInTheText runs no sort: it
 * collects the totals written in the tables and wants each plain count in the running text to be
 * among them. Both return a CountCheck, in which claims counts the comparisons made and problems
 * holds a message for each one that fails and for each table row that cannot be checked.
 */
#include "count_check.h"

#include "program_runs.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>
#include <utility>

namespace manual {

namespace {

// Has two uses: alone in a cell it means that nothing is claimed, and in the expected captions it
// separates the window's title from the counts.
const std::string kDash = "\u2013"; // –

// The sets of bars a count table may name, each made of distinct values from 500 to 5999.
using Bars = std::vector<std::int32_t>;

// A hundred values in steps of 55, from 500 to 500 + 55 * 99 = 5945, so they stay below 5999 and
// no two are equal.
Bars ascending() {
    Bars values;
    for (int i = 0; i < 100; ++i)
        values.push_back(500 + 55 * i);
    return values;
}

// Positions count from 0. The set comes in by value, so the caller's own copy keeps its order.
Bars exchanged(Bars values, std::size_t a, std::size_t b) {
    std::swap(values[a], values[b]);
    return values;
}

// Moves one value across the whole set and keeps the order of the others: 1 2 3 4 becomes 4 1 2 3
// with lastToFront, else 2 3 4 1. The first case rotates through reverse iterators, which turns
// the left rotation into a right one.
Bars rotated(Bars values, bool lastToFront) {
    if (lastToFront)
        std::rotate(values.rbegin(), values.rbegin() + 1, values.rend());
    else
        std::rotate(values.begin(), values.begin() + 1, values.end());
    return values;
}

// The keys are matched exactly against the first cell of a "Balken" row, so renaming one here
// means changing the manual as well. The map holds functions, and a set is built when a row asks
// for it.
const std::map<std::string, std::function<Bars()>>& knownSets() {
    static const std::map<std::string, std::function<Bars()>> sets = {
        {"schon sortiert", [] { return ascending(); }},
        {"alle gleich", [] { return Bars(100, 3000); }},
        {"absteigend",
         [] {
             Bars values = ascending();
             std::reverse(values.begin(), values.end());
             return values;
         }},
        {"sortiert, nur die ersten beiden vertauscht", [] { return exchanged(ascending(), 0, 1); }},
        {"sortiert, nur die letzten beiden vertauscht",
         [] { return exchanged(ascending(), 98, 99); }},
        {"sortiert, nur der kleinste ganz rechts", [] { return rotated(ascending(), false); }},
        {"sortiert, nur der gr\u00F6\u00DFte ganz links",
         [] { return rotated(ascending(), true); }},
    };
    return sets;
}

// Takes a column heading with its quotes removed. The match is exact, capitals included; no value
// means the heading names no mode, which the caller reports.
std::optional<Mode> modeNamed(const std::string& name) {
    if (name == "normal")
        return Mode::Normal;
    if (name == "Rekursiv")
        return Mode::Rekursiv;
    if (name == "optimiert")
        return Mode::Optimiert;
    return std::nullopt;
}

// The names are also part of the caption that checkBars expects, so they have to be spelt as the
// window shows them.
std::optional<Variant> variantNamed(const std::string& name) {
    if (name == "Original Bubblesort")
        return Variant::Original;
    if (name == "Alternative 1")
        return Variant::Alternative1;
    if (name == "Alternative 2")
        return Variant::Alternative2;
    return std::nullopt;
}

// The caption's words for the counts, one comparison or exchange in the singular.
std::string counted(const std::string& comparisons, const std::string& exchanges) {
    // The numbers stay text as the table writes them: "15" and "1" give "15 Vergleiche, 1
    // Vertauschung".
    return comparisons + (comparisons == "1" ? " Vergleich, " : " Vergleiche, ") + exchanges +
           (exchanges == "1" ? " Vertauschung" : " Vertauschungen");
}

// Cells for which this holds are passed over and do not add to the claims.
bool claimsNothing(const std::string& cell) {
    return cell.empty() || cell == kDash;
}

// A row as a table writes it, "17 25 40 **52 83 91**": its values, and which are bold.
struct WrittenRow {
    std::vector<std::string> values;
    std::vector<bool> bold;
};

// For "17 25 40 **52 83 91**" the word "**52" switches bold on and "91**" switches it off again,
// which gives six values with the last three marked bold. The asterisks are stripped from the
// values, so they compare with plain numbers.
WrittenRow writtenRow(const std::string& cell) {
    WrittenRow row;
    bool inBold = false;
    for (std::string word : words(cell)) {
        // rfind with position 0 tests the beginning of the word alone.
        if (word.rfind("**", 0) == 0) {
            inBold = true;
            word.erase(0, 2);
        }
        bool endsBold = false;
        // The length is tested first, because size() - 2 would wrap around for a shorter word. A
        // single bold cell such as "**52**" passes both this test and the one above.
        if (word.size() >= 2 && word.compare(word.size() - 2, 2, "**") == 0) {
            endsBold = true;
            word.erase(word.size() - 2);
        }
        row.values.push_back(word);
        row.bold.push_back(inBold);
        // Bold ends after the word has been stored, so the closing word still counts as bold.
        if (endsBold)
            inBold = false;
    }
    return row;
}

// One blank between values and none at the ends; an empty list gives an empty text. The result
// serves for comparing rows and as part of the key of a stored run.
std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += (text.empty() ? "" : " ") + value;
    return text;
}

// The check of one topic's tables, with the runs it has made kept for the rows that repeat.
class TableCheck {
public:
    // Keeps a reference, so the result has to outlive the check.
    explicit TableCheck(CountCheck& result) : result_(result) {}

    // The first heading decides the kind of table, so the head must not be empty. Tables with
    // another first heading are passed over without a problem.
    void check(const Table& table) {
        const std::string& kind = table.head.front();
        if (kind == "Reihe")
            checkRows(table);
        else if (kind == "Balken")
            checkBars(table);
        else if (kind == "Durchlauf")
            checkPasses(table);
        else if (kind == "Vergleich")
            checkComparisons(table);
    }

private:
    // If removing quotes changes the name, it already has them and is printed as it is; otherwise
    // quotes are put around it.
    void problem(const Table& table, const std::string& row, const std::string& what) {
        // A row named by its menu entry stands in quotes already.
        const std::string named = unquoted(row) != row ? row : "\u201E" + row + "\u201C";
        result_.problems.push_back(where(*table.topic, table.at) + "\n  row " + named + ": " +
                                   what);
    }

    // Counts one claim whether it holds or not. The two texts must agree character for character.
    void compare(const Table& table, const std::string& row, const std::string& what,
                 const std::string& written, const std::string& shown) {
        ++result_.claims;
        if (written != shown)
            problem(table, row,
                    what + ": the manual says \u201E" + written +
                        "\u201C, the program shows \u201E" + shown + "\u201C");
    }

    // Gives the run for a typed row, or null once the reason has been reported, so callers just
    // stop. The pointer leads into runs_ and stays valid while later runs are added, since a
    // std::map does not move its entries.
    const SortSeen* sorted(const Table& table, const std::vector<std::string>& row, Mode mode) {
        if (row.size() < 6 || row.size() > 12) {
            problem(table, joined(row), "a row has 6 to 12 cells");
            return nullptr;
        }
        auto key = std::make_pair(joined(row), mode);
        auto found = runs_.find(key);
        // The sort runs when a row and mode are first asked for; the same row in another table
        // uses the stored run.
        if (found == runs_.end())
            found = runs_.emplace(key, sortTypedRow(row, mode)).first;
        // If the cells hold something other than what the manual writes, the run belongs to
        // another row and its counts would prove nothing about this one.
        if (found->second.typed != row) {
            problem(table, joined(row),
                    "the cells took \u201E" + joined(found->second.typed) + "\u201C");
            return nullptr;
        }
        return &found->second;
    }

    // A row of "Beispiele", named by its entry, as many cells as the column Werte holds values.
    const SortSeen* prepared(const Table& table, const std::string& entry,
                             const std::vector<std::string>& values, Mode mode) {
        if (values.size() < 6 || values.size() > 12) {
            problem(table, entry, "a row has 6 to 12 cells: the column Werte names them");
            return nullptr;
        }
        // The number of cells is part of the key because the run depends on it: the same entry
        // with 6 and with 8 cells makes two runs.
        auto key = std::make_tuple(entry, values.size(), mode);
        auto found = preparedRuns_.find(key);
        if (found == preparedRuns_.end())
            found = preparedRuns_.emplace(key, sortPreparedRow(entry, values.size(), mode)).first;
        // An unknown entry is stored too, as an empty optional, so it is not tried again for the
        // same size and mode.
        if (!found->second) {
            problem(table, entry, "\u201E" + entry + "\u201C is no entry of \u201EBeispiele\u201C");
            return nullptr;
        }
        return &*found->second;
    }

    // No value means the column is missing, which is different from position 0, the first column.
    static std::optional<std::size_t> columnNamed(const Table& table, const std::string& name) {
        const auto at = std::find(table.head.begin(), table.head.end(), name);
        if (at == table.head.end())
            return std::nullopt;
        return static_cast<std::size_t>(at - table.head.begin());
    }

    // A row is typed in as the first column writes it, or, when that is an entry of
    // "Beispiele" in quotes, chosen from the menu; a column Werte holds the row before the sort.
    void checkRows(const Table& table) {
        // Cells are looked up by the positions of the headings, so a row needs as many cells as
        // the head.
        const std::optional<std::size_t> valuesColumn = columnNamed(table, "Werte");
        for (const std::vector<std::string>& row : table.rows) {
            const std::string entry = unquoted(row.front());
            const bool isPrepared = entry != row.front();
            // The menu entry alone does not say how many cells to use; that number comes from the
            // column Werte, so without it there is no run to make.
            if (isPrepared && (!valuesColumn || claimsNothing(row[*valuesColumn]))) {
                problem(table, row.front(),
                        "a row of \u201EBeispiele\u201C wants its values "
                        "in a column Werte");
                continue;
            }
            const std::vector<std::string> values =
                writtenRow(isPrepared ? row[*valuesColumn] : row.front()).values;
            // Several mode columns may follow, but the row before the sort is compared once, with
            // the first run that succeeds.
            bool valuesCompared = false;
            for (std::size_t column = 1; column < row.size(); ++column) {
                // A missing column Werte equals no column number, so in that case the second test
                // skips nothing.
                if (claimsNothing(row[column]) || column == valuesColumn)
                    continue;
                const std::string name = unquoted(table.head[column]);
                // The column "sortiert" names no mode: it uses the normal run and compares the
                // final row, while the mode columns compare the caption.
                const bool isSortedRow = name == "sortiert";
                const std::optional<Mode> mode = isSortedRow ? Mode::Normal : modeNamed(name);
                if (!mode) {
                    problem(table, row.front(), "\u201E" + name + "\u201C names no mode");
                    continue;
                }
                const SortSeen* seen = isPrepared ? prepared(table, entry, values, *mode)
                                                  : sorted(table, values, *mode);
                // The problem has been reported already, and the remaining columns would meet the
                // same one.
                if (!seen)
                    break;
                if (valuesColumn && !valuesCompared && !claimsNothing(row[*valuesColumn])) {
                    compare(table, row.front(), "the row before the sort",
                            joined(writtenRow(row[*valuesColumn]).values), joined(seen->typed));
                    valuesCompared = true;
                }
                // A cell holds just the counts, such as "15 Vergleiche, 9 Vertauschungen"; the
                // title and dash are put before it so that the whole caption is compared.
                if (isSortedRow)
                    compare(table, row.front(), "sorted", row[column], joined(seen->sorted));
                else
                    compare(table, row.front(), name,
                            "Bubblesort (Demo) " + kDash + " " + row[column], seen->caption);
            }
        }
    }

    // A set the check knows by name, or, in quotes, a prepared set of the bars' context menu.
    void checkBars(const Table& table) {
        for (const std::vector<std::string>& row : table.rows) {
            const std::string entry = unquoted(row.front());
            const bool isPrepared = entry != row.front();
            const auto bars = knownSets().find(row.front());
            // After this test a row without quotes has a valid entry in bars, on which the call of
            // bars->second() below relies.
            if (!isPrepared && bars == knownSets().end()) {
                std::string known;
                for (const auto& [name, make] : knownSets())
                    known += (known.empty() ? "" : "; ") + name;
                problem(table, row.front(),
                        "no set of bars the check knows (" + known +
                            ", or a prepared set of the context menu in quotes)");
                continue;
            }
            for (std::size_t column = 1; column < row.size(); ++column) {
                if (claimsNothing(row[column]))
                    continue;
                const std::string name = unquoted(table.head[column]);
                const std::optional<Variant> variant = variantNamed(name);
                if (!variant) {
                    problem(table, row.front(), "\u201E" + name + "\u201C names no variant");
                    continue;
                }
                std::string shown;
                if (isPrepared) {
                    // No value means the context menu has no such entry, which holds for the other
                    // variants as well, so the rest of the row is left.
                    const std::optional<std::string> caption = sortPreparedBars(entry, *variant);
                    if (!caption) {
                        problem(table, row.front(), "no prepared set of the bars' context menu");
                        break;
                    }
                    shown = *caption;
                } else {
                    // The set is built afresh for each cell, so every variant starts from the same
                    // unsorted bars. Runs of bars are not stored.
                    shown = sortBars(bars->second(), *variant);
                }
                // The heading goes into the expected caption too, so the cell is checked together
                // with the variant's name.
                compare(table, row.front(), name,
                        "Bubblesort grafisch " + kDash + " " + name + ": " + row[column], shown);
            }
        }
    }

    // The columns a trace table needs, by their names; none when one is missing.
    std::optional<std::vector<std::size_t>> columns(const Table& table,
                                                    const std::vector<std::string>& names) {
        // The positions come back in the order of the names asked for, and the callers unpack them
        // by that order. The first missing name is reported and ends the search.
        std::vector<std::size_t> found;
        for (const std::string& name : names) {
            const auto at = std::find(table.head.begin(), table.head.end(), name);
            if (at == table.head.end()) {
                problem(table, table.head.front(), "the table has no column " + name);
                return std::nullopt;
            }
            found.push_back(static_cast<std::size_t>(at - table.head.begin()));
        }
        return found;
    }

    // The row of "Anfang", in the column given.
    std::optional<std::vector<std::string>> start(const Table& table, std::size_t column) {
        // The row "Anfang" holds the values to type in before the sort. It may stand anywhere in
        // the table; if there are several, the first one counts.
        for (const std::vector<std::string>& row : table.rows)
            if (row.front() == "Anfang")
                return writtenRow(row[column]).values;
        problem(table, table.head.front(), "the table has no row Anfang");
        return std::nullopt;
    }

    // The number of a numbered row, from 1 on.
    static std::optional<std::size_t> numberOf(const std::string& label) {
        // The empty label needs its own test, since it contains no wrong character either. At most
        // three digits are allowed, which keeps std::stoul within range.
        if (label.empty() || label.find_first_not_of("0123456789") != std::string::npos ||
            label.size() > 3)
            return std::nullopt;
        const std::size_t number = std::stoul(label);
        // "0" gives no number, so callers can subtract 1 for an index without wrapping around.
        return number >= 1 ? std::optional<std::size_t>(number) : std::nullopt;
    }

    // The whole table describes one normal sort of the row "Anfang". Each numbered row is held
    // against the pass of that number, and the row "zusammen" against the caption at the end.
    void checkPasses(const Table& table) {
        const auto at = columns(table, {"Reihe danach", "Vergleiche", "Vertauschungen"});
        if (!at)
            return;
        const auto [rowColumn, comparisonsColumn, exchangesColumn] =
            std::make_tuple((*at)[0], (*at)[1], (*at)[2]);
        const auto first = start(table, rowColumn);
        if (!first)
            return;
        const SortSeen* seen = sorted(table, *first, Mode::Normal);
        if (!seen)
            return;
        for (const std::vector<std::string>& row : table.rows) {
            const std::string& label = row.front();
            if (label == "Anfang")
                continue;
            if (label == "zusammen") {
                // The caption contains both totals, so a row that leaves one of them open is not
                // compared at all.
                if (!claimsNothing(row[comparisonsColumn]) && !claimsNothing(row[exchangesColumn]))
                    compare(table, label, "the caption",
                            "Bubblesort (Demo) " + kDash + " " +
                                counted(row[comparisonsColumn], row[exchangesColumn]),
                            seen->caption);
                continue;
            }
            const std::optional<std::size_t> number = numberOf(label);
            if (!number) {
                problem(table, label, "a row of a pass table is Anfang, a number or zusammen");
                continue;
            }
            // Keeps the index below within the passes seen and reports a table that lists more
            // passes than the program makes.
            if (*number > seen->passes.size()) {
                problem(table, label,
                        "the program makes " + std::to_string(seen->passes.size()) + " passes");
                continue;
            }
            // Rows count from 1, the stored passes from 0.
            const PassSeen& pass = seen->passes[*number - 1];
            if (!claimsNothing(row[rowColumn])) {
                const WrittenRow written = writtenRow(row[rowColumn]);
                compare(table, label, "the row", joined(written.values), joined(pass.rowAfter));
                // Marks the last pass.sorted cells. With six cells and three sorted, the last
                // three are marked, which is what "17 25 40 **52 83 91**" writes in bold.
                std::vector<bool> underTheBanner(pass.rowAfter.size(), false);
                std::fill(underTheBanner.end() - static_cast<std::ptrdiff_t>(pass.sorted),
                          underTheBanner.end(), true);
                // The bold cells are a claim of their own, separate from the values, so a row can
                // have the right numbers and still fail here. A different number of cells fails
                // too.
                ++result_.claims;
                if (written.bold != underTheBanner)
                    problem(table, label,
                            "the bold cells are not the sorted part: the banner lies under the "
                            "last " +
                                std::to_string(pass.sorted));
            }
            // These are the counts of this pass alone, not a running total.
            if (!claimsNothing(row[comparisonsColumn]))
                compare(table, label, "comparisons", row[comparisonsColumn],
                        std::to_string(pass.comparisons));
            if (!claimsNothing(row[exchangesColumn]))
                compare(table, label, "exchanges", row[exchangesColumn],
                        std::to_string(pass.exchanges));
        }
    }

    // Works like checkPasses, one step finer: row n is held against the n-th comparison of a
    // normal sort of "Anfang", with its pair, its verdict and the row it leaves.
    void checkComparisons(const Table& table) {
        const auto at = columns(table, {"Paar", "Ergebnis", "Reihe danach"});
        if (!at)
            return;
        const auto [pairColumn, verdictColumn, rowColumn] =
            std::make_tuple((*at)[0], (*at)[1], (*at)[2]);
        const auto first = start(table, rowColumn);
        if (!first)
            return;
        const SortSeen* seen = sorted(table, *first, Mode::Normal);
        if (!seen)
            return;
        for (const std::vector<std::string>& row : table.rows) {
            const std::string& label = row.front();
            if (label == "Anfang")
                continue;
            const std::optional<std::size_t> number = numberOf(label);
            if (!number) {
                problem(table, label, "a row of a comparison table is Anfang or a number");
                continue;
            }
            // A number beyond the last comparison is reported here, before it could be used as an
            // index.
            if (*number > seen->comparisons.size()) {
                problem(table, label,
                        "the program makes " + std::to_string(seen->comparisons.size()) +
                            " comparisons");
                continue;
            }
            const ComparisonSeen& comparison = seen->comparisons[*number - 1];
            if (!claimsNothing(row[pairColumn]))
                compare(table, label, "the pair", row[pairColumn], comparison.pair);
            // The manual may put the verdict in quotes; they are removed before comparing.
            if (!claimsNothing(row[verdictColumn]))
                compare(table, label, "the verdict", unquoted(row[verdictColumn]),
                        comparison.verdict);
            // Bold marks are read but not checked here, unlike in a pass table.
            if (!claimsNothing(row[rowColumn]))
                compare(table, label, "the row", joined(writtenRow(row[rowColumn]).values),
                        joined(comparison.rowAfter));
        }
    }

    CountCheck& result_;
    // Runs of typed rows, by the row's text and the mode.
    std::map<std::pair<std::string, Mode>, SortSeen> runs_;
    // Runs of prepared rows, by entry, number of cells and mode; an empty value records that the
    // entry does not exist.
    std::map<std::tuple<std::string, std::size_t, Mode>, std::optional<SortSeen>> preparedRuns_;
};

// "15 Vergleiche" and "1 Vertauschung" as a number and the word's stem.
using Count = std::pair<std::string, std::string>;

// The pattern stops at the stem, so singular and plural give the same Count. It is static because
// the regex iterators keep a pointer to it, and a temporary would be gone while they still search.
const std::regex& countPattern() {
    static const std::regex pattern("([0-9]+) (Vergleich|Vertauschung)");
    return pattern;
}

// Collects the totals the tables state, as they are written and without checking them. Tables of
// single comparisons add nothing.
std::set<Count> countsInTables(const std::vector<Topic>& topics) {
    std::set<Count> counts;
    for (const Topic& topic : topics)
        for (const Table& table : tablesOf(topic)) {
            const std::string& kind = table.head.front();
            if (kind == "Reihe" || kind == "Balken") {
                for (const std::vector<std::string>& row : table.rows)
                    for (const std::string& cell : row)
                        for (std::sregex_iterator it(cell.begin(), cell.end(), countPattern()), end;
                             it != end; ++it)
                            counts.insert({(*it)[1], (*it)[2]});
            } else if (kind == "Durchlauf") {
                for (const std::vector<std::string>& row : table.rows) {
                    // The other rows count one pass each, and a sentence giving such a number as
                    // the total should not pass because of them.
                    if (row.front() != "zusammen")
                        continue;
                    for (std::size_t column = 1; column < row.size(); ++column) {
                        // These cells are bare numbers, so the stem comes from the heading: "15"
                        // under "Vergleiche" is stored as ("15", "Vergleich").
                        if (table.head[column] == "Vergleiche")
                            counts.insert({row[column], "Vergleich"});
                        if (table.head[column] == "Vertauschungen")
                            counts.insert({row[column], "Vertauschung"});
                    }
                }
            }
        }
    return counts;
}

// A count that ends a sum or a formula, such as "n · (n − 1) / 2 Vergleiche", names no row.
bool endsAFormula(const std::string& before) {
    // In "n · (n − 1) / 2 Vergleiche" the text before the count ends in "/ "; the blanks go first
    // so that the sign stands last.
    std::string text = before;
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    for (const char* sign : {"/", "+", "\u00B7", "\u2212", "\u00D7"}) {
        // Some of the signs take several bytes in the text, so the ending is compared as a string
        // and not as one character.
        const std::string s(sign);
        if (text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0)
            return true;
    }
    return false;
}

// The sentence before the count says it is an estimate.
bool isAnEstimate(const std::string& before) {
    // Finds where the last sentence or clause begins: the furthest end mark wins, and + 2 steps
    // over the mark and its blank. In "Erst 15. Das sind etwa " the mark is at 7, so the search
    // starts at 9 with "Das". Without a mark it covers the whole text.
    std::size_t start = 0;
    for (const char* end : {". ", ": ", "; ", "! ", "? "}) {
        const std::size_t at = before.rfind(end);
        if (at != std::string::npos)
            start = std::max(start, at + 2);
    }
    // Compares whole words, so "rund" inside a longer word does not make a count an estimate.
    const std::vector<std::string> sentence = words(before.substr(start));
    for (const char* word : {"etwa", "rund", "ungef\u00E4hr", "zwischen", "h\u00F6chstens"})
        if (std::find(sentence.begin(), sentence.end(), word) != sentence.end())
            return true;
    return false;
}

} // namespace

CountCheck checkTables(const std::vector<Topic>& topics) {
    CountCheck result;
    // One TableCheck serves all topics, so a row that appears in several of them is sorted once
    // per mode.
    TableCheck check(result);
    for (const Topic& topic : topics)
        for (const Table& table : tablesOf(topic))
            check.check(table);
    return result;
}

CountCheck checkCountsInTheText(const std::vector<Topic>& topics) {
    CountCheck result;
    // Gathered from all topics before any text is read, so a sentence may cite a total whose table
    // stands in another topic.
    const std::set<Count> stated = countsInTables(topics);
    for (const Topic& topic : topics) {
        const std::string& text = topic.text;
        std::size_t lineStart = 0;
        while (lineStart < text.size()) {
            std::size_t lineStop = text.find('\n', lineStart);
            if (lineStop == std::string::npos)
                lineStop = text.size();
            // The text is taken line by line, so a formula sign or a word such as "etwa" has an
            // effect only on counts in its own line. Lines that begin with "|" are table rows,
            // which checkTables deals with.
            const std::string line = text.substr(lineStart, lineStop - lineStart);
            if (line.rfind('|', 0) != 0)
                for (std::sregex_iterator it(line.begin(), line.end(), countPattern()), end;
                     it != end; ++it) {
                    const std::size_t at = static_cast<std::size_t>(it->position(0));
                    if (at > 0 && std::isdigit(static_cast<unsigned char>(line[at - 1])))
                        continue;
                    // Reaches back to the start of the line, across earlier counts in it, so one
                    // "zwischen" can cover both counts of a range.
                    const std::string before = line.substr(0, at);
                    if (endsAFormula(before) || isAnEstimate(before))
                        continue;
                    // Counted after the exceptions, so formulas and estimates are no claims.
                    ++result.claims;
                    // Number and stem have to match together: 15 exchanges in a table do not
                    // support "15 Vergleiche" in the text.
                    if (!stated.count({(*it)[1], (*it)[2]}))
                        result.problems.push_back(where(topic, lineStart + at) + "\n  \u201E" +
                                                  it->str() +
                                                  "\u2026\u201C stands in no count table");
                }
            // On the last line lineStop is the length of the text, so this goes past the end and
            // the loop stops.
            lineStart = lineStop + 1;
        }
    }
    return result;
}

} // namespace manual
