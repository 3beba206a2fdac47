/*
 * Runs one sort and sets the time it took against the sleeps it asked for. timedSort empties the
 * platform's records, lets the sort run to its end inside one delivered event, then works the
 * recorded sleeps and yields into a SortTiming. timingHeader and timingRow print such results as a
 * table, so their column widths must stay the same in both.
 */
#include "sorttiming.h"

#include "measuredplatform.h"
#include "process.h"
#include "report.h"
#include "ui/events.h"

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// Rounds up to whole ticks: a sleep that would end within a tick counts that tick in full, and 0
// ms counts none.
std::int64_t ticksOf(std::uint32_t milliseconds) {
    const std::int64_t nanoseconds = static_cast<std::int64_t>(milliseconds) * 1'000'000;
    return (nanoseconds + ui::kTickNanoseconds - 1) / ui::kTickNanoseconds;
}

} // namespace

SortTiming timedSort(MeasuredPlatform& platform, const std::function<void()>& start) {
    platform.sleeps.clear();
    platform.yieldNanoseconds.clear();
    const std::int64_t cpuBefore = processorNanoseconds();
    const std::int64_t before = platform.now();
    ui::deliverLearnerEvent(start);
    const std::int64_t after = platform.now();
    const std::int64_t cpuAfter = processorNanoseconds();

    SortTiming timing;
    timing.wallMs = static_cast<double>(after - before) / 1e6;
    timing.cpuPct =
        static_cast<double>(cpuAfter - cpuBefore) / static_cast<double>(after - before) * 100;
    std::int64_t ticks = 0;
    const auto& sleeps = platform.sleeps;
    for (std::size_t i = 0; i < sleeps.size(); ++i) {
        ticks += ticksOf(sleeps[i].milliseconds);
        // The first sleep has no wake before it to be timed from, and one of 0 ms asks for no
        // tick; the wake of either still gives the next step its start.
        if (i == 0 || sleeps[i].milliseconds == 0)
            continue;
        ++timing.steps;
        // Rounded down: a sleep of 2 ticks that took 2.9 counts as 2 and is on time, one that took
        // 3 is missed.
        const std::int64_t took = (sleeps[i].wake - sleeps[i - 1].wake) / ui::kTickNanoseconds;
        if (took > ticksOf(sleeps[i].milliseconds))
            ++timing.missed;
    }
    timing.tickMs = static_cast<double>(ticks * ui::kTickNanoseconds) / 1e6;
    auto yields = platform.yieldNanoseconds;
    if (!yields.empty()) {
        std::sort(yields.begin(), yields.end());
        std::int64_t total = 0;
        for (const std::int64_t yield : yields)
            total += yield;
        timing.yieldMeanMs = static_cast<double>(total) / static_cast<double>(yields.size()) / 1e6;
        // The index stays below the size: of 200 yields it is 198, the second largest; of 100 or
        // fewer it is the largest.
        timing.yieldP99Ms = static_cast<double>(yields[yields.size() * 99 / 100]) / 1e6;
    }
    return timing;
}

std::string timingHeader(const char* count) {
    return format("%-18s %5s %7s %7s %7s %6s %8s %6s %10s %9s %9s", "run", count, "wall s",
                  "tick s", "ratio", "steps", "missed %", "cpu %", "s per pair", "yield ms",
                  "yield p99");
}

std::string timingRow(const char* run, int count, int pairs, const SortTiming& timing) {
    return format("%-18s %5d %7.2f %7.2f %7.4f %6ld %8.2f %6.2f %10.3f %9.3f %9.3f", run, count,
                  timing.wallMs / 1000, timing.tickMs / 1000, timing.ratio(), timing.steps,
                  timing.missedPct(), timing.cpuPct, timing.wallMs / 1000 / pairs,
                  timing.yieldMeanMs, timing.yieldP99Ms);
}

} // namespace bench
