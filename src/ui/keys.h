#pragma once

namespace ui {

// A key the learner pressed, as far as the windows tell keys apart.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Begin, // the middle key of the keypad without NumLock
    Insert,
    Delete,
    Digit,
    Other
};

struct KeyPress {
    Key key;
    // Pressed on the numeric keypad.
    bool keypad = false;
};

// Whether the key reaches the windows at all. A screen reader reviews the screen with the
// keypad's navigation keys and takes them for itself; one it answers too late is handed to the
// program all the same, and there it would move the keyboard to "&Ende" or turn an option. So
// while a reader listens, those keys move nothing. Digits of the keypad, typed with NumLock,
// always arrive.
bool reachesTheWindows(const KeyPress& press, bool screenReaderActive);

} // namespace ui
