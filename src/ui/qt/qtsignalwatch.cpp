/*
 * Turns SIGTERM and SIGINT into an ordinary end of the program. The handler writes one byte into a
 * pipe, a socket notifier wakes the event loop, and readSignals does the real work there, where
 * code that is not async-signal-safe may run.
 */
#include "qtsignalwatch.h"

#include "qtendfromoutside.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace ui {

namespace {

constexpr std::array kWatchedSignals{SIGTERM, SIGINT};
// At file scope because a signal handler is given nothing but the number; -1 marks an end that is
// not open.
int pipeEnds[2] = {-1, -1};

extern "C" void writeSignalToPipe(int number) {
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal that will end the program.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

std::string nameOf(int number) {
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "signal " + std::to_string(number);
    }
}

} // namespace

QtSignalWatch::QtSignalWatch() {
    // Non-blocking on both ends: the handler cannot stall on a full pipe, and the read loop stops
    // at an empty one. Without a pipe no handler is installed.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.data(), &QSocketNotifier::activated, notifier_.data(),
                     [this] { readSignals(); });
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kWatchedSignals)
        sigaction(number, &action, nullptr);
}

QtSignalWatch::~QtSignalWatch() {
    // The handlers go first and the notifier second, so neither uses a descriptor that is already
    // closed.
    for (int number : kWatchedSignals)
        std::signal(number, SIG_DFL);
    delete notifier_.data();
    for (int& end : pipeEnds) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}

void QtSignalWatch::readSignals() {
    unsigned char byte = 0;
    int last = 0;
    // Empties the pipe; of several signals, the last one read is named.
    while (read(pipeEnds[0], &byte, 1) == 1)
        last = byte;
    if (last != 0)
        endProgramFromOutside(nameOf(last) + " received");
}

} // namespace ui
