#pragma once

// A clipboard manager of the test's own on an X display: it holds CLIPBOARD_MANAGER, as a
// desktop's does, and is asked by a program that ends to save its clipboard (SAVE_TARGETS, the
// freedesktop.org clipboard manager protocol). One that answers fetches the clipboard's text
// from the program and says that it is saved; one that never answers takes the request and says
// nothing, as a manager that hangs.

#include <chrono>
#include <string>

namespace desktop {

class ClipboardManager {
public:
    enum class Kind { answering, silent };

    ClipboardManager() = default;
    ClipboardManager(const ClipboardManager&) = delete;
    ClipboardManager& operator=(const ClipboardManager&) = delete;
    ~ClipboardManager();

    // Empty on success, else why the manager could not take its place on the display.
    std::string take(const std::string& display, Kind kind);
    // Serves what the program asks for the time given; the silent kind reads nothing.
    void serve(std::chrono::milliseconds time);
    // The text saved so far.
    const std::string& saved() const { return saved_; }

private:
    void handle(void* event);

    void* display_ = nullptr;
    unsigned long window_ = 0;
    Kind kind_ = Kind::answering;
    // The request to save, until the text has come.
    unsigned long requestor_ = 0, property_ = 0, time_ = 0;
    std::string saved_;
};

} // namespace desktop
