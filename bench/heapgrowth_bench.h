#pragma once

class frmZahlenreigen;

namespace bench {

class Report;

// A morning's lesson of new rows: "&Neue Daten" pressed again and again, each time with its
// count prompt answered, and the live heap after 500 rows against after the first 20. It runs
// in a process of its own, this program started again with --heap-growth and without malloc's
// per-thread caches: malloc counts the freed blocks they keep as blocks in use, up to some
// hundred kilobytes, and the other figures are measured with malloc as the program has it.
void measureHeapGrowth(Report& report);

// That process: shows the sorting window, presses "&Neue Daten" 500 times and writes the live
// heap after 20 rows and its growth since, in kilobytes, to stdout. Returns the exit status.
int growTheHeap(frmZahlenreigen& form);

} // namespace bench
