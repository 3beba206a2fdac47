#include "ui/qt/lifecycle/qtdisplaycheck.h"

#include "ui/qt/lifecycle/qtdeadline.h"
#include "ui/qt/lifecycle/qtlastline.h"
#include "ui/qt/lifecycle/qtoutofmemory.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

using Clock = std::chrono::steady_clock;

// How long the check waits for a display's answer: one that answers at all answers in
// milliseconds, also over a slow remote login. Both together stay within five seconds.
constexpr std::chrono::milliseconds kCompositorAnswerTime{2000};
constexpr std::chrono::milliseconds kXServerAnswerTime{3000};
// How long Qt may take to start on a display that the check found answering.
constexpr long kQtStartMilliseconds = 4000;

long millisecondsLeft(Clock::time_point until) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    return std::max<long>(1, static_cast<long>(left.count()));
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Empty when an X server takes the program's connection there. libxcb waits for the server's
// answer without end; a server that takes the connection and never answers (stopped, hung)
// ends the program at the deadline with the line that `lineForFault` makes of the fault.
std::string
whyNoXDisplayOpens(const std::function<std::string(const std::string& fault)>& lineForFault) {
    const char* name = std::getenv("DISPLAY");
    if (!name)
        return "an X display (DISPLAY is not set)";
    if (!*name)
        return "an X display (DISPLAY is empty)";
    const std::string silentLine =
        lineForFault("the X display " + quoted(name) + " (its server does not answer)");
    armTheStartDeadline(silentLine.c_str(), kXServerAnswerTime.count());
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name, &screen);
    disarmTheStartDeadline();
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return "";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "the X display " + quoted(name) + " (not a display name)";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "the X display " + quoted(name) + " (its server has no such screen)";
    default:
        return "the X display " + quoted(name) + " (no X server lets the program in there)";
    }
}

// Whether the compositor at the other end of the connection answers a request (wl_display's
// sync, as the client library's first round trip asks) before the time is up.
bool compositorAnswers(int end, Clock::time_point until) {
    constexpr std::uint32_t kDisplayObject = 1, kSyncRequest = 0, kNewCallback = 2;
    const std::uint32_t sync[3] = {kDisplayObject, (sizeof sync << 16) | kSyncRequest,
                                   kNewCallback};
    if (send(end, sync, sizeof sync, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof sync))
        return false;
    pollfd wait{end, POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&wait, 1, static_cast<int>(millisecondsLeft(until)))) < 0 &&
           errno == EINTR && Clock::now() < until) {
    }
    char reply[12];
    return ready > 0 && recv(end, reply, sizeof reply, MSG_DONTWAIT) > 0;
}

// Empty when a compositor listens on the socket that the Wayland client library would take and
// answers there.
std::string whyNoWaylandDisplayOpens() {
    // A connection handed over by whoever started the program.
    if (!variable("WAYLAND_SOCKET").empty())
        return "";
    std::string name = variable("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string path = name;
    if (name.front() != '/') {
        const std::string folder = variable("XDG_RUNTIME_DIR");
        if (folder.empty())
            return "the Wayland display " + quoted(name) + " (XDG_RUNTIME_DIR is not set)";
        path = folder + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return "the Wayland display " + quoted(path) + " (the name is too long)";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int end = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (end < 0)
        return "the Wayland display " + quoted(path) + " (no socket to reach it with)";
    const bool reached =
        connect(end, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int fault = errno;
    const bool answered = reached && compositorAnswers(end, Clock::now() + kCompositorAnswerTime);
    close(end);
    if (answered)
        return "";
    if (reached)
        return "the Wayland display " + quoted(path) + " (its compositor does not answer)";
    return "the Wayland display " + quoted(path) +
           (fault == ENOENT ? " (no such socket)" : " (no compositor listens there)");
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The platform plugins Qt tries in turn, by name, as Qt 6 chooses them: QT_QPA_PLATFORM's
// list, else Wayland first on a Wayland desktop, then X.
std::vector<std::string> platformsQtTries() {
    std::vector<std::string> platforms;
    const std::string chosen = variable("QT_QPA_PLATFORM");
    if (chosen.empty()) {
        if (!variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland")
            platforms.push_back("wayland");
        platforms.push_back("xcb");
        return platforms;
    }
    for (std::size_t from = 0; from <= chosen.size();) {
        std::size_t to = chosen.find(';', from);
        if (to == std::string::npos)
            to = chosen.size();
        // A plugin's options follow its name after a colon.
        const std::string entry = chosen.substr(from, to - from);
        if (!entry.empty())
            platforms.push_back(lowerCase(entry.substr(0, entry.find(':'))));
        from = to + 1;
    }
    return platforms;
}

std::string guardedStart;
QtMessageHandler standardHandler = nullptr;
// What the start deadline says while Qt starts on the display.
std::string qtSilentLine;

std::string platformsTried() {
    std::string tried;
    for (const std::string& platform : platformsQtTries())
        tried += (tried.empty() ? "" : ", ") + platform;
    return tried;
}

void endWhereQtWouldAbort(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        if (standardHandler)
            standardHandler(type, context, message);
        return;
    }
    if (addressSpaceRunsShort())
        endForWantOfMemory();
    sayThatNoDisplayOpens("Qt starts none of its platforms (" + platformsTried() + ")",
                          guardedStart);
    std::_Exit(1);
}

} // namespace

std::string whyNoDisplayOpens(const std::string& program) {
    std::string why;
    const auto joined = [&why](const std::string& fault) {
        return why + (why.empty() ? "cannot open " : " nor ") + fault;
    };
    for (const std::string& platform : platformsQtTries()) {
        std::string fault;
        if (platform == "xcb")
            fault = whyNoXDisplayOpens([&](const std::string& silent) {
                return lineThatNoDisplayOpens(joined(silent), program);
            });
        else if (platform.rfind("wayland", 0) == 0)
            fault = whyNoWaylandDisplayOpens();
        else
            return ""; // Qt's to judge: a platform that needs no display of ours
        if (fault.empty())
            return "";
        why = joined(fault);
    }
    return why;
}

std::string lineThatNoDisplayOpens(const std::string& why, const std::string& program) {
    return programName() + ": " + why + "; start it on a desktop, or headless with: xvfb-run " +
           program + "\n";
}

void sayThatNoDisplayOpens(const std::string& why, const std::string& program) {
    sayTheLastLine(lineThatNoDisplayOpens(why, program).c_str());
}

QtStartGuard::QtStartGuard(std::string startedAs) {
    guardedStart = std::move(startedAs);
    standardHandler = qInstallMessageHandler(endWhereQtWouldAbort);
    // Qt waits on the display without end, as libxcb does: a display that took the check's
    // connection and stopped answering since, or a compositor that answers its first question
    // and no more.
    qtSilentLine = lineThatNoDisplayOpens(
        "Qt gets no answer from the display (" + platformsTried() + ")", guardedStart);
    armTheStartDeadline(qtSilentLine.c_str(), kQtStartMilliseconds);
}

QtStartGuard::~QtStartGuard() {
    disarmTheStartDeadline();
    qInstallMessageHandler(standardHandler);
    standardHandler = nullptr;
}

} // namespace ui
