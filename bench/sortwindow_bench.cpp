/*
 * Measures the sorting window from its first showing to the memory it has taken, and writes tables
 * and figures into the report. measureSortWindow works on one form in a fixed order: start-up, the
 * sorts at normal size, the step back, the sorts at 200 %, a paused sort, then the idle event
 * loop. Each new sort goes through newRow, which sets up a row and waits until it is shown, and
 * sortTheRow, which returns once the sort is over. What has to happen during a prompt or a running
 * sort is posted beforehand as a timer.
 */
#include "sortwindow_bench.h"

#include "measuredplatform.h"
#include "process.h"
#include "report.h"
#include "screenreader_bench.h"
#include "sorttiming.h"
#include "sortwindow/frmzahlenreigen.h"
#include "stepback_bench.h"
#include "ui/events.h"
#include "ui/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

namespace {

enum class Mode { Normal, Recursive, Optimised };

// The largest size of "&Ansicht" whose windows fit a screen of 1920 x 1080.
constexpr int kLargePercent = 200;

// The names fill the first column of the table, which is 18 characters wide; the longest takes 16.
const char* nameOf(Mode mode) {
    switch (mode) {
    case Mode::Normal:
        return "normal";
    case Mode::Recursive:
        return "normal, rekursiv";
    case Mode::Optimised:
        return "optimiert";
    }
    return "";
}

// Answers the count prompt as soon as it is open.
void answerTheCountPrompt(int cells) {
    // Has to be posted before the call that opens the prompt, since that call waits until the
    // prompt is closed; the timer then fires in the prompt's own event loop. If no input dialog is
    // the active modal widget yet, it posts itself again.
    QTimer::singleShot(0, [cells] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt) {
            answerTheCountPrompt(cells);
            return;
        }
        prompt->setTextValue(QString::number(cells));
        prompt->accept();
    });
}

// A row of numbers of five digits each, from the largest down: every pair is exchanged, and
// texts and keys compare alike, so no slide back is added.
std::vector<std::string> descendingRow(int cells) {
    // Six cells give 46000, 39000, 32000, 25000, 18000, 11000. Up to 13 cells the largest number
    // keeps five digits (95000); with 14 the row would start at 102000, and texts of unequal
    // length no longer compare like their numbers.
    std::vector<std::string> row;
    for (int i = 1; i <= cells; ++i)
        row.push_back(std::to_string(11000 + 7000 * (cells - i)));
    return row;
}

// Makes the row by the program's own buttons, then overwrites its captions, so the numbers the
// program chose do not matter. In normal mode the recursion box is set either way, as it would
// otherwise keep its state from the run before.
void newRow(frmZahlenreigen& form, int cells, Mode mode) {
    answerTheCountPrompt(cells);
    ui::deliverLearnerEvent([&] {
        form.cmdNeu.learnerClick();
        form.cmdOk.learnerClick();
        const auto row = descendingRow(cells);
        // The cells count from 1, the vector from 0.
        for (int i = 1; i <= cells; ++i)
            form.lblEl(i).setCaption(row[static_cast<std::size_t>(i - 1)]);
        if (mode == Mode::Optimised) {
            form.optOptimiert.setValue(true);
        } else {
            form.optNormal.setValue(true);
            form.chkRekursiv.setValue(mode == Mode::Recursive ? ui::CheckBox::Checked
                                                              : ui::CheckBox::Unchecked);
        }
    });
    // Waiting here keeps the first showing of the new row out of the sort's time.
    waitUntilShown(form);
}

SortTiming sortTheRow(MeasuredPlatform& platform, frmZahlenreigen& form) {
    return timedSort(platform, [&] { form.cmdSort.learnerClick(); });
}

