#pragma once

class frmZahlenreigen;

namespace bench {

class MeasuredPlatform;
class Report;

// The graph window, opened from the sorting window by "&Grafische Demo": a strictly descending
// set of 100 bars sorted by "Original &Bubblesort", 4950 exchanges of one tick each. Quick: a
// set with one bar out of place, 99 exchanges.
void measureGraphWindow(MeasuredPlatform& platform, frmZahlenreigen& form, Report& report,
                        bool quick);

} // namespace bench
