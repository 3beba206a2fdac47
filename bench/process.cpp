/*
 * Reads this process's own resource use, from getrusage for processor time and from /proc for peak
 * memory.
 */
#include "process.h"

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace bench {

namespace {
std::int64_t nanoseconds(const timeval& time) {
    // The cast makes the product 64-bit: 2 s and 500,000 µs give 2,500,000,000.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_usec * 1000;
}
} // namespace

std::int64_t processorNanoseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // stod skips the blanks after the colon and stops before the unit, so 204800 kB gives 200;
    // without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // given in kB
    return 0;
}

} // namespace bench
