#include "ui/qt/lifecycle/qtsignalwatch.h"

#include "ui/qt/lifecycle/qtdeadline.h"
#include "ui/qt/lifecycle/qtendfromoutside.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace ui {

namespace {

constexpr std::array kWatchedSignals{SIGTERM, SIGINT, SIGHUP};
// Open to the exit: a handler may run on any of Qt's threads at any moment, and must never
// write into a descriptor that has been closed and handed out again.
int pipeEnds[2] = {-1, -1};
// Each watched signal's line, made before its handler is set, for an end that the event loop
// does not reach in time (a display that no longer answers holds it).
char endingLines[kWatchedSignals.size()][96] = {};

extern "C" void writeSignalToPipe(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal that will end the program.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    for (std::size_t i = 0; i < kWatchedSignals.size(); ++i)
        if (kWatchedSignals[i] == number)
            armTheEndingDeadline(endingLines[i]);
    errno = savedErrno;
}

void ignoreFurtherSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int number : kWatchedSignals)
        sigaction(number, &ignore, nullptr);
}

std::string nameOf(int number) {
    switch (number) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "signal " + std::to_string(number);
    }
}

} // namespace

QtSignalWatch::QtSignalWatch() {
    if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    for (std::size_t i = 0; i < kWatchedSignals.size(); ++i) {
        const std::string line = lineWhyTheProgramEnds(nameOf(kWatchedSignals[i]) + " received");
        std::strncpy(endingLines[i], line.c_str(), sizeof endingLines[i] - 1);
    }
    struct sigaction action {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kWatchedSignals) {
        // A signal ignored from the start stays ignored, as whoever started the program asked
        // (nohup for SIGHUP).
        struct sigaction before {};
        if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &action, nullptr);
    }
}

QtSignalWatch::~QtSignalWatch() {
    // The program is on its way out; a signal now would only cut its end short.
    ignoreFurtherSignals();
    delete notifier_.data();
    // Past the toolkit: what is left of the end waits on no display.
    disarmTheEndingDeadline();
}

void QtSignalWatch::listen() {
    if (pipeEnds[0] < 0 || notifier_)
        return;
    // A child of the application, so that it goes before the event loop's machinery does.
    notifier_ =
        new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier_.data(), &QSocketNotifier::activated, notifier_.data(),
                     [this] { readSignals(); });
    // What came before the event loop could listen.
    readSignals();
}

void QtSignalWatch::readSignals() {
    unsigned char byte = 0;
    int first = 0;
    while (read(pipeEnds[0], &byte, 1) == 1)
        if (first == 0)
            first = byte;
    if (first == 0)
        return;
    // The first signal begins the end; the rest of a burst, and any later one, find it begun.
    ignoreFurtherSignals();
    endProgramFromOutside(nameOf(first) + " received");
}

} // namespace ui
