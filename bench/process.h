#pragma once

#include <cstdint>

namespace bench {

// Processor time of this process so far, user and system, in nanoseconds.
std::int64_t processorNanoseconds();
// The peak resident memory of this process so far (VmHWM), in megabytes.
double peakResidentMegabytes();

} // namespace bench
