/*
 * Takes a destroyed control out of its parent at once, but keeps its memory until the outermost
 * learner event ends.
 */
#include "graveyard.h"

#include "events.h"

#include <vector>

namespace ui {

namespace {
std::vector<std::unique_ptr<Control>>& graves() {
    static std::vector<std::unique_ptr<Control>> dead;
    return dead;
}
} // namespace

void bury(std::unique_ptr<Control> control) {
    control->leaveParent();
    // Outside an event, control is freed as this returns.
    if (learnerEventDepth() == 0)
        return;
    graves().push_back(std::move(control));
}

void buryTheDead() {
    graves().clear();
}

} // namespace ui
