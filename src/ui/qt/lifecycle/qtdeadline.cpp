/*
 * Two one-shot POSIX timers, one for the start and one for the ending, raise SIGALRM, and one
 * handler serves both. The line and status it ends with depend on the stored lines, not on which
 * timer fired: a set endingLine gives status 0, otherwise the status is 1. `prepared` is set last,
 * and until then arming and disarming return without effect.
 */
#include "ui/qt/lifecycle/qtdeadline.h"

#include "ui/qt/lifecycle/qtlastline.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace ui {

namespace {

enum Deadline : int { kStart = 1, kEnding = 2 };

constexpr long kEndingMilliseconds = 1000;

bool prepared = false;
timer_t startTimer{};
timer_t endingTimer{};
std::atomic<const char*> startLine{nullptr};
std::atomic<const char*> endingLine{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free, "a signal handler reads the lines");

void setTimer(timer_t timer, long milliseconds) {
    itimerspec when{};
    // 1500 ms become 1 s and 500,000,000 ns, as tv_nsec must stay below a second. 0 ms give an
    // all-zero time, which disarms the timer; it_interval stays zero, so it fires once.
    when.it_value.tv_sec = milliseconds / 1000;
    when.it_value.tv_nsec = milliseconds % 1000 * 1'000'000;
    timer_settime(timer, 0, &when, nullptr);
}

extern "C" void endAtTheDeadline(int, siginfo_t* info, void*) {
    // An alarm sent from outside is none of ours.
    if (info->si_code != SI_TIMER)
        return;
    // A signal's end wins over a start that would have failed: its line, its status.
    const char* ending = endingLine.load();
    const char* line = ending ? ending : startLine.load();
    if (line)
        sayTheLastLine(line);
    // Runs no atexit handlers or static destructors, which a signal handler must not enter.
    _exit(ending ? 0 : 1);
}

bool makeTimer(Deadline which, timer_t* timer) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    event.sigev_value.sival_int = which;
    return timer_create(CLOCK_MONOTONIC, &event, timer) == 0;
}

} // namespace

void prepareTheDeadlines() {
    if (prepared)
        return;
    struct sigaction action {};
    action.sa_sigaction = endAtTheDeadline;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    if (sigaction(SIGALRM, &action, nullptr) != 0)
        return;
    if (!makeTimer(kStart, &startTimer))
        return;
    if (!makeTimer(kEnding, &endingTimer)) {
        timer_delete(startTimer);
        return;
    }
    prepared = true;
}

void armTheStartDeadline(const char* line, long milliseconds) {
    if (!prepared || endingLine.load())
        return;
    // Stored before the timer runs, so that the handler finds it; disarming goes the other way
    // round.
    startLine.store(line);
    setTimer(startTimer, milliseconds);
}

void disarmTheStartDeadline() {
    if (!prepared)
        return;
    setTimer(startTimer, 0);
    startLine.store(nullptr);
}

void armTheEndingDeadline(const char* line) {
    if (!prepared)
        return;
    const char* none = nullptr;
    // Only the call that finds no line stored goes on, so a second signal neither changes the line
    // nor restarts the time.
    if (!endingLine.compare_exchange_strong(none, line))
        return;
    setTimer(startTimer, 0);
    setTimer(endingTimer, kEndingMilliseconds);
}

void disarmTheEndingDeadline() {
    if (prepared)
        setTimer(endingTimer, 0);
}

} // namespace ui
