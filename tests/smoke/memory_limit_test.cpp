// A program that runs out of memory at its start (an address-space limit, as `ulimit -v` sets
// one) says so in its one line and ends with status 1: never an abort with a core, never a
// wait for good on a thread that could not start, never Qt's lines beside its own.
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct MemoryLimit {
    const char* name;
    rlim_t kibibytes;
};

void PrintTo(const MemoryLimit& limit, std::ostream* out) {
    *out << limit.name;
}

// gcc says so with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

} // namespace

class ProgramStartedUnderAMemoryLimit : public ::testing::TestWithParam<MemoryLimit> {
protected:
    void SetUp() override {
        if (kUnderAddressSanitizer)
            GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
    }

    desktop::Screen screen;
    observed::Program program;
};

TEST_P(ProgramStartedUnderAMemoryLimit, SaysSoInItsLineAndEndsWithStatusOne) {
    ASSERT_TRUE(program.start(desktop::environmentOn(screen), GetParam().kibibytes * 1024));

    std::optional<int> status;
    for (auto end = std::chrono::steady_clock::now() + 10s;
         !status && std::chrono::steady_clock::now() < end;) {
        status = program.waitForTheEnd(200ms);
        if (!status && screen.isShowing("Festlegung")) {
            program.signal(SIGTERM);
            program.waitForTheEnd(10s);
            GTEST_SKIP() << "the limit leaves the program enough to start on this machine";
        }
    }
    ASSERT_TRUE(status) << "the program hangs; it wrote: " << program.errors();
    // Where the libraries themselves cannot be mapped, the program never began.
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 127 &&
        program.errors().find("error while loading shared libraries") != std::string::npos)
        GTEST_SKIP() << "the limit is below what the dynamic loader needs on this machine";
    ASSERT_FALSE(WIFSIGNALED(*status))
        << "killed by signal " << WTERMSIG(*status) << "; it wrote: " << program.errors();
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const auto lines = desktop::ownLines(program.errors());
    ASSERT_EQ(lines.size(), 1u) << program.errors();
    EXPECT_EQ(program.errors(), lines[0] + "\n") << "more than the program's line";
}

// Limits at which the program runs out in different places of its start on Debian 12: Qt's
// platform plugin cannot be loaded, a thread of Qt's cannot start, an allocation fails.
INSTANTIATE_TEST_SUITE_P(Limits, ProgramStartedUnderAMemoryLimit,
                         ::testing::Values(MemoryLimit{"Of84MiB", 84 * 1024},
                                           MemoryLimit{"Of90MiB", 90 * 1024},
                                           MemoryLimit{"Of96MiB", 96 * 1024},
                                           MemoryLimit{"Of100MiB", 100 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });
