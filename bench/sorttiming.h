#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bench {

class MeasuredPlatform;

// What one sort took against what its ticks say.
struct SortTiming {
    double wallMs = 0;
    double tickMs = 0;
    long steps = 0;  // sleeps after the first, each timed from the one before
    long missed = 0; // of those, the ones that ended a tick or more after theirs
    double cpuPct = 0;
    double yieldMeanMs = 0;
    double yieldP99Ms = 0;
    double ratio() const { return tickMs > 0 ? wallMs / tickMs : 0; }
    double missedPct() const { return steps ? 100.0 * static_cast<double>(missed) / steps : 0; }
};

// Times the sort that `start` sets off, from the press until the sort is over.
SortTiming timedSort(MeasuredPlatform& platform, const std::function<void()>& start);

// The table of timed sorts: `count` names what is sorted, `pairs` is how many pairs the sort
// exchanges.
std::string timingHeader(const char* count);
std::string timingRow(const char* run, int count, int pairs, const SortTiming& timing);

} // namespace bench
