#pragma once

class frmZahlenreigen;

namespace bench {

class Report;

// A morning's lesson of new rows: "&Neue Daten" pressed again and again, each time with its
// count prompt answered, and the live heap after 500 rows against after the first 20. The
// sorting window is shown and has its row.
void measureHeapGrowth(frmZahlenreigen& form, Report& report);

} // namespace bench
