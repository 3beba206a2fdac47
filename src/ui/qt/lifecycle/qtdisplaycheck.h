#pragma once

#include <string>

namespace ui {

// Why none of the displays that Qt would try can be opened, each named with its fault; empty
// when one can be, or when Qt is to start a platform that needs no display (offscreen, vnc).
// Qt itself ends with an abort where no display opens; this asks first, without Qt.
std::string whyNoDisplayOpens();

// The program's one line on stderr for it, headed by the program's name, with the way to start
// the program headless as it was started (its path, as the command line gave it).
void sayThatNoDisplayOpens(const std::string& programName, const std::string& why,
                           const std::string& startedAs);

// While it lives, a fatal end of Qt's own while it starts its platform (a plugin missing, say)
// gives the program's line and exit status 1 instead of an abort and a core. Made just before
// the QApplication, gone once it stands.
class QtStartGuard {
public:
    QtStartGuard(std::string programName, std::string startedAs);
    QtStartGuard(const QtStartGuard&) = delete;
    QtStartGuard& operator=(const QtStartGuard&) = delete;
    ~QtStartGuard();
};

} // namespace ui
