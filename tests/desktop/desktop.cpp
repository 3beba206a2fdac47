/*
 * Runs programs as child processes and plays the user's part on an X display. Screen::open() comes
 * first: it connects to the display that DISPLAY names or starts a private Xvfb through Process,
 * and the window and input methods then share that connection. Windows are found by polling the
 * window tree for a title, and the ids found are what the other methods take. Input goes through
 * the XTest extension, so it reaches whichever window has the keyboard or lies under the pointer.
 * Methods that end or stop the server work on the private Xvfb alone.
 */
#include "desktop.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// clang-format off
// Xlib's macros (None, Bool, Status) must come after every C++ header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

extern char** environ;

namespace desktop {

using namespace std::chrono_literals;

namespace {

// The lists posix_spawn takes: pointers into the strings, closed by a null pointer.
std::vector<char*> nullTerminated(const std::vector<std::string>& strings) {
    // The pointers borrow the strings' memory, so the vector passed in must outlive the result and
    // stay unchanged.
    std::vector<char*> pointers;
    for (const std::string& text : strings)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::~Process() {
    // With a pid of -1, kill() would signal every process it may reach, so a process never started
    // or already reaped is left out.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        // Reaps the killed child, which would otherwise stay behind as a zombie.
        waitpid(pid_, nullptr, 0);
    }
}

bool Process::start(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment, int standardError) {
    std::vector<char*> argv = nullTerminated(arguments), envp = nullTerminated(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The duplication happens in the child only; this process keeps its own stderr.
    if (standardError >= 0)
        posix_spawn_file_actions_adddup2(&files, standardError, STDERR_FILENO);
    // The signals that end a program reach it as they would from a desktop, however the tests
    // themselves were started (in the background, the shell ignores SIGINT for them).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t endingSignals;
    sigemptyset(&endingSignals);
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endingSignals, number);
    posix_spawnattr_setsigdefault(&attributes, &endingSignals);
    // The set of signals given above has no effect without this flag.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const bool started =
        posix_spawnp(&pid_, argv[0], &files, &attributes, argv.data(), envp.data()) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return started;
}

// Polls every 20 ms, and at least once even with a limit of zero. A process ended by a signal is
// reported as a shell does: SIGTERM, number 15, gives 128 + 15 = 143.
std::optional<int> Process::waitForExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The pid is free for reuse once reaped; forgetting it keeps signal() and the
            // destructor from hitting a stranger.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

double Process::cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    // The command name may itself contain spaces and parentheses, so the fields are counted from
    // the last closing one.
    std::getline(stat, line);
    // The fields after the parenthesised command name; utime and stime are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
        if (i >= 12)
            ticks += std::stod(field);
    // The kernel counts in clock ticks: at 100 ticks a second, 150 of user and 50 of system time
    // give 2.0 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Process::signal(int number) {
    if (pid_ > 0)
        kill(pid_, number);
}

// Gathers both outputs until the program closes them or the time is up, then waits for its exit
// within the same limit. The status stays empty if a pipe or the start fails or if the program has
// to be killed; output read until then is still returned.
Run runToTheEnd(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, std::chrono::milliseconds limit) {
    Run run;
    int output[2], errors[2];
    // Close-on-exec keeps the pipe ends themselves out of the child. The copies made by adddup2 do
    // not inherit the flag, so the child holds just its stdout and stderr.
    if (pipe2(output, O_CLOEXEC) != 0)
        return run;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return run;
    }
    std::vector<char*> argv = nullTerminated(arguments), envp = nullTerminated(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, errors[1], STDERR_FILENO);
    pid_t pid = -1;
    const bool started =
        posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&files);
    // While this process held a write end, read() would never report the end of the output.
    close(output[1]);
    close(errors[1]);
    // Both pipes are read as they fill, so a talkative program cannot block on a full one.
    const auto end = std::chrono::steady_clock::now() + limit;
    pollfd ends[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    std::string* texts[2] = {&run.output, &run.errors};
    // Counts the pipes not yet at their end; a failed start skips the loop.
    int open = started ? 2 : 0;
    while (open > 0 && std::chrono::steady_clock::now() < end) {
        // The wait is cut into steps of 100 ms so that the limit is checked even when the program
        // writes nothing.
        if (poll(ends, 2, 100) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || !(ends[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[512];
            const ssize_t n = read(ends[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // poll() ignores entries with a negative descriptor, so a finished pipe does not
                // wake it again.
                ends[i].fd = -1;
                --open;
            }
        }
    }
    close(output[0]);
    close(errors[0]);
    if (!started)
        return run;
    int status = 0;
    // A program may close its outputs before it ends, so its exit is awaited separately.
    while (waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    // Zero means still running. If the loop above has already reaped the child, this call returns
    // -1 and leaves the status from there untouched.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return run;
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// An entry is dropped only if it begins with the name and an equals sign: "DISPLAY" removes
// "DISPLAY=:0" but keeps "DISPLAY_X=1". An empty list copies the whole environment, which is how
// startXvfb() uses it.
std::vector<std::string> environmentWithout(std::initializer_list<std::string> names) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool drop = false;
        for (const auto& name : names)
            drop = drop || entry.rfind(name + "=", 0) == 0;
        if (!drop)
            environment.push_back(entry);
    }
    return environment;
}

std::vector<std::string> environmentWithoutADisplay() {
    // QT_QPA_PLATFORM goes too, because Qt would take its platform from it whatever displays there
    // are.
    return environmentWithout({"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
}

std::vector<std::string> ownLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        if (line.rfind("zahlenreigen:", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The screen must be open already, since open() is what sets its name.
std::vector<std::string> environmentOn(const Screen& screen) {
    std::vector<std::string> environment = environmentWithoutADisplay();
    environment.push_back("DISPLAY=" + screen.name());
    return environment;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    // With "/usr/bin:/bin" the first entry spans 0 to 8, the second 9 to 13; then from is 14, past
    // the size of 13, and the loop ends.
    for (std::size_t from = 0; from <= rest.size();) {
        std::size_t to = rest.find(':', from);
        if (to == std::string::npos)
            to = rest.size();
        if (access((rest.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0)
            return true;
        from = to + 1;
    }
    return false;
}

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

// Has Xvfb choose a free display number itself and report it through a pipe, so that test runs
// side by side do not collide. The line "99" becomes the name ":99". The number is written once
// the server is ready, so reading it also waits for the start.
std::optional<std::string> startXvfb(Process& xvfb) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    // Only the read end is closed on exec: Xvfb must inherit the write end, whose number it gets
    // as an argument.
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    // A server that resets when its last client leaves turns the next one away for a moment.
    const bool started =
        xvfb.start({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-noreset", "-screen", "0",
                    "1280x1024x24", "-nolisten", "tcp", "-dpi", "96"},
                   environmentWithout({}));
    // With this copy closed, an Xvfb that dies early ends the pipe, and the loop below stops at
    // once instead of waiting out its 10 seconds.
    close(pipeEnds[1]);
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    while (started && poll(&wait, 1, 10000) > 0) {
        char c;
        if (read(pipeEnds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeEnds[0]);
    if (number.empty())
        return std::nullopt;
    return ":" + number;
}

std::string titleOf(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char* data = nullptr;
    std::string title;
    // Reads up to 1024 units of 32 bits, that is 4096 bytes. A window without the property leaves
    // data null and so has an empty title.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &rest, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Searches depth first, a window before its children. A match that is not viewable is passed over,
// but its children are still searched.
Window findWindow(Display* display, Window top, const std::string& title) {
    if (titleOf(display, top) == title) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, top, &attributes) && attributes.map_state == IsViewable)
            return top;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, top, &root, &parent, &children, &count)) {
        // Stops at the first match, but falls through to XFree, as the list of children belongs to
        // the caller.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findWindow(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

Screen::~Screen() {
    // A server that a test stopped would never answer the goodbye.
    thaw();
    // The connection is closed while the server still runs; xvfb_, a member, is destroyed after
    // this body and only then kills it.
    if (display_)
        XCloseDisplay(asDisplay(display_));
}

// Prefers a display that is already set; xvfb_ then stays unstarted, which is how freeze() and
// shutDown() know that the server is not theirs. The error handler installed at the end holds for
// the whole process, so failed requests show only in the return values of the calls.
std::string Screen::open() {
    if (const char* set = std::getenv("DISPLAY"); set && *set) {
        name_ = set;
    } else {
        if (!onPath("Xvfb"))
            return "Xvfb is not installed, so the program cannot be started headless";
        auto started = startXvfb(xvfb_);
        if (!started)
            return "Xvfb did not start";
        name_ = *started;
    }
    display_ = XOpenDisplay(name_.c_str());
    if (!display_)
        return "cannot open display " + name_;
    // A window may vanish while the tree is walked (a closing prompt); Xlib would end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return "";
}

unsigned long Screen::waitForWindow(const std::string& title, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Looks only while time is left, so a limit of zero returns 0 without a search.
    while (std::chrono::steady_clock::now() < end) {
        if (Window window =
                findWindow(asDisplay(display_), DefaultRootWindow(asDisplay(display_)), title))
            return window;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

bool Screen::waitForKeyboard(unsigned long window, std::chrono::milliseconds limit) {
    Display* display = asDisplay(display_);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Zero (no focus) and PointerRoot are special values, not windows, so the climb below must
        // not query them.
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        // The keyboard may sit on a child of the window; climb to the top.
        while (focused != 0 && focused != PointerRoot && focused != window) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, focused, &root, &parent, &children, &count))
                break;
            if (children)
                XFree(children);
            // A window directly below the root has no further ancestor that could match, so this
            // round is over.
            if (parent == root)
                break;
            focused = parent;
        }
        if (focused == window)
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Looks once, without waiting; use waitForWindow() for a window that is still to come.
bool Screen::isShowing(const std::string& title) {
    return findWindow(asDisplay(display_), DefaultRootWindow(asDisplay(display_)), title) != 0;
}

int Screen::width(unsigned long window) {
    XWindowAttributes attributes;
    // Fails for a window that is gone, which the caller sees as -1.
    if (!XGetWindowAttributes(asDisplay(display_), window, &attributes))
        return -1;
    return attributes.width;
}

int Screen::height(unsigned long window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(asDisplay(display_), window, &attributes))
        return -1;
    return attributes.height;
}

unsigned long Screen::pixel(unsigned long window, int x, int y) {
    XImage* image = XGetImage(asDisplay(display_), window, x, y, 1, 1, AllPlanes, ZPixmap);
    // An image that cannot be read gives 0, the same value as a black pixel.
    if (!image)
        return 0;
    // Drops what lies above the 24 colour bits: 0xFF336699 becomes 0x336699.
    const unsigned long colour = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return colour;
}

void Screen::focus(unsigned long window) {
    XSetInputFocus(asDisplay(display_), window, RevertToParent, CurrentTime);
    // The sync makes sure that the server has handled the request; the pause leaves the program
    // time to react to it.
    XSync(asDisplay(display_), False);
    std::this_thread::sleep_for(200ms);
}

std::pair<int, int> Screen::position(unsigned long window) {
    Display* display = asDisplay(display_);
    int x = 0, y = 0;
    Window child = 0;
    // Translates the window's own corner to the root. This holds even when a window manager has
    // put the window in a frame, where its stored position would be relative to that frame.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

void Screen::move(unsigned long window, int x, int y) {
    XMoveWindow(asDisplay(display_), window, x, y);
    XSync(asDisplay(display_), False);
    std::this_thread::sleep_for(300ms);
}

void Screen::click(unsigned long window, int x, int y) {
    Display* display = asDisplay(display_);
    const auto [left, top] = position(window);
    // XTest takes screen coordinates: for a window at (100, 50), a click at (10, 20) moves the
    // pointer to (110, 70). The -1 stands for the screen the pointer is on.
    XTestFakeMotionEvent(display, -1, left + x, top + y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(200ms);
}

void Screen::type(const std::string& text) {
    for (const char c : text)
        press(std::string(1, c));
    std::this_thread::sleep_for(100ms);
}

// The key goes to whatever has the keyboard, so focus() or waitForKeyboard() belongs before it.
// Alt goes down first and up last, so that it is held for both key events.
void Screen::press(const std::string& key, bool withAlt) {
    Display* display = asDisplay(display_);
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    if (withAlt)
        XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (withAlt)
        XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XSync(display, False);
}

// Nests the key inside Ctrl in the same way as press() does with Alt, and likewise needs the
// keyboard to be on the right window.
void Screen::pressWithControl(const std::string& key) {
    Display* display = asDisplay(display_);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
}

// Sends the WM_DELETE_WINDOW message that window managers use. The program decides what follows
// and may show a prompt, so the window can still be there on return.
void Screen::close(unsigned long window) {
    Display* display = asDisplay(display_);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XSync(display, False);
}

void Screen::destroy(unsigned long window) {
    // The program gets no say here: the server removes the window and its children directly.
    XDestroyWindow(asDisplay(display_), window);
    XSync(asDisplay(display_), False);
}

bool Screen::freeze() {
    if (xvfb_.id() <= 0)
        return false;
    // What the test asked of the server before is answered first.
    XSync(asDisplay(display_), False);
    xvfb_.signal(SIGSTOP);
    return true;
}

void Screen::thaw() {
    // Does nothing without a private server, as signal() checks the pid, and does no harm to one
    // that is running, so the destructor can call it in every case.
    xvfb_.signal(SIGCONT);
}

// A frozen server must be thawed first, as closing the connection waits for it. Afterwards the
// methods that need the connection can no longer be used.
bool Screen::shutDown() {
    if (xvfb_.id() <= 0)
        return false;
    // Closed before the server ends, because Xlib exits the whole process when it finds its
    // connection broken.
    XCloseDisplay(asDisplay(display_));
    // Keeps the destructor from closing the connection a second time.
    display_ = nullptr;
    xvfb_.signal(SIGTERM);
    // False here means that the server outlived the 10 seconds; the Process destructor then kills
    // it.
    return xvfb_.waitForExit(10s).has_value();
}

} // namespace desktop
