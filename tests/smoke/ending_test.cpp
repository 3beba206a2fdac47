// Whatever ends the real program from outside (a signal, its window destroyed, the X server
// gone) ends it as "&Ende" does, with one line on stderr that says why; it never lives on
// without a window.
#include "desktop/desktop.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The program built beside the tests, or the one the environment names (an installed one).
std::string programUnderTest() {
    const char* named = std::getenv("ZR_PROGRAM_UNDER_TEST");
    return named && *named ? named : ZR_PROGRAM;
}

// A signal every half millisecond for a second, as a script that means it sends them; the
// end comes in the middle, and the rest arrive while the program ends and after.
void sendABurst(desktop::Process& program, std::initializer_list<int> numbers) {
    for (int i = 0; i < 2000; ++i) {
        program.signal(*(numbers.begin() + i % static_cast<int>(numbers.size())));
        std::this_thread::sleep_for(500us);
    }
}

void startASort(desktop::Screen& screen, unsigned long window) {
    screen.focus(window);
    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(500ms);
}

void pauseASort(desktop::Screen& screen, unsigned long window) {
    screen.focus(window);
    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(300ms);
    screen.press("w", true); // "&Warten"
    std::this_thread::sleep_for(300ms);
}

} // namespace

// The program on a private screen with its error output caught.
class ProgramEndedFromOutside : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    // Starts the program with these variables added to its environment; or another one that
    // shows a first window of its own.
    void start(const std::vector<std::string>& extra,
               const std::string& executable = programUnderTest(),
               const char* firstWindow = "Festlegung") {
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        int pipeEnds[2];
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        errors = pipeEnds[0];
        auto environment = desktop::environmentOn(screen);
        for (const std::string& variable : extra) {
            const std::string name = variable.substr(0, variable.find('=') + 1);
            std::erase_if(environment,
                          [&](const std::string& entry) { return entry.rfind(name, 0) == 0; });
            environment.push_back(variable);
        }
        std::vector<std::string> command = launcher;
        command.push_back(executable);
        ASSERT_TRUE(program.start(command, environment, pipeEnds[1]));
        close(pipeEnds[1]);
        prompt = screen.waitForWindow(firstWindow);
        ASSERT_NE(prompt, 0u) << "\"" << firstWindow << "\" did not come up";
    }

    void TearDown() override {
        if (errors >= 0)
            close(errors);
    }

    unsigned long answerWithTheDefault() {
        screen.focus(prompt);
        screen.press("Return");
        return screen.waitForWindow("Bubblesort (Demo)");
    }

    // The exit status, once the program has ended, and what it wrote to stderr.
    std::optional<int> waitForTheEnd() {
        const auto status = program.waitForExit(15s);
        if (status) {
            char buffer[512];
            for (ssize_t n; (n = read(errors, buffer, sizeof buffer)) > 0;)
                errorOutput.append(buffer, static_cast<std::size_t>(n));
        }
        return status;
    }

    // The program ends, with status 0 and one line of ours on stderr.
    void expectTheEndWithStatusZeroAndOneLine() {
        const auto status = waitForTheEnd();
        ASSERT_TRUE(status) << "the program lives on";
        EXPECT_EQ(*status, 0);
        EXPECT_EQ(desktop::ownLines(errorOutput).size(), 1u) << errorOutput;
    }

    // What the program is started through, if anything.
    std::vector<std::string> launcher;
    desktop::Screen screen;
    desktop::Process program;
    unsigned long prompt = 0;
    int errors = -1;
    std::string errorOutput;
};

struct OutsideCause {
    const char* name;
    std::function<void(desktop::Screen&, desktop::Process&, unsigned long window)> act;
    // What the line on stderr names; empty where the learner chose to end.
    const char* line;
};

void PrintTo(const OutsideCause& cause, std::ostream* out) {
    *out << cause.name;
}

class EndedInTheSortingWindow : public ProgramEndedFromOutside,
                                public ::testing::WithParamInterface<OutsideCause> {};

