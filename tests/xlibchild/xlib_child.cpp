// A program on the X display with the real one's handling of Qt's messages, for a test that
// takes the display away while no event loop runs and then lets a library of Qt's call Xlib, as
// libXcursor does when a window's cursor changes: then Xlib, not Qt, is the first to find the
// connection broken, and Xlib's handler says its own lines and ends the process.
//   zr_xlib_child
// Shows a window "Xlib child" once it is on the display; on SIGUSR1 it syncs with the display
// through Xlib.
#include "programtexts.h"
#include "ui/qt/lifecycle/qtlastline.h"
#include "ui/qt/lifecycle/qtmessages.h"

#include <QGuiApplication>
#include <QWindow>
#include <X11/Xlib.h>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    ui::nameTheProgram(programTexts::kProgramName);
    ui::keepQtsMessagesOffStandardError();
    // Blocked before Qt starts its threads, so that only the wait below takes it.
    sigset_t go;
    sigemptyset(&go);
    sigaddset(&go, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &go, nullptr);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return 2;
    QWindow window;
    window.setTitle("Xlib child");
    window.resize(100, 100);
    window.show();
    QCoreApplication::processEvents();
    XSync(x11->display(), False);

    int number = 0;
    sigwait(&go, &number);
    XSync(x11->display(), False);
    std::fputs("went on after the display was gone\n", stderr);
    return 3;
}
