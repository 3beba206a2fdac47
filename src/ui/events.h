#pragma once

#include <functional>

namespace ui {

// The one door through which a learner's action enters the windows. It runs nothing once the
// program has ended, and it stops the unwinding of an ended program here, so that it never
// reaches the event loop underneath.
void deliverLearnerEvent(const std::function<void()>& action);

// How many learner events are being handled, one inside the other.
int learnerEventDepth();

} // namespace ui
