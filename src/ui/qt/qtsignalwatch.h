#pragma once

#include <QObject>
#include <QPointer>

class QSocketNotifier;

namespace ui {

// Ends the program on SIGTERM and SIGINT as "&Ende" does. The handler only writes the
// signal's number into a pipe; the event loop reads it, also inside a running animation's
// yields and the count prompt. Made after the QApplication; one at a time.
class QtSignalWatch {
public:
    QtSignalWatch();
    QtSignalWatch(const QtSignalWatch&) = delete;
    QtSignalWatch& operator=(const QtSignalWatch&) = delete;
    ~QtSignalWatch();

private:
    void readSignals();

    QPointer<QSocketNotifier> notifier_;
};

} // namespace ui
