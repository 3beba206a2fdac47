#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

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
    virtual void showHelp(const std::string& file, int command, std::int32_t context) = 0;

    // The renderer for windows as they load; none draws nothing.
    virtual Renderer* renderer() = 0;

    // Ends the program at once: every window is hidden, the event loop is told to quit, and
    // ProgramEnded unwinds whatever is running.
    [[noreturn]] void endProgram();
    bool ended() const { return ended_; }

protected:
    virtual void deliverPendingEvents() = 0;
    virtual void waitAndDeliverEvents() = 0;
    // The platform's monotonic clock, in nanoseconds from its fixed origin.
    virtual std::int64_t clockNanoseconds() const = 0;
    // Suspends the thread until the clock reads `wake`, the tick that ends a sleep of
    // `milliseconds`; for a sleep of 0 `wake` is now.
    virtual void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) = 0;
    virtual void quitEventLoop() = 0;

private:
    void throwIfEnded() const;
    void runHeldActions();

    std::string helpFile_;
    bool ended_ = false;
    bool asleep_ = false;
    std::vector<std::function<void()>> held_;
};

// The platform the program runs on; one is installed before any window is made.
Platform& platform();
void installPlatform(Platform* platform);

} // namespace ui
