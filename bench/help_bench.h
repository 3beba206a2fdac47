#pragma once

namespace bench {

class Report;

// The help viewer with the largest help file it accepts: 220,000 topics in 4 MB. The time from
// the help call to the contents page painted, and from a word typed into the search to the
// list of the topics that hold it painted.
void measureHelpViewer(Report& report);

} // namespace bench
