#include "events.h"

#include "graveyard.h"
#include "platform.h"

namespace ui {

namespace {
int depth = 0;

// Closes the event however its action is left, so that a failure escaping from it (a test
// script that ran dry, say) does not leave the program counted inside an event for good.
class OpenEvent {
public:
    OpenEvent() { ++depth; }
    ~OpenEvent() {
        if (--depth == 0)
            buryTheDead();
    }
    OpenEvent(const OpenEvent&) = delete;
    OpenEvent& operator=(const OpenEvent&) = delete;
};
} // namespace

int learnerEventDepth() {
    return depth;
}

void deliverLearnerEvent(const std::function<void()>& action) {
    if (platform().ended())
        return;
    if (platform().asleep()) {
        platform().holdUntilYield([action] { deliverLearnerEvent(action); });
        return;
    }
    OpenEvent event;
    try {
        action();
    } catch (const ProgramEnded&) {
    }
}

} // namespace ui
