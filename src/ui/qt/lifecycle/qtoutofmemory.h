#pragma once

namespace ui {

// A program out of memory cannot open a window to say so: it says it in its one line on stderr
// and ends with status 1, never with an abort and a core. From the start of main: an
// allocation that fails where nothing catches it ends so.
void endForWantOfMemoryRatherThanAbort();

// Ends so at once, for a thread that could not start (Qt would wait for it for good).
[[noreturn]] void endForWantOfMemoryForAThread();

} // namespace ui
