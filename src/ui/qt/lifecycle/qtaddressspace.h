#pragma once

namespace ui {

// Under an address-space limit (`ulimit -v`) the room goes less to memory in use than to what
// threads hold in reserve: a stack of 8 MiB for each thread of Qt's (the pool that converts a
// large image while a window paints starts one per core), and an arena of 64 MiB for the
// allocations of each. Asked first thing in main, before any thread starts: every thread
// then starts with a stack of 1 MiB, and every thread allocates from the one arena.
void spareTheAddressSpace();

} // namespace ui