// The processor's share over three seconds of a sort halted with "&Warten".
double pausedShare(MeasuredPlatform& platform, frmZahlenreigen& form) {
    newRow(form, 6, Mode::Normal);
    double share = 0;
    std::int64_t cpuHalted = 0, halted = 0;
    // These timers fire while sortTheRow below is still running, so the locals they refer to are
    // alive. The row has to sort for more than a second, or the press would not find it running.
    QTimer::singleShot(1000, [&] {
        ui::deliverLearnerEvent([&] { form.cmdPause.learnerClick(); });
        // The measuring starts at the halt and not at the press, so what the sort still does on
        // its way to the halt is not counted.
        platform.onceHalted = [&] {
            cpuHalted = processorNanoseconds();
            halted = platform.now();
            QTimer::singleShot(3000, [&] {
                share = static_cast<double>(processorNanoseconds() - cpuHalted) /
                        static_cast<double>(platform.now() - halted) * 100;
                // The second press lets the halted sort go on; without it sortTheRow would not
                // return.
                ui::deliverLearnerEvent([&] { form.cmdPause.learnerClick(); });
            });
        };
    });
    sortTheRow(platform, form);
    return share;
}

// The processor's share over three seconds of the event loop with nothing to do.
double idleShare() {
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const std::int64_t cpuBefore = processorNanoseconds();
    wall.start();
    loop.exec();
    // Divided by the time measured, not by a fixed 3 s, as the timer may fire late.
    return static_cast<double>(processorNanoseconds() - cpuBefore) /
           static_cast<double>(wall.nsecsElapsed()) * 100;
}

} // namespace

