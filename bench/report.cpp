/*
 * Collects text lines and named figures and writes them to stdout in one go. Figures become text
 * as soon as they are recorded, and their order is settled only when printing. Table lines keep
 * the order in which they were added.
 */
#include "report.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace bench {

namespace {
const std::vector<std::string> kFirstNames{
    "ratio_sort",          "missed_ticks_pct", "running_cpu_pct", "ratio_sort_200",
    "running_cpu_pct_200", "paused_cpu_pct",   "idle_cpu_pct",    "startup_ms",
    "step_back_ms",        "rss_mb",           "heap_growth_kb"};

std::size_t rank(const std::string& name) {
    // A name not in the list gets the list's size, 11, and so sorts behind every listed one.
    return static_cast<std::size_t>(std::find(kFirstNames.begin(), kFirstNames.end(), name) -
                                    kFirstNames.begin());
}
} // namespace

std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list arguments;
    va_start(arguments, pattern);
    // Longer results are cut to 511 characters.
    std::vsnprintf(buffer, sizeof buffer, pattern, arguments);
    va_end(arguments);
    return buffer;
}

std::string fixed(double value, int decimals) {
    // With one decimal, -0.04 becomes "-0.0" and then "0.0", while "-0.5" keeps its sign because
    // of the 5.
    std::string text = format("%.*f", decimals, value);
    // printf keeps the sign of a small negative value that it rounds to zero.
    if (text.front() == '-' && text.find_first_not_of("0.,", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

void Report::figure(const std::string& name, double value, int decimals) {
    figures_.emplace_back(name, fixed(value, decimals));
}

void Report::print() const {
    for (const std::string& text : lines_)
        std::printf("%s\n", text.c_str());
    auto ordered = figures_;
    // Stability matters for the unlisted names: they share one rank and stay in the order they
    // were recorded.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    std::string closing;
    for (const auto& [name, value] : ordered)
        closing += (closing.empty() ? "" : " ") + name + "=" + value;
    std::printf("%s\n", closing.c_str());
    std::fflush(stdout);
}

} // namespace bench
