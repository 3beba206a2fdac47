#pragma once

#include <string>

namespace ui {

// Ends the program as "&Ende" does, for a cause that was not the learner's choice: says why
// in one line on stderr first. Does nothing once the program has ended.
void endProgramFromOutside(const std::string& why);
// The line on stderr alone, for an end that the toolkit makes itself.
void sayWhyTheProgramEnds(const std::string& why);

} // namespace ui
