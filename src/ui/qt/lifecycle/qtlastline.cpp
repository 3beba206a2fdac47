#include "ui/qt/lifecycle/qtlastline.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace ui {

namespace {

std::string nameOfTheProgram;
std::atomic<bool> lineClaimed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler claims the line");

} // namespace

void nameTheProgram(std::string name) {
    nameOfTheProgram = std::move(name);
}

const std::string& programName() {
    return nameOfTheProgram;
}

bool claimTheLastLine() {
    return !lineClaimed.exchange(true);
}

void writeTheLastLine(const char* line) {
    const int savedErrno = errno;
    std::size_t left = std::strlen(line);
    while (left > 0) {
        const ssize_t written = write(STDERR_FILENO, line, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        line += written;
        left -= static_cast<std::size_t>(written);
    }
    errno = savedErrno;
}

} // namespace ui