TEST_P(EndedInTheSortingWindow, EndsLikeEndeAndSaysWhyUnlessTheLearnerChose) {
    const auto window = answerWithTheDefault();
    ASSERT_NE(window, 0u) << "the sorting window did not show";

    GetParam().act(screen, program, window);

    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    EXPECT_EQ(*status, 0);
    const auto lines = desktop::ownLines(errorOutput);
    if (*GetParam().line == '\0') {
        EXPECT_TRUE(lines.empty()) << errorOutput;
    } else {
        ASSERT_EQ(lines.size(), 1u) << errorOutput;
        EXPECT_NE(lines[0].find(GetParam().line), std::string::npos) << lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EndedInTheSortingWindow,
    ::testing::Values(
        OutsideCause{"ClosedByItsCloseBox",
                     [](desktop::Screen& s, desktop::Process&, unsigned long w) { s.close(w); },
                     ""},
        OutsideCause{"DestroyedFromOutside",
                     [](desktop::Screen& s, desktop::Process&, unsigned long w) { s.destroy(w); },
                     "destroyed"},
        OutsideCause{
            "Sigterm",
            [](desktop::Screen&, desktop::Process& p, unsigned long) { p.signal(SIGTERM); },
            "SIGTERM"},
        OutsideCause{"Sigint",
                     [](desktop::Screen&, desktop::Process& p, unsigned long) { p.signal(SIGINT); },
                     "SIGINT"},
        OutsideCause{"SigintWhilePaused",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         s.focus(w);
                         s.press("s", true); // "&Sortieren"
                         std::this_thread::sleep_for(300ms);
                         s.press("w", true); // "&Warten"
                         std::this_thread::sleep_for(300ms);
                         p.signal(SIGINT);
                     },
                     "SIGINT"},
        OutsideCause{"SigtermInTheMiddleOfASort",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         s.focus(w);
                         s.press("s", true); // "&Sortieren"
                         std::this_thread::sleep_for(500ms);
                         p.signal(SIGTERM);
                     },
                     "SIGTERM"},
        // The terminal the program was started from has been closed.
        OutsideCause{"Sighup",
                     [](desktop::Screen&, desktop::Process& p, unsigned long) { p.signal(SIGHUP); },
                     "SIGHUP"},
        OutsideCause{"SighupWhilePaused",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         pauseASort(s, w);
                         p.signal(SIGHUP);
                     },
                     "SIGHUP"},
        OutsideCause{"SigtermBurstInTheMiddleOfASort",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         startASort(s, w);
                         sendABurst(p, {SIGTERM});
                     },
                     "SIGTERM"},
        OutsideCause{"SigintBurstWhilePaused",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         pauseASort(s, w);
                         sendABurst(p, {SIGINT});
                     },
                     "SIGINT"},
        // The line names the signal that began the end.
        OutsideCause{"MixedBurstInTheMiddleOfASort",
                     [](desktop::Screen& s, desktop::Process& p, unsigned long w) {
                         startASort(s, w);
                         sendABurst(p, {SIGHUP, SIGTERM, SIGINT});
                     },
                     "SIGHUP"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramEndedFromOutside, SigtermEndsItWhileTheCountPromptIsOpen) {
    program.signal(SIGTERM);
    expectTheEndWithStatusZeroAndOneLine();
}

class EndedWithTheCountPromptOpen : public ProgramEndedFromOutside,
                                    public ::testing::WithParamInterface<OutsideCause> {};

