#include "ui/qt/lifecycle/qtmessages.h"

#include "ui/qt/lifecycle/qtendfromoutside.h"
#include "ui/qt/lifecycle/qtoutofmemory.h"
#include "ui/qt/qttext.h"

#include <QString>
#include <QtGlobal>
#include <fcntl.h>
#include <unistd.h>

namespace ui {

namespace {

QtMessageHandler standardHandler = nullptr;
bool messagesAskedFor = false;

void silenceStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

void handleQtsMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt waits for good for a thread that did not start.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        endForWantOfMemoryForAThread();
    // Qt ends the program itself right after ("The X11 connection broke", "The Wayland
    // connection broke"); on Wayland without passing exit's handlers.
    const bool connectionBroke = message.contains(QLatin1String("connection broke"));
    if (connectionBroke)
        sayWhyTheProgramEnds("the connection to the display is lost");
    if (messagesAskedFor && standardHandler)
        standardHandler(type, context, message);
    // Xlib says its own lines of the broken connection on its way to exit ("XIO: fatal IO
    // error"); after the program's line, none reach stderr, unless Qt's messages were asked for.
    if (connectionBroke && !messagesAskedFor)
        silenceStandardError();
    if (type == QtFatalMsg) {
        const QString first = message.section(QLatin1Char('\n'), 0, 0);
        sayWhyTheProgramEnds("Qt cannot go on (" + toStdString(first) + ")");
        _exit(1);
    }
}

} // namespace

void keepQtsMessagesOffStandardError() {
    messagesAskedFor = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    standardHandler = qInstallMessageHandler(handleQtsMessage);
}

} // namespace ui