void measureSortWindow(MeasuredPlatform& platform, frmZahlenreigen& form, Report& report,
                       std::int64_t mainStarted, bool quick) {
    // Showing the form asks for the number of cells, so the answer is posted first; otherwise
    // show() would wait in the prompt.
    answerTheCountPrompt(6);
    ui::deliverLearnerEvent([&] { form.show(); });
    waitUntilShown(form);
    // `mainStarted` has to come from the same clock as platform.now().
    const double startupMs = static_cast<double>(platform.now() - mainStarted) / 1e6;
    const double startupMb = peakResidentMegabytes();

    report.line("Sorting window, descending rows of five-digit numbers at \"schnell\"");
    report.line(timingHeader("cells"));
    struct Run {
        int cells;
        Mode mode;
    };
    std::vector<Run> runs{{6, Mode::Normal}, {6, Mode::Recursive}, {6, Mode::Optimised},
                          {8, Mode::Normal}, {10, Mode::Normal},   {12, Mode::Normal}};
    // As a projector shows them, each pixel of a step four: the row of six in every mode.
    std::vector<Run> largeRuns{{6, Mode::Normal}, {6, Mode::Recursive}, {6, Mode::Optimised}};
    if (quick) {
        runs.resize(1);
        largeRuns.resize(1);
    }
    // The worst ratio is the one furthest from 1 on either side: 0.95 replaces 1.03.
    double worstRatio = 1, worstCpu = 0;
    SortTiming all; // the steps of every sort, for the share that missed its tick
    // A screen reader asks its questions all through the sorts, where its bus is there.
    ScreenReaderQuestions reader;
    std::vector<double> answers;
    // `ratio` and `cpu` belong to the caller, so each size keeps its own worst values, while
    // `answers` and `all` gather over both sizes.
    auto sortEach = [&](const std::vector<Run>& those, double& ratio, double& cpu) {
        for (const Run& run : those) {
            std::fprintf(stderr, "bench: sorting %d cells, %s, at %d %%\n", run.cells,
                         nameOf(run.mode), platform.viewPercent());
            newRow(form, run.cells, run.mode);
            reader.start();
            const SortTiming timing = sortTheRow(platform, form);
            const std::vector<double> taken = reader.stop();
            answers.insert(answers.end(), taken.begin(), taken.end());
            // A timing without steps would show 0 % missed, so the program ends here rather than
            // report it.
            if (timing.steps == 0) {
                std::fprintf(stderr, "bench: the sort did not run\n");
                std::exit(1);
            }
            // A descending row exchanges each pair: 6 cells give 15 exchanges, 12 give 66.
            const int pairs = run.cells * (run.cells - 1) / 2;
            report.line(timingRow(nameOf(run.mode), run.cells, pairs, timing));
            if (std::abs(timing.ratio() - 1) > std::abs(ratio - 1))
                ratio = timing.ratio();
            cpu = std::max(cpu, timing.cpuPct);
            all.steps += timing.steps;
            all.missed += timing.missed;
        }
    };
    sortEach(runs, worstRatio, worstCpu);
    // The row of the last sort stands as it ended: the step back from its last pause points.
    const int stepBackCells = runs.back().cells;
    std::fprintf(stderr, "bench: stepping back from the end of %d cells\n", stepBackCells);
    const StepBackTiming stepBack = measureStepBack(platform, form, 12);
    if (stepBack.steps == 0) {
        std::fprintf(stderr, "bench: the step back did not halt\n");
        std::exit(1);
    }

    report.line("");
    report.line(
        "The same at 200 %, the windows as \"&Gr\u00F6\u00DFer\" shows them on a projector");
    report.line(timingHeader("cells"));
    double largeRatio = 1, largeCpu = 0;
    platform.setViewPercent(kLargePercent);
    sortEach(largeRuns, largeRatio, largeCpu);
    // The paused and idle shares below are taken at the normal size again.
    platform.setViewPercent(ui::kNormalViewPercent);
    // From here on worstRatio and worstCpu cover both sizes, largeRatio and largeCpu only the 200
    // %.
    if (std::abs(largeRatio - 1) > std::abs(worstRatio - 1))
        worstRatio = largeRatio;
    worstCpu = std::max(worstCpu, largeCpu);
    // Read before the paused sort, so the peak covers the start-up, the timed sorts and the step
    // back.
    const double sortedMb = peakResidentMegabytes();
    const double paused = pausedShare(platform, form);
    const double idle = idleShare();

    report.line("");
    report.line(
        format("processor, share of one core: running %.2f %% (worst sort, at either size), paused "
               "%.2f %%, idle %.2f %% (3 s each)",
               worstCpu, paused, idle));
    report.line(format("step back (Shift+F8) over the last %d pause points of %d cells, "
                       "descending: worst %.1f ms, median %.1f ms",
                       stepBack.steps, stepBackCells, stepBack.worstMs, stepBack.medianMs));
    if (reader.asking())
        report.line(
            format("a screen reader's question during the sorts answered in %.2f ms "
                   "(median of %zu, the slowest %.2f ms)",
                   median(answers), answers.size(),
                   answers.empty() ? 0.0 : *std::max_element(answers.begin(), answers.end())));
    else
        report.line("no accessibility bus: the sorts ran without a screen reader's questions");
    report.line(format("start-up, main to the sorting window shown: %.0f ms", startupMs));
    report.line(format("peak resident memory: %.1f MB after start-up, %.1f MB after the sorts",
                       startupMb, sortedMb));

    report.figure("ratio_sort", worstRatio, 4);
    // A share of all steps together, not a mean of the rows: 5 missed of 100 and 1 of 300 give 6
    // of 400, 1.5 %.
    report.figure("missed_ticks_pct", all.missedPct(), 2);
    report.figure("running_cpu_pct", worstCpu, 2);
    report.figure("ratio_sort_200", largeRatio, 4);
    report.figure("running_cpu_pct_200", largeCpu, 2);
    report.figure("paused_cpu_pct", paused, 2);
    report.figure("idle_cpu_pct", idle, 2);
    report.figure("startup_ms", startupMs, 0);
    report.figure("step_back_ms", stepBack.worstMs, 1);
    report.figure("rss_mb", sortedMb, 1);
    // Left out where no bus is connected, as the median of no answers is 0 and would read like an
    // instant reply.
    if (reader.asking())
        report.figure("a11y_reply_ms", median(answers), 2);
}

} // namespace bench
