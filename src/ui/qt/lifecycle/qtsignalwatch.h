#pragma once

#include <QPointer>

class QSocketNotifier;

namespace ui {

// Ends the program on SIGTERM, SIGINT and SIGHUP as its own end does, once, however many come,
// with a line on stderr headed by the program's name.
// The handlers, set from the start, only write the signal's number into a pipe; once the event
// loop listens it reads the pipe, also inside a running animation's yields and the count
// prompt. Should the event loop not get there (a display that no longer answers holds it), the
// first signal's deadline ends the program a second later with the same line and status 0.
// From the end on, to the exit itself, further signals are ignored; so is one that was ignored
// when the program started (nohup). One at a time; after prepareTheDeadlines.
class QtSignalWatch {
public:
    QtSignalWatch();
    QtSignalWatch(const QtSignalWatch&) = delete;
    QtSignalWatch& operator=(const QtSignalWatch&) = delete;
    ~QtSignalWatch();

    // Reads the pipe in the event loop from now on; after the QApplication is made. A signal
    // that came before is read at the first yield.
    void listen();

private:
    void readSignals();

    QPointer<QSocketNotifier> notifier_;
};

} // namespace ui
