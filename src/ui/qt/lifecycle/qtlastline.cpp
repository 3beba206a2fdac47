/*
 * Lets one caller in the process write a last line to stderr. lineState goes from kNotSaid through
 * kBeingWritten to kWritten and never back: whoever makes the first step writes, later callers
 * wait for the last. Saying the line takes no lock and no memory, as a signal handler may be the
 * caller.
 */
#include "ui/qt/lifecycle/qtlastline.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <utility>

namespace ui {

namespace {

std::string nameOfTheProgram;
enum LineState : int { kNotSaid, kBeingWritten, kWritten };
std::atomic<int> lineState{kNotSaid};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler claims the line");

void writeToStandardError(const char* line) {
    std::size_t left = std::strlen(line);
    while (left > 0) {
        const ssize_t written = write(STDERR_FILENO, line, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        // A write may take only part: after 10 of 30 bytes, the next starts at byte 10 with 20
        // left.
        line += written;
        left -= static_cast<std::size_t>(written);
    }
}

// A signal handler that interrupted the writer itself would wait in vain: hence the bound.
void waitUntilTheLineIsWritten() {
    constexpr timespec kStep{0, 1'000'000};
    for (int step = 0; step < 1000 && lineState.load() != kWritten; ++step)
        nanosleep(&kStep, nullptr);
}

} // namespace

void nameTheProgram(std::string name) {
    nameOfTheProgram = std::move(name);
}

const std::string& programName() {
    return nameOfTheProgram;
}

void sayTheLastLine(const char* line) {
    // Code interrupted by a signal must find its errno unchanged.
    const int savedErrno = errno;
    int expected = kNotSaid;
    if (lineState.compare_exchange_strong(expected, kBeingWritten)) {
        writeToStandardError(line);
        lineState.store(kWritten);
    } else {
        waitUntilTheLineIsWritten();
    }
    errno = savedErrno;
}

} // namespace ui
