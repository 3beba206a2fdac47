#include "ui/qt/lifecycle/qtoutofmemory.h"

#include "ui/qt/lifecycle/qtendfromoutside.h"
#include "ui/qt/lifecycle/qtlastline.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace ui {

namespace {

// Made while there is memory: when it has run out, a line can only be written.
char outOfMemoryLine[96] = {};
char threadLine[96] = {};
std::terminate_handler standardTerminate = nullptr;

void prepare(char (&line)[96], const std::string& why) {
    std::strncpy(line, lineWhyTheProgramEnds(why).c_str(), sizeof line - 1);
}

[[noreturn]] void endWith(const char* line) {
    sayTheLastLine(line);
    _exit(1);
}

[[noreturn]] void endOnAnUncaughtException() {
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            endWith(outOfMemoryLine);
        } catch (...) {
        }
    }
    // Any other fault keeps its abort and its core: that is a fault to mend.
    if (standardTerminate)
        standardTerminate();
    std::abort();
}

} // namespace

void endForWantOfMemoryRatherThanAbort() {
    prepare(outOfMemoryLine, "out of memory");
    prepare(threadLine, "out of memory (a thread could not start)");
    standardTerminate = std::set_terminate(endOnAnUncaughtException);
}

void endForWantOfMemory() {
    if (!outOfMemoryLine[0]) {
        // Before main has named the program: by the name it was started as. No thread but
        // the first runs yet.
        std::strncpy(outOfMemoryLine, program_invocation_short_name, 40);
        std::strncat(outOfMemoryLine, ": out of memory, so the program ends.\n",
                     sizeof outOfMemoryLine - std::strlen(outOfMemoryLine) - 1);
    }
    endWith(outOfMemoryLine);
}

void endForWantOfMemoryForAThread() {
    endWith(threadLine);
}

bool addressSpaceRunsShort() {
    // About what Qt's platform plugin maps with the libraries it brings.
    constexpr std::size_t kRoom = 16 * 1024 * 1024;
    void* room =
        mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return errno == ENOMEM;
    munmap(room, kRoom);
    return false;
}

} // namespace ui
