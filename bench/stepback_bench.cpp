/*
 * Times steps back through an ended sort with a chain of callbacks. The first press goes back into
 * the sort and returns only when that has ended again; at each halt `halted` notes the time, arms
 * itself anew and posts the next press. After the last one it presses cmdPause instead, the sort
 * runs out, and the collected times are summed up.
 */
#include "stepback_bench.h"

#include "measuredplatform.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

StepBackTiming measureStepBack(MeasuredPlatform& platform, frmZahlenreigen& form, int steps) {
    std::vector<double> times;
    std::int64_t pressed = 0;
    const std::function<void()> press = [&] {
        pressed = platform.now();
        form.menDatenSchrittZurueck.learnerClick();
    };
    std::function<void()> halted;
    halted = [&] {
        // Standing there means drawn there.
        if (QWidget* window = ui::qtWidgetOf(form))
            window->repaint();
        times.push_back(static_cast<double>(platform.now() - pressed) / 1e6);
        // The next press is posted, not made here, so that this callback returns first; `halted`
        // is armed before it, or the next halt would go unnoticed.
        if (static_cast<int>(times.size()) < steps) {
            platform.onceHalted = halted;
            QTimer::singleShot(0, [&] { ui::deliverLearnerEvent(press); });
        } else {
            QTimer::singleShot(
                0, [&] { ui::deliverLearnerEvent([&] { form.cmdPause.learnerClick(); }); });
        }
    };
    platform.onceHalted = halted;
    // Back into the ended sort: it runs inside this press until "&Weiter" lets it end.
    ui::deliverLearnerEvent(press);
    // The callback refers to locals of this call, so it must not stay in the platform after the
    // return.
    platform.onceHalted = nullptr;

    StepBackTiming timing;
    timing.steps = static_cast<int>(times.size());
    if (times.empty())
        return timing;
    timing.worstMs = *std::max_element(times.begin(), times.end());
    std::sort(times.begin(), times.end());
    // Of 12 times this is the seventh smallest; an even number is not averaged.
    timing.medianMs = times[times.size() / 2];
    return timing;
}

} // namespace bench
