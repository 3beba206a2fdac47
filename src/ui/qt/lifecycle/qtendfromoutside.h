#pragma once

#include <string>

namespace ui {

// Ends the program as its own end (Platform::endProgram) does, for a cause that was not the
// learner's choice: says why in one line on stderr first. Does nothing once the program has ended.
void endProgramFromOutside(const std::string& why);
// The line on stderr alone, for an end that the toolkit makes itself; nothing if the program
// has said its one line already.
void sayWhyTheProgramEnds(const std::string& why);
// That line, with its newline, for an end that can only write what was made beforehand.
std::string lineWhyTheProgramEnds(const std::string& why);

} // namespace ui
