#include "measuredplatform.h"

#include <utility>

namespace bench {

void MeasuredPlatform::suspendUntil(std::int64_t wake, std::uint32_t milliseconds) {
    sleeps.push_back({clockNanoseconds(), wake, milliseconds});
    QtPlatform::suspendUntil(wake, milliseconds);
}

void MeasuredPlatform::deliverPendingEvents() {
    const std::int64_t before = clockNanoseconds();
    QtPlatform::deliverPendingEvents();
    yieldNanoseconds.push_back(clockNanoseconds() - before);
}

void MeasuredPlatform::waitAndDeliverEvents() {
    if (onceHalted)
        std::exchange(onceHalted, nullptr)();
    QtPlatform::waitAndDeliverEvents();
}

} // namespace bench
