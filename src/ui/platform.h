#pragma once

#include "output.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;
class Renderer;

// Thrown out of every yield once the program has ended, so that a running animation unwinds
// at once. Deliberately not a std::exception: nothing but the event boundary may catch it.
struct ProgramEnded {};

// The system timer of the classic desktop ticks 64 times a second.
inline constexpr std::int64_t kTickNanoseconds = 15'625'000;

// The first tick at or after `nanoseconds`, ticks counted from the clock's origin.
constexpr std::int64_t firstTickAtOrAfter(std::int64_t nanoseconds) {
    const std::int64_t ticks = nanoseconds / kTickNanoseconds;
    const std::int64_t onTick = ticks * kTickNanoseconds;
    if (onTick == nanoseconds)
        return onTick;
    return nanoseconds > 0 ? onTick + kTickNanoseconds : onTick;
}

// Help viewer commands.
inline constexpr int kHelpContext = 1;
inline constexpr int kHelpFinder = 11;
// The topic that holds a heading, opened at that heading.
inline constexpr int kHelpKey = 0x101;

// The size the windows are shown at when nobody asked for another, in per cent.
inline constexpr int kNormalViewPercent = 100;

// A window as its code lays it out: its client area in twips at the normal size, and whether a
// menu bar stands over it.
struct WindowMeasure {
    float clientWidth = 0;
    float clientHeight = 0;
    bool menuBar = false;
};

// Everything the windows take from the operating system.
class Platform {
public:
    virtual ~Platform() = default;

    // Delivers every pending event, repaints included, then returns.
    void yield();
    // Waits until at least one event has come and delivers it: a paused animation waits
    // here without using the processor.
    void waitForEvents();
    // Suspends the thread; no event is handled meanwhile. As on the classic desktop, a sleep
    // ends on the first tick of the system timer at or after its end, so every step of a
    // motion lasts a whole tick and the beat does not depend on how long a repaint takes.
    // Zero returns at once.
    void sleep(std::uint32_t milliseconds);
    // Whether the thread is inside a sleep. A platform may answer a screen reader's questions
    // meanwhile; a learner's action that arrives with them waits for the next yield, as a
    // click arriving then would.
    bool asleep() const { return asleep_; }
    void holdUntilYield(std::function<void()> action) { held_.push_back(std::move(action)); }

    virtual float twipsPerPixelX() const = 0;
    virtual float twipsPerPixelY() const = 0;

    // A modal prompt with OK and Cancel; Cancel gives the empty text.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) = 0;

    virtual void reseedRandomFromClock() = 0;
    // The next fraction of the generator, 0 <= r < 1.
    virtual double nextRandom() = 0;

    // The decimal separator of the desktop's locale, as UTF-8.
    virtual std::string decimalSeparator() const = 0;

    virtual std::string programFolder() const = 0;
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string path) { helpFile_ = std::move(path); }
    // `key` is the heading kHelpKey opens at; the other commands pass it by.
    virtual void showHelp(const std::string& file, int command, std::int32_t context,
                          const std::string& key) = 0;

    // Whether a screen reader is listening to the program.
    virtual bool screenReaderActive() const = 0;

    // What goes out of the program: the clipboard, a file, the printer, and a message about
    // them. The dialogs are modal.
    virtual void setClipboardText(const std::string& text) = 0;
    // The desktop's dialog for the file to save, offering these kinds; nothing when cancelled.
    virtual std::optional<SaveChoice> chooseFileToSave(const std::string& title,
                                                       const std::string& suggestedName,
                                                       const std::vector<FileType>& types) = 0;
    // The dialog never asks about replacing a file: whoever writes asks about the name written.
    // Whether anything stands at the path: a file, a folder, a device, a link even to nothing.
    virtual bool somethingStandsAt(const std::string& path) const = 0;
    // Writes the whole file or nothing: what stood there before stays when writing fails.
    virtual WriteResult writeFile(const std::string& path, const std::string& bytes) = 0;
    // The desktop's print dialog, then the table on the printer or into the file chosen there.
    virtual PrintResult printTable(const PrintedTable& table) = 0;
    // The desktop's print dialog, then the sheet's pages on the printer or into the file.
    virtual PrintResult printSheet(const PrintedSheet& sheet) = 0;
    // A modal message with OK.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    // A modal question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;

    // The renderer for windows as they load; none draws nothing.
    virtual Renderer* renderer() = 0;

    // The size the windows are shown at, in per cent of their normal size, for a projector:
    // the renderer makes that many more pixels of a twip, and fonts and lines grow alike. The
    // twips per pixel above stay the screen's, so the windows' code and their motions, which
    // work in twips and ticks, are the same at every size. Every window without a size of its
    // own (Form::setViewPercent) takes a new size at once, and a window loaded later comes at
    // it; the application's font, of menus, prompts and the manual, always does.
    int viewPercent() const { return viewPercent_; }
    void setViewPercent(int percent);
    // Whether a window of these measures, shown at `percent`, fits into the screen's area for
    // windows, with the frame the window system gives it.
    virtual bool fitsOnScreen(const WindowMeasure& window, int percent) const = 0;
    // The largest whole per cent at which a window of these measures, its menu bar included and
    // without a frame, fits into the whole screen: its size in full screen. At least 1.
    virtual int fullScreenPercent(const WindowMeasure& window) const = 0;
    // The client area, in twips at the normal size, that a window which wants `wanted` and may
    // shrink down to `least` takes at `percent` beside `neighbour`, so as not to cover it (see
    // fitBeside in placement.h): `wanted` where a side has room for it, where no side holds
    // `least` or where the neighbour is not shown.
    virtual WindowMeasure roomBeside(const Form& neighbour, const WindowMeasure& wanted,
                                     const WindowMeasure& least, int percent) const = 0;

    // The one setting the program keeps from one run to the next, by its key; empty when it
    // was never kept.
    virtual std::string rememberedSetting(const std::string& key) const = 0;
    virtual void rememberSetting(const std::string& key, const std::string& value) = 0;

    // Ends the program at once: what the layers above asked ending to do is done (the windows
    // hide themselves), the event loop is told to quit, and ProgramEnded unwinds whatever is
    // running.
    [[noreturn]] void endProgram();
    bool ended() const { return ended_; }
    // A step every ending takes before the event loop is told to quit, in the order they were
    // asked for, whichever platform ends. The platform knows nothing of what it ends.
    static void whenEnding(std::function<void()> step);

protected:
    virtual void deliverPendingEvents() = 0;
    virtual void waitAndDeliverEvents() = 0;
    // The platform's monotonic clock, in nanoseconds from its fixed origin.
    virtual std::int64_t clockNanoseconds() const = 0;
    // Suspends the thread until the clock reads `wake`, the tick that ends a sleep of
    // `milliseconds`; for a sleep of 0 `wake` is now.
    virtual void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) = 0;
    virtual void quitEventLoop() = 0;
    // Shows the windows at the new size.
    virtual void showAtViewPercent(int percent) = 0;

private:
    void throwIfEnded() const;
    void runHeldActions();

    std::string helpFile_;
    bool ended_ = false;
    int viewPercent_ = kNormalViewPercent;
    bool asleep_ = false;
    std::vector<std::function<void()>> held_;
};

// The platform the program runs on; one is installed before any window is made.
Platform& platform();
void installPlatform(Platform* platform);

} // namespace ui
