// Measures how soon the program is gone when the learner ends it in the middle of a sort,
// with the manual open: from the key press of "&Ende" or Programm > "&Beenden" to the exit,
// and the exit status.
#include "desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 5;

// One run; the milliseconds from the press to the exit, or a negative number on failure.
double endMidSort(desktop::Screen& screen, const std::string& programPath, bool fromTheMenu,
                  int& status) {
    desktop::Process program;
    if (!program.start({programPath}, desktop::environmentOn(screen)))
        return -1;
    const auto prompt = screen.waitForWindow("Festlegung");
    if (!prompt)
        return -1;
    screen.focus(prompt);
    screen.press("Return");
    const auto window = screen.waitForWindow("Bubblesort (Demo)");
    if (!window)
        return -1;
    screen.focus(window);
    screen.press("h", true); // "&Hilfe"
    screen.press("i");       // "&Inhaltsverzeichnis"
    std::this_thread::sleep_for(500ms);
    screen.focus(window);
    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(1500ms);

    const auto pressed = Clock::now();
    if (fromTheMenu) {
        screen.press("p", true); // "&Programm"
        screen.press("b");       // "&Beenden"
    } else {
        screen.press("e", true); // "&Ende"
    }
    const auto exit = program.waitForExit(10s);
    if (!exit)
        return -1;
    status = *exit;
    return std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
}

} // namespace

int main(int argc, char** argv) {
    const std::string programPath = argc > 1 ? argv[1] : ZR_PROGRAM;
    desktop::Screen screen;
    if (std::string why = screen.open(); !why.empty()) {
        std::fprintf(stderr, "end_latency: %s\n", why.c_str());
        return 1;
    }
    for (bool fromTheMenu : {false, true}) {
        std::vector<double> times;
        int failures = 0;
        for (int round = 0; round < kRounds; ++round) {
            int status = -1;
            const double ms = endMidSort(screen, programPath, fromTheMenu, status);
            if (ms < 0 || status != 0)
                ++failures;
            else
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("%s mid-sort, manual open: %zu of %d runs exited with status 0",
                    fromTheMenu ? "Programm > Beenden" : "Ende", times.size(), kRounds);
        if (!times.empty())
            std::printf("; press to exit %.0f / %.0f / %.0f ms (min / median / max)", times.front(),
                        times[times.size() / 2], times.back());
        std::printf("\n");
        if (failures)
            return 1;
    }
    return 0;
}
