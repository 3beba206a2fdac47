#pragma once

#include <string>

namespace ui {

// The program says at most one line on stderr about how it ends or why it cannot start,
// however many ways to the end begin at once (a signal, a lost display, a timer that gives up
// waiting). Both may be called from a signal handler and from any thread.
//
// Every line of the program's begins with its name, handed in once at the start of main,
// before any line can be said.
void nameTheProgram(std::string name);
const std::string& programName();

// The first caller writes its whole line (with its newline) to stderr with write(2), past
// interruptions. Every later caller writes nothing and returns once that line is out, or after
// a second at most: a caller that goes on to end the process must not cut the line another
// thread is still writing.
void sayTheLastLine(const char* line);

} // namespace ui