TEST_P(EndedWithTheCountPromptOpen, EndsOnceWithStatusZeroAndALine) {
    GetParam().act(screen, program, prompt);
    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    EXPECT_EQ(*status, 0);
    const auto lines = desktop::ownLines(errorOutput);
    ASSERT_EQ(lines.size(), 1u) << errorOutput;
    EXPECT_NE(lines[0].find(GetParam().line), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedWithTheCountPromptOpen,
                         ::testing::Values(OutsideCause{"Sighup",
                                                        [](desktop::Screen&, desktop::Process& p,
                                                           unsigned long) { p.signal(SIGHUP); },
                                                        "SIGHUP"},
                                           OutsideCause{
                                               "SigtermBurst",
                                               [](desktop::Screen&, desktop::Process& p,
                                                  unsigned long) { sendABurst(p, {SIGTERM}); },
                                               "SIGTERM"}),
                         [](const auto& info) { return std::string(info.param.name); });

// SIGALRM is the signal of the program's own deadlines; one sent from outside is none of them.
TEST_F(ProgramEndedFromOutside, AnAlarmFromOutsideAtTheCountPromptLeavesItOpen) {
    program.signal(SIGALRM);
    ASSERT_FALSE(program.waitForExit(1s)) << "an alarm from outside ended the program";
    EXPECT_TRUE(screen.isShowing("Festlegung"));

    program.signal(SIGTERM);
    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(errorOutput, "zahlenreigen: SIGTERM received, so the program ends.\n");
}

TEST_F(ProgramEndedFromOutside, ACountPromptDestroyedFromOutsideEndsIt) {
    screen.destroy(prompt);
    expectTheEndWithStatusZeroAndOneLine();
}

// Started so that closing its terminal leaves it alone, as nohup does.
class ProgramStartedUnderNohup : public ProgramEndedFromOutside {
protected:
    void SetUp() override {
        if (!desktop::onPath("nohup"))
            GTEST_SKIP() << "nohup is not installed";
        launcher = {"nohup"};
        start({});
    }
};

TEST_F(ProgramStartedUnderNohup, OutlivesSighupAndEndsOnSigterm) {
    program.signal(SIGHUP);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(screen.isShowing("Festlegung")) << "SIGHUP ended a program started under nohup";
    program.signal(SIGTERM);
    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    EXPECT_EQ(*status, 0);
    const auto lines = desktop::ownLines(errorOutput);
    ASSERT_EQ(lines.size(), 1u) << errorOutput;
    EXPECT_NE(lines[0].find("SIGTERM"), std::string::npos) << lines[0];
}

class ProgramLosingItsXServer : public ProgramEndedFromOutside {
protected:
    // Qt ends the program with exit() deep inside its event loop, where nothing is freed by
    // design: a leak check there would only report the libraries' caches.
    void SetUp() override { start({withoutALeakCheck()}); }

    static std::string withoutALeakCheck() {
        const char* options = std::getenv("ASAN_OPTIONS");
        return "ASAN_OPTIONS=" + std::string(options ? options : "") + ":detect_leaks=0";
    }
};

TEST_F(ProgramLosingItsXServer, EndsAtOnceWithALine) {
    ASSERT_NE(answerWithTheDefault(), 0u);
    if (!screen.shutDown())
        GTEST_SKIP() << "the display is not a private one that the test may end";
    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    // Qt ends the program with exit(1) when its connection breaks: a failure, not a choice.
    EXPECT_EQ(*status, 1);
    const auto lines = desktop::ownLines(errorOutput);
    ASSERT_EQ(lines.size(), 1u) << errorOutput;
    EXPECT_NE(lines[0].find("display is lost"), std::string::npos) << lines[0];
}

// Where a library of Qt's calls Xlib before Qt's event loop looks at the connection (libXcursor
// as the sorting window opens and takes its cursor, the server gone a few milliseconds after
// the count was answered), Xlib finds it broken first: Qt says so and Xlib's own handler adds
// its lines ("XIO: fatal IO error ...") and ends the process. A program of the test's own, with
// the real one's handling of Qt's messages, meets that moment every time; the real one meets it
// only by chance.
class ProgramWhoseXlibFindsTheXServerGone : public ProgramLosingItsXServer {
protected:
    void SetUp() override { start({withoutALeakCheck()}, ZR_XLIB_CHILD, "Xlib child"); }
};

TEST_F(ProgramWhoseXlibFindsTheXServerGone, EndsWithTheProgramsLineAlone) {
    if (!screen.shutDown())
        GTEST_SKIP() << "the display is not a private one that the test may end";
    program.signal(SIGUSR1); // now Xlib
    const auto status = waitForTheEnd();
    ASSERT_TRUE(status) << "the program lives on";
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(errorOutput,
              "zahlenreigen: the connection to the display is lost, so the program ends.\n");
}
