/*
 * Holds what is alike on every platform: access to the installed one, yielding, sleeping and
 * ending. Event delivery, clock and suspension come from the derived class. Once endProgram has
 * set ended_, yield and waitForEvents throw ProgramEnded, before delivering events and again
 * after.
 */
#include "platform.h"

#include <cassert>
#include <vector>

namespace ui {

namespace {
Platform* installed = nullptr;

std::vector<std::function<void()>>& endingSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
} // namespace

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

void Platform::runHeldActions() {
    // Each runs as the learner event it is; one that ends the program leaves the rest unrun.
    std::vector<std::function<void()>> due;
    // Taken out before running, because an action may itself yield or hold another; a newly held
    // one waits for the next yield.
    due.swap(held_);
    for (const auto& action : due) {
        throwIfEnded();
        action();
    }
}

void Platform::yield() {
    throwIfEnded();
    runHeldActions();
    deliverPendingEvents();
    throwIfEnded();
}

void Platform::waitForEvents() {
    throwIfEnded();
    runHeldActions();
    waitAndDeliverEvents();
    throwIfEnded();
}

void Platform::sleep(std::uint32_t milliseconds) {
    const std::int64_t now = clockNanoseconds();
    // From clock 0, 20 ms ends on the second tick, at 31,250,000 ns.
    const std::int64_t wake =
        milliseconds == 0
            ? now
            : firstTickAtOrAfter(now + static_cast<std::int64_t>(milliseconds) * 1'000'000);
    asleep_ = true;
    struct Awake {
        bool& asleep;
        ~Awake() { asleep = false; }
    } awake{asleep_};
    suspendUntil(wake, milliseconds);
}

void Platform::setViewPercent(int percent) {
    if (percent <= 0 || percent == viewPercent_)
        return;
    viewPercent_ = percent;
    showAtViewPercent(percent);
}

void Platform::whenEnding(std::function<void()> step) {
    endingSteps().push_back(std::move(step));
}

void Platform::endProgram() {
    if (!ended_) {
        // Set before the steps, so a nested call only throws and does not run them again.
        ended_ = true;
        for (const std::function<void()>& step : endingSteps())
            step();
        quitEventLoop();
    }
    throw ProgramEnded{};
}

} // namespace ui
