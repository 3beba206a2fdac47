#pragma once

#include <string>

namespace ui {

// Ends the program as its own end (Platform::endProgram) does, for a cause that was not the
// learner's choice: says why first, in one line on stderr headed by the program's name. Does
// nothing once the program has ended.
void endProgramFromOutside(const std::string& programName, const std::string& why);
// The line on stderr alone, for an end that the toolkit makes itself.
void sayWhyTheProgramEnds(const std::string& programName, const std::string& why);

} // namespace ui
