// A program that runs out of memory (an address-space limit, as `ulimit -v` sets one), at its
// start or when it opens the largest manual it accepts, says so in its one line and ends with
// status 1: never an abort with a core, never a wait for good on a thread that could not
// start, never Qt's lines beside its own.
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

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

// Opens the display the program is started on, or skips where no limit can be tried.
void openTheScreenForALimit(desktop::Screen& screen) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs far more address space than any limit here";
    if (std::string why = screen.open(); !why.empty()) {
        if (why.find("not installed") != std::string::npos)
            GTEST_SKIP() << why;
        FAIL() << why;
    }
}

} // namespace

class ProgramStartedUnderAMemoryLimit : public ::testing::TestWithParam<MemoryLimit> {
protected:
    void SetUp() override { openTheScreenForALimit(screen); }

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
                         ::testing::Values(MemoryLimit{"Of80MiB", 80 * 1024},
                                           MemoryLimit{"Of84MiB", 84 * 1024},
                                           MemoryLimit{"Of86MiB", 86 * 1024},
                                           MemoryLimit{"Of87MiB", 87 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// How the program's start went under one limit.
struct StartUnderALimit {
    // The dynamic loader could not map the libraries: the program never began.
    bool belowTheLoader = false;
    // It came as far as the count prompt.
    bool started = false;
    // Empty when the end kept the promise, else what went wrong.
    std::string fault;
};

bool isTheLoadersOwnEnd(int status, const std::string& errors) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 127 &&
           (errors.find("error while loading shared libraries") != std::string::npos ||
            errors.find("Fatal glibc error") != std::string::npos);
}

// Starts the program under the limit; once its count prompt shows, SIGTERM ends it.
StartUnderALimit startUnder(desktop::Screen& screen, rlim_t kibibytes) {
    StartUnderALimit start;
    observed::Program program;
    if (!program.start(desktop::environmentOn(screen), kibibytes * 1024)) {
        start.fault = "could not be started";
        return start;
    }
    std::optional<int> status;
    for (auto end = std::chrono::steady_clock::now() + 10s;
         !status && std::chrono::steady_clock::now() < end;) {
        status = program.waitForTheEnd(100ms);
        if (!status && screen.isShowing("Festlegung")) {
            start.started = true;
            program.signal(SIGTERM);
            status = program.waitForTheEnd(10s);
        }
    }
    const std::string errors = program.errors();
    if (!status) {
        start.fault = "hangs";
    } else if (WIFSIGNALED(*status)) {
        start.fault = "killed by signal " + std::to_string(WTERMSIG(*status));
    } else if (!start.started && isTheLoadersOwnEnd(*status, errors)) {
        start.belowTheLoader = true;
    } else {
        const auto lines = desktop::ownLines(errors);
        const int code = WEXITSTATUS(*status);
        // Ended by SIGTERM as it stood, or out of memory on the way there or out.
        const bool soundLine =
            lines.size() == 1 && errors == lines[0] + "\n" &&
            ((code == 1 && lines[0].find("out of memory") != std::string::npos) ||
             (code == 1 && !start.started) ||
             (code == 0 && start.started && lines[0].find("SIGTERM") != std::string::npos));
        if (!soundLine)
            start.fault = "status " + std::to_string(code);
    }
    if (!start.fault.empty())
        start.fault += "; it wrote: " + errors;
    return start;
}

} // namespace

// Every limit from the least the dynamic loader needs up to forty mebibytes past the first
// that lets the program start, wherever that band lies on this machine: the program starts,
// or it ends with its one line and status 1. The band where its start runs out of memory is
// narrow and moves with the libraries and the environment, so the sweep finds it first.
TEST(ProgramStartedUnderEveryLimit, StartsOrSaysWhyInItsLineFromTheLoaderToPastTheFirstStart) {
    desktop::Screen screen;
    openTheScreenForALimit(screen);
    if (IsSkipped() || HasFatalFailure())
        return;
    constexpr rlim_t kFirstLimit = 40 * 1024, kLastLimit = 400 * 1024;
    constexpr rlim_t kPastTheFirstStart = 40 * 1024;
    std::string faults;
    int ended = 0, started = 0;
    rlim_t firstStart = 0, lastBelowTheLoader = 0;
    rlim_t limit = kFirstLimit;
    // Below the loader's need in mebibytes, through the band in quarters, then in halves.
    bool belowTheLoader = true;
    while (limit <= kLastLimit && (!firstStart || limit <= firstStart + kPastTheFirstStart)) {
        const StartUnderALimit start = startUnder(screen, limit);
        if (!start.fault.empty())
            faults += "\n  " + std::to_string(limit) + " KiB: " + start.fault;
        if (start.belowTheLoader) {
            lastBelowTheLoader = std::max(lastBelowTheLoader, limit);
            limit += 1024;
            continue;
        }
        if (belowTheLoader) {
            // Back to the mebibyte the loader last failed at, to miss none of the band.
            belowTheLoader = false;
            if (limit > kFirstLimit) {
                limit -= 1024 - 256;
                continue;
            }
        }
        (start.started ? started : ended) += 1;
        if (start.started && !firstStart)
            firstStart = limit;
        limit += firstStart ? 512 : 256;
    }
    ASSERT_NE(firstStart, 0u) << "the program started under no limit up to " << kLastLimit << " KiB"
                              << faults;
    EXPECT_GT(ended, 0) << "no limit made the start run out of memory";
    EXPECT_TRUE(faults.empty()) << faults;
    // Qt's threads on small stacks and one arena: the start needs little past what the
    // libraries take, about 11 MiB on Debian 12; on the C library's stacks of 8 MiB, 24.
    constexpr rlim_t kStartPastTheLoader = 18 * 1024;
    if (lastBelowTheLoader > 0) {
        EXPECT_LE(firstStart - lastBelowTheLoader, kStartPastTheLoader)
            << "the first start at " << firstStart << " KiB, the loader's last failure at "
            << lastBelowTheLoader << " KiB";
    }
    std::cout << "first start at " << firstStart << " KiB, the loader's last failure at "
              << lastBelowTheLoader << " KiB; " << ended << " limits ended with the line, "
              << started << " started\n";
}

namespace {

// As large as the viewer takes a help file: 4 MiB.
constexpr std::size_t kLargestHelpFile = 4 * 1024 * 1024;

// Topics of a line each, about 220,000 of them.
std::string manualOfTheMostTopics() {
    std::string text = "# Was ist Bubblesort? {#100}\nWort\n";
    for (int topic = 1; text.size() + 40 < kLargestHelpFile; ++topic)
        text += "# T" + std::to_string(topic) + "\nWort Wort\n";
    return text;
}

// One topic of a mebibyte, in paragraphs, among the rest of the file.
std::string manualWithATopicOfAMebibyte() {
    std::string text = "# Was ist Bubblesort? {#100}\n";
    while (text.size() < 1024 * 1024)
        text += "Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort Wort\n\n";
    text += "# Ende\nWort\n";
    return text;
}

struct HelpUnderALimit {
    const char* name;
    std::string (*manual)();
    std::vector<std::string> entry; // the letters of its entry in "&Hilfe"
    const char* title;              // the viewer's title once it shows the entry
};

void PrintTo(const HelpUnderALimit& help, std::ostream* out) {
    *out << help.name;
}

} // namespace

// The program copied beside a manual of the test's own, since it reads the one beside it.
class HelpOpenedUnderAMemoryLimit : public ::testing::TestWithParam<HelpUnderALimit> {
protected:
    void SetUp() override {
        openTheScreenForALimit(screen);
        if (IsSkipped() || HasFatalFailure())
            return;
        char pattern[] = "/tmp/zr_help_limit.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::copy_file(observed::programUnderTest(), folder / "zahlenreigen");
        std::ofstream(folder / "Zahlenreigen.hlp", std::ios::binary) << GetParam().manual();
    }
    void TearDown() override {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    desktop::Screen screen;
    observed::Program program;
};

TEST_P(HelpOpenedUnderAMemoryLimit, ShowsItOrSaysSoInItsLineAndEndsWithStatusOne) {
    constexpr rlim_t kLimit = 300 * 1024 * 1024;
    ASSERT_TRUE(program.start(desktop::environmentOn(screen), kLimit, folder / "zahlenreigen"));
    const unsigned long prompt = screen.waitForWindow("Festlegung");
    ASSERT_NE(prompt, 0u) << "the program did not start under the limit: " << program.errors();
    screen.focus(prompt);
    screen.press("Return");
    const unsigned long window = screen.waitForWindow("Bubblesort (Demo)");
    ASSERT_NE(window, 0u);
    screen.focus(window);
    screen.press("h", true); // "&Hilfe"
    for (const std::string& letter : GetParam().entry)
        screen.press(letter);

    std::optional<int> status;
    for (auto end = std::chrono::steady_clock::now() + 20s;
         !status && std::chrono::steady_clock::now() < end;) {
        status = program.waitForTheEnd(200ms);
        if (!status && screen.isShowing(GetParam().title)) {
            program.signal(SIGTERM);
            status = program.waitForTheEnd(10s);
            ASSERT_TRUE(status) << "the program does not end on SIGTERM";
            ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
            EXPECT_EQ(WEXITSTATUS(*status), 0) << program.errors();
            return;
        }
    }
    ASSERT_TRUE(status) << "the program hangs; it wrote: " << program.errors();
    ASSERT_FALSE(WIFSIGNALED(*status))
        << "killed by signal " << WTERMSIG(*status) << "; it wrote: " << program.errors();
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const auto lines = desktop::ownLines(program.errors());
    ASSERT_EQ(lines.size(), 1u) << program.errors();
    EXPECT_NE(lines[0].find("out of memory"), std::string::npos) << lines[0];
    EXPECT_EQ(program.errors(), lines[0] + "\n") << "more than the program's line";
}

INSTANTIATE_TEST_SUITE_P(
    Manuals, HelpOpenedUnderAMemoryLimit,
    ::testing::Values(HelpUnderALimit{"TheMostTopics",
                                      manualOfTheMostTopics,
                                      {"i"},
                                      "Zahlenreigen \u2013 Hilfe: Inhaltsverzeichnis"},
                      HelpUnderALimit{"ATopicOfAMebibyte",
                                      manualWithATopicOfAMebibyte,
                                      {"t", "b"},
                                      "Zahlenreigen \u2013 Hilfe: Was ist Bubblesort?"}),
    [](const auto& info) { return std::string(info.param.name); });
