#pragma once

#include <string>

namespace ui {

// Why none of the displays that Qt would try can be opened, each named with its fault; empty
// when one can be, or when Qt is to start a platform that needs no display (offscreen, vnc).
// Qt itself ends with an abort where no display opens; this asks first, without Qt. A display
// that takes the connection and does not answer within a few seconds is one that cannot be
// opened: the check says so in the program's line for `program` and ends it with status 1.
// After prepareTheDeadlines.
std::string whyNoDisplayOpens(const std::string& program);

// The program's one line on stderr for it, with the way to start the program headless; nothing
// if the program has said its one line already.
void sayThatNoDisplayOpens(const std::string& why, const std::string& program);
// That line, with its newline.
std::string lineThatNoDisplayOpens(const std::string& why, const std::string& program);

// While it lives, a fatal end of Qt's own while it starts its platform (a plugin missing, say)
// gives the program's line and exit status 1 instead of an abort and a core, and so does a
// display that leaves Qt waiting for seconds. Made just before the QApplication, gone once it
// stands.
class QtStartGuard {
public:
    explicit QtStartGuard(std::string startedAs);
    QtStartGuard(const QtStartGuard&) = delete;
    QtStartGuard& operator=(const QtStartGuard&) = delete;
    ~QtStartGuard();
};

} // namespace ui
