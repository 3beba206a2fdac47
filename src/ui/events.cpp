#include "events.h"

#include "graveyard.h"
#include "platform.h"

namespace ui {

namespace {
int depth = 0;
}

int learnerEventDepth() { return depth; }

void deliverLearnerEvent(const std::function<void()>& action) {
    if (platform().ended())
        return;
    ++depth;
    try {
        action();
    } catch (const ProgramEnded&) {
    }
    if (--depth == 0)
        buryTheDead();
}

} // namespace ui
