#pragma once

namespace ui {

// While it lives, an exit() from inside the toolkit (Qt and Xlib end the program so when the
// connection to the X server breaks) adds a line of ours on stderr that says so, headed by the
// program's name. Made in main after the QApplication; an orderly end passes its destructor and
// says nothing.
class QtExitNotice {
public:
    QtExitNotice();
    QtExitNotice(const QtExitNotice&) = delete;
    QtExitNotice& operator=(const QtExitNotice&) = delete;
    ~QtExitNotice();
};

} // namespace ui
