#include "ui/qt/lifecycle/qtdisplaycheck.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace ui {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Empty when an X server takes the program's connection there.
std::string whyNoXDisplayOpens() {
    const char* name = std::getenv("DISPLAY");
    if (!name)
        return "an X display (DISPLAY is not set)";
    if (!*name)
        return "an X display (DISPLAY is empty)";
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(name, &screen);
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

// Empty when a compositor listens on the socket that the Wayland client library would take.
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
    close(end);
    if (reached)
        return "";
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

std::string guardedName;
std::string guardedStart;
QtMessageHandler standardHandler = nullptr;

void endWhereQtWouldAbort(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        if (standardHandler)
            standardHandler(type, context, message);
        return;
    }
    std::string tried;
    for (const std::string& platform : platformsQtTries())
        tried += (tried.empty() ? "" : ", ") + platform;
    sayThatNoDisplayOpens(guardedName, "Qt starts none of its platforms (" + tried + ")",
                          guardedStart);
    std::_Exit(1);
}

} // namespace

std::string whyNoDisplayOpens() {
    std::string why;
    for (const std::string& platform : platformsQtTries()) {
        std::string fault;
        if (platform == "xcb")
            fault = whyNoXDisplayOpens();
        else if (platform.rfind("wayland", 0) == 0)
            fault = whyNoWaylandDisplayOpens();
        else
            return ""; // Qt's to judge: a platform that needs no display of ours
        if (fault.empty())
            return "";
        why += (why.empty() ? "cannot open " : " nor ") + fault;
    }
    return why;
}

void sayThatNoDisplayOpens(const std::string& programName, const std::string& why,
                           const std::string& startedAs) {
    std::fprintf(stderr, "%s: %s; start it on a desktop, or headless with: xvfb-run %s\n",
                 programName.c_str(), why.c_str(), startedAs.c_str());
    std::fflush(stderr);
}

QtStartGuard::QtStartGuard(std::string programName, std::string startedAs) {
    guardedName = std::move(programName);
    guardedStart = std::move(startedAs);
    standardHandler = qInstallMessageHandler(endWhereQtWouldAbort);
}

QtStartGuard::~QtStartGuard() {
    qInstallMessageHandler(standardHandler);
    standardHandler = nullptr;
}

} // namespace ui
