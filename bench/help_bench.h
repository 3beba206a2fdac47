#pragma once

namespace bench {

class Report;

// The help viewer with the largest help file it accepts: 220,000 topics in 4 MB. The time from
// the help call to the contents page painted, from a word typed into the search to the list of
// the topics that hold it painted, and the peak resident memory then; the time to open the last
// topic by its heading, as F1 in a window opens one (help_heading_ms). Then one topic as long as
// a help file may be, in each of the shapes that cost Qt's layout most: the time from the help
// call to the topic painted, the slowest of them as help_topic_ms.
void measureHelpViewer(Report& report);

} // namespace bench
