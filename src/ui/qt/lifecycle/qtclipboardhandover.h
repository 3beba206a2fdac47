#pragma once

namespace ui {

// What the program put on the clipboard outlives it where the desktop has a clipboard manager:
// at the end, Qt hands the text over and waits up to five seconds for the manager's answer, and
// one that never answers would hold the ended program that long. Asked once the event loop is
// over, before the application goes: the hand-over is asked for here and waited for half a
// second at most; then the program lets go of the clipboard and the selection, and Qt has no
// more to wait for. Nothing on a platform without an X display (Qt waits there for no one).
void handTheClipboardOver();

} // namespace ui
