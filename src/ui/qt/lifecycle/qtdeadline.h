#pragma once

namespace ui {

// The last resort of an end that cannot wait for the program's own way there: a display that
// has stopped answering holds the main thread (and Qt's own) in a wait that no event ends. A
// timer then ends the process with the line the program would have said, unless it has said
// one already, and the status it would have ended with. The lines are made beforehand; when
// the time is up, they are only written.
//
// Once, first thing in main; without it nothing is armed.
void prepareTheDeadlines();

// While the program starts on a display (the display check, Qt's start there): not done within
// the time, it ends with the line and status 1. The line must live until it is disarmed.
void armTheStartDeadline(const char* line, long milliseconds);
void disarmTheStartDeadline();

// The end that a signal began: not over a second later, the program ends with the line and
// status 0, also in the middle of its start. The first call counts; safe in a signal handler.
// The line must live to the exit.
void armTheEndingDeadline(const char* line);
// Once the orderly end is past the toolkit, where nothing waits on the display any more.
void disarmTheEndingDeadline();

} // namespace ui
