// Timing fidelity, processor time, start-up and memory of the real program's windows: the real
// Qt platform, real sleeps and the real event loop, on a private Xvfb unless --offscreen.
#include "desktop/desktop.h"
#include "graphwindow_bench.h"
#include "heapgrowth_bench.h"
#include "help_bench.h"
#include "measuredplatform.h"
#include "report.h"
#include "sortwindow/frmzahlenreigen.h"
#include "sortwindow_bench.h"
#include "ui/qt/platform/qtplatform.h"
#include "ui/qt/qtlook.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

int main(int argc, char* argv[]) {
    bool offscreen = false, quick = false, heapGrowth = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--offscreen") {
            offscreen = true;
        } else if (std::string(argv[i]) == "--quick") {
            quick = true;
        } else if (std::string(argv[i]) == "--heap-growth") {
            heapGrowth = true; // the benchmark's own process for the heap, on its display
        } else {
            std::fprintf(stderr, "usage: %s [--offscreen] [--quick]\n", argv[0]);
            return 2;
        }
    }

    // The step counts of the motions assume 15 twips per pixel.
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("QT_FONT_DPI", "96", 1);
    desktop::Screen screen;
    if (offscreen) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!heapGrowth) {
        unsetenv("DISPLAY"); // a private server, where nothing else draws
        if (std::string why = screen.open(); !why.empty()) {
            std::fprintf(stderr, "bench: %s\n", why.c_str());
            return 1;
        }
        setenv("DISPLAY", screen.name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    // The program's main starts here: the display is there before it.
    const std::int64_t mainStarted = monotonicNanoseconds();
    ui::prepareTheDisplayConnection();
    QApplication app(argc, argv);
    ui::useTheProgramsLook();
    bench::MeasuredPlatform platform;
    if (platform.twipsPerPixelX() != 15 || platform.twipsPerPixelY() != 15) {
        std::fprintf(stderr, "bench: the screen is not at 96 dpi\n");
        return 1;
    }

    if (heapGrowth) {
        frmZahlenreigen form;
        return bench::growTheHeap(form);
    }

    bench::Report report;
    report.line(std::string("display: ") + (offscreen ? "offscreen" : "private Xvfb"));
    frmZahlenreigen form;
    bench::measureSortWindow(platform, form, report, mainStarted, quick);
    bench::measureHeapGrowth(report);
    bench::measureGraphWindow(platform, form, report, quick);
    // Last: its manual of 4 MB would weigh on the memory figures of the windows.
    bench::measureHelpViewer(report);
    report.print();
    return 0;
}
