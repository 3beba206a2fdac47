#pragma once

namespace ui {

// A program out of memory cannot open a window to say so: it says it in its one line on stderr
// and ends with status 1, never with an abort and a core. From the start of main: an
// allocation that fails where nothing catches it ends so.
void endForWantOfMemoryRatherThanAbort();

// Ends so at once: for an allocation that failed, safe on any thread before and after the
// start of main; for a thread that could not start (Qt would wait for it for good).
[[noreturn]] void endForWantOfMemory();
[[noreturn]] void endForWantOfMemoryForAThread();

// Whether the address space has too little room left to load a library: what Qt took for a
// platform it cannot start may have been a plugin that found no room to be loaded in.
bool addressSpaceRunsShort();

} // namespace ui
