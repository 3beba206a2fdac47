#include "heapgrowth_bench.h"

#include "desktop/desktop.h"
#include "measuredplatform.h"
#include "report.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr int kSettled = 20;
constexpr int kRows = 500;

// What malloc holds for the program now, in kilobytes: in its arenas and mapped alone.
double liveHeapKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// Answers the count prompt once it is on the screen and drawn, as a learner sees it.
void answerTheDrawnPrompt(int cells) {
    QTimer::singleShot(1, [cells] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt || !prompt->windowHandle() || !prompt->windowHandle()->isExposed()) {
            answerTheDrawnPrompt(cells);
            return;
        }
        prompt->repaint();
        prompt->setTextValue(QString::number(cells));
        prompt->accept();
    });
}

// "&Neue Daten" as the learner presses it: from the event loop, which frees the widgets of
// the destroyed cells once the click is done.
void pressNeueDaten(frmZahlenreigen& form, int cells) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        answerTheDrawnPrompt(cells);
        ui::deliverLearnerEvent([&] { form.cmdNeu.learnerClick(); });
        loop.quit();
    });
    loop.exec();
    waitUntilShown(form);
}

} // namespace

void measureHeapGrowth(Report& report) {
    std::fprintf(stderr, "bench: %d new rows, each with its count prompt\n", kRows);
    std::vector<std::string> environment = desktop::environmentWithout({"GLIBC_TUNABLES"});
    environment.push_back("GLIBC_TUNABLES=glibc.malloc.tcache_count=0");
    const desktop::Run run =
        desktop::runToTheEnd({std::filesystem::read_symlink("/proc/self/exe"), "--heap-growth"},
                             environment, std::chrono::minutes(2));
    double settled = 0, growth = 0;
    if (run.status != 0 || std::sscanf(run.output.c_str(), "%lf %lf", &settled, &growth) != 2) {
        std::fprintf(stderr, "bench: the rows were not made:\n%s\n", run.errors.c_str());
        std::exit(1);
    }
    report.line("");
    report.line(format("live heap: %.0f KB after %d new rows, %s KB more after %d", settled,
                       kSettled, fixed(growth, 0).c_str(), kRows));
    report.figure("heap_growth_kb", growth, 0);
}

int growTheHeap(frmZahlenreigen& form) {
    answerTheDrawnPrompt(12);
    ui::deliverLearnerEvent([&] { form.show(); });
    waitUntilShown(form);
    double settled = 0;
    for (int row = 1; row <= kRows; ++row) {
        // Every count from 6 to 12 in turn, so cells are destroyed and made at every size; the
        // two rows compared have the same count.
        pressNeueDaten(form, row == kSettled || row == kRows ? 12 : 6 + row % 7);
        if (row == kSettled) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settled = liveHeapKilobytes();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("%.0f %.0f\n", settled, liveHeapKilobytes() - settled);
    return 0;
}

} // namespace bench
