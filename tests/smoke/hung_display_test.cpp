// An X server that stops answering (stopped, hung) holds the program in a wait that no event
// ends; still a signal ends it, in whatever state it is, with its one line and status 0, and a
// server that does not answer at the start gets the program's line and status 1. The private
// Xvfb is stopped with SIGSTOP, so that it keeps the connection and answers nothing.
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// As long as any test waits for the end: far beyond the program's own bounds of a few
// seconds, so that only a program that never ends fails.
constexpr auto kEndBound = 10s;

std::string nameOf(int number) {
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

} // namespace

// The program on a private Xvfb that the test may stop.
class ProgramOnAServerThatStops : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        // Only a server of the test's own may be stopped; asked before anything is pressed.
        if (!screen.freeze())
            GTEST_SKIP() << "the display is not a private one that the test may stop";
        screen.thaw();
    }
    // Whatever the test did to the server, it goes on so that it can be ended.
    void TearDown() override { screen.thaw(); }

    void start() { ASSERT_TRUE(program.start(desktop::environmentOn(screen))); }

    void freeze() {
        if (!screen.freeze())
            GTEST_SKIP() << "the display is not a private one that the test may stop";
    }

    // The end as the test sees it: an exit, not a kill, with this status and this one line.
    void expectTheEnd(int status, const std::string& lineNames) {
        const auto waitStatus = program.waitForTheEnd(kEndBound);
        ASSERT_TRUE(waitStatus) << "the program lives on; it wrote: " << program.errors();
        ASSERT_TRUE(WIFEXITED(*waitStatus)) << "killed by signal " << WTERMSIG(*waitStatus);
        EXPECT_EQ(WEXITSTATUS(*waitStatus), status) << program.errors();
        const auto lines = desktop::ownLines(program.errors());
        ASSERT_EQ(lines.size(), 1u) << program.errors();
        EXPECT_NE(lines[0].find(lineNames), std::string::npos) << lines[0];
        EXPECT_EQ(program.errors(), lines[0] + "\n") << "more than the program's line";
    }

    desktop::Screen screen;
    observed::Program program;
};

struct HungState {
    const char* name;
    // Brings the program, its count prompt open, into the state.
    std::function<void(desktop::Screen&, unsigned long prompt)> reach;
    int signal;
};

void PrintTo(const HungState& state, std::ostream* out) {
    *out << state.name;
}

class SignalWithTheServerStopped : public ProgramOnAServerThatStops,
                                   public ::testing::WithParamInterface<HungState> {};

TEST_P(SignalWithTheServerStopped, EndsTheProgramWithItsLineAndStatusZero) {
    start();
    const auto prompt = screen.waitForWindow("Festlegung");
    ASSERT_NE(prompt, 0u) << "the count prompt did not come up";
    GetParam().reach(screen, prompt);
    freeze();

    program.signal(GetParam().signal);

    expectTheEnd(0, nameOf(GetParam().signal) + " received");
}

namespace {

// The count prompt answered with its 12; the sorting window, with the keyboard.
unsigned long sortingWindow(desktop::Screen& screen, unsigned long prompt) {
    screen.focus(prompt);
    screen.press("Return");
    const unsigned long window = screen.waitForWindow("Bubblesort (Demo)");
    if (window)
        screen.focus(window);
    return window;
}

void sorting(desktop::Screen& screen, unsigned long prompt) {
    ASSERT_NE(sortingWindow(screen, prompt), 0u);
    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(500ms);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    States, SignalWithTheServerStopped,
    ::testing::Values(
        HungState{"CountPromptOpen", [](desktop::Screen&, unsigned long) {}, SIGHUP},
        HungState{"Idle",
                  [](desktop::Screen& s, unsigned long p) { ASSERT_NE(sortingWindow(s, p), 0u); },
                  SIGTERM},
        HungState{"Sorting", sorting, SIGINT}, HungState{"SortingSigterm", sorting, SIGTERM},
        HungState{"GraphWindowSorting",
                  [](desktop::Screen& s, unsigned long p) {
                      ASSERT_NE(sortingWindow(s, p), 0u);
                      s.press("g", true); // "&Grafische Demo"
                      const unsigned long grafik = s.waitForWindow("Bubblesort grafisch");
                      ASSERT_NE(grafik, 0u);
                      s.focus(grafik);
                      s.press("b", true); // "Original &Bubblesort"
                      std::this_thread::sleep_for(500ms);
                  },
                  SIGHUP},
        HungState{"HelpViewerOpen",
                  [](desktop::Screen& s, unsigned long p) {
                      ASSERT_NE(sortingWindow(s, p), 0u);
                      s.press("h", true); // "&Hilfe"
                      s.press("i");       // "&Inhaltsverzeichnis"
                      ASSERT_NE(s.waitForWindow("Zahlenreigen \u2013 Hilfe: Inhaltsverzeichnis"),
                                0u);
                  },
                  SIGTERM}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramOnAServerThatStops, StoppedBeforeTheStartTheCheckSaysItDoesNotAnswer) {
    freeze();
    start();
    expectTheEnd(1, "the X display \"" + screen.name() + "\" (its server does not answer);");
}

TEST_F(ProgramOnAServerThatStops, StoppedBeforeTheStartASignalStillEndsIt) {
    freeze();
    start();
    // The check waits on the server for seconds; the signal comes in the middle of it.
    std::this_thread::sleep_for(500ms);
    program.signal(SIGTERM);
    expectTheEnd(0, "SIGTERM received");
}
