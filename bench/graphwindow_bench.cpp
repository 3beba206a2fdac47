#include "graphwindow_bench.h"

#include "graphwindow/frmgrafisch.h"
#include "measuredplatform.h"
#include "report.h"
#include "sorttiming.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// 100 distinct values from 500 up in steps of 55: every pair out of order is one exchange.
frmGrafisch::Werte descendingSet() {
    frmGrafisch::Werte set{};
    for (int i = 1; i <= frmGrafisch::kBalken; ++i)
        set[i] = 500 + 55 * (frmGrafisch::kBalken - i);
    return set;
}

// Ascending, but for the smallest value at the end: it alone goes all the way down.
frmGrafisch::Werte smallestLastSet() {
    frmGrafisch::Werte set{};
    for (int i = 1; i < frmGrafisch::kBalken; ++i)
        set[i] = 555 + 55 * (i - 1);
    set[frmGrafisch::kBalken] = 500;
    return set;
}

} // namespace

void measureGraphWindow(MeasuredPlatform& platform, frmZahlenreigen& form, Report& report,
                        bool quick) {
    std::fprintf(stderr, "bench: sorting the graph window's bars\n");
    ui::deliverLearnerEvent([&] { form.cmdGrafisch.setValue(true); });
    if (!form.Grafikfenster) {
        std::fprintf(stderr, "bench: the graph window did not open\n");
        std::exit(1);
    }
    frmGrafisch& graph = *form.Grafikfenster;
    // Through the window's own "&Alte Werte", as a learner brings a saved set back.
    graph.AltWert = quick ? smallestLastSet() : descendingSet();
    ui::deliverLearnerEvent([&] { graph.cmdAlteWerte.setValue(true); });
    waitUntilShown(graph);

    const SortTiming timing = timedSort(platform, [&] { graph.cmdSort.setValue(true); });
    const int exchanges = quick ? 99 : 4950;
    // Every exchange sleeps once, and nothing else does.
    if (platform.sleeps.size() != static_cast<std::size_t>(exchanges)) {
        std::fprintf(stderr, "bench: the bars were exchanged %zu times, not %d\n",
                     platform.sleeps.size(), exchanges);
        std::exit(1);
    }

    report.line("");
    report.line("Graph window, 100 bars sorted by \"Original &Bubblesort\", one tick an exchange");
    report.line(timingHeader("bars"));
    report.line(
        timingRow(quick ? "smallest last" : "descending", frmGrafisch::kBalken, exchanges, timing));
    report.figure("ratio_graph", timing.ratio(), 4);
}

} // namespace bench
