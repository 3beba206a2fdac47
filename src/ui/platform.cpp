#include "platform.h"

#include "form.h"

#include <cassert>

namespace ui {

namespace {
Platform* installed = nullptr;
}

Platform& platform() {
    assert(installed && "no platform installed");
    return *installed;
}

void installPlatform(Platform* platform) {
    installed = platform;
}

void Platform::throwIfEnded() const {
    if (ended_)
        throw ProgramEnded{};
}

void Platform::yield() {
    throwIfEnded();
    deliverPendingEvents();
    throwIfEnded();
}

void Platform::waitForEvents() {
    throwIfEnded();
    waitAndDeliverEvents();
    throwIfEnded();
}

void Platform::sleep(std::uint32_t milliseconds) {
    const std::int64_t now = clockNanoseconds();
    const std::int64_t wake =
        milliseconds == 0
            ? now
            : firstTickAtOrAfter(now + static_cast<std::int64_t>(milliseconds) * 1'000'000);
    suspendUntil(wake, milliseconds);
}

void Platform::endProgram() {
    if (!ended_) {
        ended_ = true;
        for (Form* form : Form::all())
            form->hide();
        quitEventLoop();
    }
    throw ProgramEnded{};
}

} // namespace ui
