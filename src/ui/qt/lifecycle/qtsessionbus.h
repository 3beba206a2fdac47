#pragma once

namespace ui {

// Where the program finds no session bus, the D-Bus library would launch one for the X display
// the first time Qt asks for it (accessibility, the desktop's settings), and that bus would
// outlive the program until the X server ends. Asked before the QApplication, it is told that
// there is none; a session's bus, where there is one, is used as before.
void launchNoSessionBus();

} // namespace ui
