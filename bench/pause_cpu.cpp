// Measures what a paused sort costs: the real program sorts on an X display, is paused with
// "&Warten", and its processor time is read over a few seconds of pause, then of animation.
#include "desktop/desktop.h"

#include <cstdio>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

double shareOfOneCore(const desktop::Process& program, std::chrono::seconds span) {
    const double before = program.cpuSeconds();
    std::this_thread::sleep_for(span);
    return (program.cpuSeconds() - before) / static_cast<double>(span.count()) * 100.0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string programPath = argc > 1 ? argv[1] : ZR_PROGRAM;
    desktop::Screen screen;
    if (std::string why = screen.open(); !why.empty()) {
        std::fprintf(stderr, "pause_cpu: %s\n", why.c_str());
        return 1;
    }
    auto environment =
        desktop::environmentWithout({"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
    environment.push_back("DISPLAY=" + screen.name());
    desktop::Process program;
    if (!program.start({programPath}, environment))
        return 1;
    const auto prompt = screen.waitForWindow("Festlegung");
    if (!prompt)
        return 1;
    screen.focus(prompt);
    screen.press("Return");
    const auto window = screen.waitForWindow("Bubblesort (Demo)");
    if (!window)
        return 1;
    screen.focus(window);

    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(1s);
    const double running = shareOfOneCore(program, 5s);
    screen.press("w", true); // "&Warten"
    std::this_thread::sleep_for(500ms);
    const double paused = shareOfOneCore(program, 5s);

    std::printf("animation running: %.1f %% of one core over 5 s\n", running);
    std::printf("animation paused:  %.1f %% of one core over 5 s\n", paused);
    screen.close(window);
    return program.waitForExit(10s) ? 0 : 1;
}
