// The program's allocator ends the process where the C library has nothing left to give, and
// only there: a request the C library itself refuses (a size that overflows, an alignment that
// is none) or a block resized to nothing gives the caller its usual answer, and the program
// goes on.
#include "ui/qt/lifecycle/qtoutofmemory.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <ostream>
#include <unistd.h>

// gcc says so with a macro, clang as a feature; under a sanitizer its own allocator stands in.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderASanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderASanitizer = __has_feature(address_sanitizer) ||
                                  __has_feature(memory_sanitizer) ||
                                  __has_feature(thread_sanitizer);
#else
constexpr bool kUnderASanitizer = false;
#endif

namespace ui {

// The program's end for want of memory, as it is seen from outside: its line and status 1.
void endForWantOfMemory() {
    constexpr char line[] = "allocator_test: out of memory, so the program ends.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    _exit(1);
}

} // namespace ui

namespace {

// Through a volatile size the compiler cannot answer a call itself.
volatile std::size_t huge = SIZE_MAX / 2;
volatile std::size_t nothing = 0;

struct Request {
    const char* name;
    // True where the caller got the answer it expects.
    std::function<bool()> answered;
};

void PrintTo(const Request& request, std::ostream* out) {
    *out << request.name;
}

const Request kRefusedOrFreed[] = {
    {"ABlockReallocatedToNothing",
     [] {
         void* block = std::malloc(64);
         // glibc frees the block and answers with a null.
         void* resized = std::realloc(block, nothing);
         std::free(resized);
         return true;
     }},
    {"CallocOfAnOverflowingSize",
     [] {
         errno = 0;
         void* block = std::calloc(huge, 4);
         return block == nullptr && errno == ENOMEM;
     }},
    {"ReallocarrayOfAnOverflowingSize",
     [] {
         void* block = std::malloc(16);
         errno = 0;
         void* moved = reallocarray(block, huge, 4);
         const bool refused = moved == nullptr && errno == ENOMEM;
         std::free(moved ? moved : block);
         return refused;
     }},
    {"PosixMemalignOfANonPowerOfTwo",
     [] {
         void* block = nullptr;
         return posix_memalign(&block, 24, 16) == EINVAL && block == nullptr;
     }},
    {"PosixMemalignOfLessThanAPointer",
     [] {
         void* block = nullptr;
         return posix_memalign(&block, sizeof(void*) / 2, 16) == EINVAL && block == nullptr;
     }},
    {"AlignedAllocOfANonPowerOfTwo",
     [] {
         // A null or a block: the C libraries answer either way. Not a constant, so that no
         // compiler refuses it before the allocator sees it.
         volatile std::size_t alignment = 48;
         std::free(aligned_alloc(alignment, 96));
         return true;
     }},
};

} // namespace

class RequestTheCallerHandles : public ::testing::TestWithParam<Request> {
protected:
    void SetUp() override {
        if (kUnderASanitizer)
            GTEST_SKIP() << "under a sanitizer its own allocator stands in for the program's";
    }
};

// In a process of its own: where the allocator took the answer for a want of memory, the
// process ended with status 1 before it could say that it goes on.
TEST_P(RequestTheCallerHandles, GetsItsAnswerAndTheProgramGoesOn) {
    const auto& answered = GetParam().answered;
    EXPECT_EXIT(_exit(answered() ? 0 : 2), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Requests, RequestTheCallerHandles, ::testing::ValuesIn(kRefusedOrFreed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AllocatorWithNothingToGive, EndsTheProgramWithItsLine) {
    if (kUnderASanitizer)
        GTEST_SKIP() << "under a sanitizer its own allocator stands in for the program's";
    EXPECT_EXIT(
        {
            void* block = std::malloc(huge);
            std::free(block);
            _exit(0);
        },
        ::testing::ExitedWithCode(1), "out of memory, so the program ends");
}
