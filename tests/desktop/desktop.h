#pragma once

// Drives the real program on an X display, as a learner at the keyboard would: starts it,
// finds its windows by title, presses keys and closes windows.

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace desktop {

class Process {
public:
    Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Starts the program; `standardError`, if given, receives its error output.
    bool start(const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, int standardError = -1);
    // The exit status, if the process ended within the time.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    pid_t id() const { return pid_; }
    // Processor time used so far, user and system, in seconds.
    double cpuSeconds() const;
    // Sends the process a signal, as kill(1) does.
    void signal(int number);

private:
    pid_t pid_ = -1;
};

// What a program that ran to its end wrote, and its exit status; no status if it did not end
// within the time.
struct Run {
    std::optional<int> status;
    std::string output, errors;
};
Run runToTheEnd(const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment,
                std::chrono::milliseconds limit = std::chrono::seconds(10));

// The environment of this process without the named variables.
std::vector<std::string> environmentWithout(std::initializer_list<std::string> names);
// The environment of this process without a display of any kind.
std::vector<std::string> environmentWithoutADisplay();
bool onPath(const std::string& program);
// The lines of our own among what the program wrote to stderr; Qt's warnings are not ours.
std::vector<std::string> ownLines(const std::string& output);

// An X display: the one DISPLAY names, or a private Xvfb started for the purpose.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    // Empty on success, else why there is no display.
    std::string open();
    const std::string& name() const { return name_; }

    // The id of the viewable top-level window with this title, or 0 once the time is up.
    unsigned long waitForWindow(const std::string& title,
                                std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Whether the window (or a widget of it) has the keyboard within the limit: a window shows
    // before the window system hands it the keyboard.
    bool waitForKeyboard(unsigned long window,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool isShowing(const std::string& title);
    int width(unsigned long window);
    int height(unsigned long window);
    // The colour of one pixel of the window, as 0x00RRGGBB.
    unsigned long pixel(unsigned long window, int x, int y);
    void focus(unsigned long window);
    // Where the window stands on the screen, and a move of it, as a learner makes with the
    // window system.
    std::pair<int, int> position(unsigned long window);
    void move(unsigned long window, int x, int y);
    // A click of the left mouse button at a point of the window.
    void click(unsigned long window, int x, int y);
    // Types the text's characters, one key each (digits and plain letters).
    void type(const std::string& text);
    // Presses a key, with Alt held if asked ("Return", "s", "BackSpace").
    void press(const std::string& key, bool withAlt = false);
    // Presses a key with Ctrl held ("a", "c").
    void pressWithControl(const std::string& key);
    // Asks the window to close, as its close box does.
    void close(unsigned long window);
    // Destroys the window outright, as xdotool windowclose does, without asking its program.
    void destroy(unsigned long window);
    // Ends the private Xvfb, so that every program on it loses its connection. False when the
    // display is not ours to end.
    bool shutDown();
    // Stops the private Xvfb (SIGSTOP): it keeps every connection and answers none, as a hung
    // server does, until thaw(). False when the display is not ours to stop. While it is
    // frozen, nothing else of the screen may be asked: the answer would never come.
    bool freeze();
    void thaw();

private:
    Process xvfb_;
    std::string name_;
    void* display_ = nullptr;
};

// The environment of this process with this screen as its only display.
std::vector<std::string> environmentOn(const Screen& screen);

} // namespace desktop
