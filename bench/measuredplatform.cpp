/*
 * Wraps the base platform's sleeps, yields and waits with measurements, appended to vectors that
 * nothing here empties, and lets a caller pump events until a window is exposed.
 */
#include "measuredplatform.h"

#include "ui/form.h"
#include "ui/qt/peers/qtlookup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace bench {

void MeasuredPlatform::suspendUntil(std::int64_t wake, std::uint32_t milliseconds) {
    // Recorded before the base call, so the first field is when the sleep was asked for, not when
    // it ended.
    sleeps.push_back({clockNanoseconds(), wake, milliseconds});
    QtPlatform::suspendUntil(wake, milliseconds);
}

void MeasuredPlatform::deliverPendingEvents() {
    const std::int64_t before = clockNanoseconds();
    QtPlatform::deliverPendingEvents();
    yieldNanoseconds.push_back(clockNanoseconds() - before);
}

void MeasuredPlatform::waitAndDeliverEvents() {
    // The member is emptied before the callback runs, so the callback may set a new one for the
    // next wait.
    if (onceHalted)
        std::exchange(onceHalted, nullptr)();
    QtPlatform::waitAndDeliverEvents();
}

void waitUntilShown(const ui::Form& form) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QWidget* window = ui::qtWidgetOf(form);
        if (window && window->windowHandle() && window->windowHandle()->isExposed())
            return;
        // The caller gets no sign of this timeout.
        if (waited.elapsed() > 10'000)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace bench
