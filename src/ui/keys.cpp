/*
 * Decides whether a key press goes on to the windows or is left to a screen reader.
 */
#include "keys.h"

namespace ui {

namespace {

bool navigates(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
    case Key::Begin:
    case Key::Insert:
    case Key::Delete:
        return true;
    case Key::Digit:
    case Key::Other:
        break;
    }
    return false;
}

} // namespace

bool reachesTheWindows(const KeyPress& press, bool screenReaderActive) {
    // All three conditions must hold to stop a key: with a reader active the keypad's Left is
    // stopped, while Left from the separate arrow keys passes.
    return !(screenReaderActive && press.keypad && navigates(press.key));
}

} // namespace ui
