// Measures how soon the program is gone when the learner ends it in the middle of a sort,
// with the manual open: from the key press of "&Ende" or Programm > "&Beenden" to the exit,
// and the exit status; and with text on the clipboard beside a clipboard manager that answers
// and one that never does.
#include "desktop/clipboardmanager.h"
#include "desktop/desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 5;

struct Ending {
    const char* name;
    bool fromTheMenu;
    // With the count copied to the clipboard and a manager of this kind on the display.
    bool withAManager;
    desktop::ClipboardManager::Kind manager;
};

// One run; the milliseconds from the press to the exit, or a negative number on failure.
double endMidSort(desktop::Screen& screen, const std::string& programPath, const Ending& ending,
                  int& status) {
    desktop::ClipboardManager manager;
    if (ending.withAManager && !manager.take(screen.name(), ending.manager).empty())
        return -1;
    desktop::Process program;
    if (!program.start({programPath}, desktop::environmentOn(screen)))
        return -1;
    const auto prompt = screen.waitForWindow("Festlegung");
    if (!prompt)
        return -1;
    screen.focus(prompt);
    if (ending.withAManager) {
        screen.pressWithControl("a");
        screen.pressWithControl("c");
    }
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
    if (ending.fromTheMenu) {
        screen.press("p", true); // "&Programm"
        screen.press("b");       // "&Beenden"
    } else {
        screen.press("e", true); // "&Ende"
    }
    std::optional<int> exit;
    while (!exit && Clock::now() < pressed + 10s) {
        manager.serve(5ms);
        exit = program.waitForExit(5ms);
    }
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
    using Kind = desktop::ClipboardManager::Kind;
    for (const Ending& ending : {Ending{"Ende", false, false, Kind::silent},
                                 Ending{"Programm > Beenden", true, false, Kind::silent},
                                 Ending{"Ende, text on the clipboard, a manager that answers",
                                        false, true, Kind::answering},
                                 Ending{"Ende, text on the clipboard, a manager that never answers",
                                        false, true, Kind::silent}}) {
        std::vector<double> times;
        int failures = 0;
        for (int round = 0; round < kRounds; ++round) {
            int status = -1;
            const double ms = endMidSort(screen, programPath, ending, status);
            if (ms < 0 || status != 0)
                ++failures;
            else
                times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("%s (mid-sort, manual open): %zu of %d runs exited with status 0", ending.name,
                    times.size(), kRounds);
        if (!times.empty())
            std::printf("; press to exit %.0f / %.0f / %.0f ms (min / median / max)", times.front(),
                        times[times.size() / 2], times.back());
        std::printf("\n");
        if (failures)
            return 1;
    }
    return 0;
}
