#pragma once
// A keypad key pressed on a control of the sorting window, with or without a screen reader,
// and where the keyboard stands afterwards; for the scripted platform and for Qt alike.
#include "sortwindow/frmzahlenreigen.h"

#include <ostream>

namespace zrtest {

template <class Press> struct KeypadCase {
    const char* name;
    ui::Control& (*focused)(frmZahlenreigen&);
    Press press;
    bool screenReader;
    // Where the keyboard is afterwards, and whether "normal" is still the mode.
    ui::Control& (*expected)(frmZahlenreigen&);
    bool normal;
};

template <class Press> void PrintTo(const KeypadCase<Press>& given, std::ostream* out) {
    *out << given.name;
}

inline ui::Control& normal(frmZahlenreigen& f) {
    return f.optNormal;
}
inline ui::Control& optimised(frmZahlenreigen& f) {
    return f.optOptimiert;
}
inline ui::Control& sortButton(frmZahlenreigen& f) {
    return f.cmdSort;
}
inline ui::Control& newData(frmZahlenreigen& f) {
    return f.cmdNeu;
}
inline ui::Control& pause(frmZahlenreigen& f) {
    return f.cmdPause;
}
inline ui::Control& recursive(frmZahlenreigen& f) {
    return f.chkRekursiv;
}

} // namespace zrtest
