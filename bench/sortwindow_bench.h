#pragma once

#include <cstdint>

class frmZahlenreigen;

namespace bench {

class MeasuredPlatform;
class Report;

// The sorting window: its start-up, descending rows sorted at "schnell" in every mode and at
// every size, a paused sort, and the memory it takes. `form` is the program's sorting window,
// not yet shown. Quick: the first row alone, to try a change.
void measureSortWindow(MeasuredPlatform& platform, frmZahlenreigen& form, Report& report,
                       std::int64_t mainStarted, bool quick);

} // namespace bench
