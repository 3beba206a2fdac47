#pragma once

#include "control.h"

#include <memory>

namespace ui {

// A control destroyed while a learner event is being handled may still have a reaction
// running; it is freed only once the outermost event is done.
void bury(std::unique_ptr<Control> control);
void buryTheDead();

} // namespace ui
