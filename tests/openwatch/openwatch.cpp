/*
 * Defines open, openat, fopen and their variants under the C library's own names, so that the
 * program's calls land here first. Each wrapper runs a waiting action for the path, then asks
 * whether the open may go on, and either fails with EACCES or forwards to the next definition of
 * the same symbol. arm and disarm bracket a watch; the one-shot action works whether or not a
 * watch is armed. The state is shared by the whole process under one mutex, so there is one watch
 * and one waiting action at a time.
 */
#include "openwatch.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <utility>

namespace openwatch {

namespace {

// Guards the six variables below. It is not recursive: code that holds it must not open a file,
// because the wrappers lock it again.
std::mutex watchLock;
bool armed = false;
std::vector<std::string> allowedPaths;
std::vector<std::string> allowedFolders;
std::vector<std::string> refusedPaths;
// Counts only while actionBeforeOpen holds something; a used-up action leaves its path behind
// here.
std::string pathToAct;
std::function<void()> actionBeforeOpen;

// The action waiting for this path, if any, run once and outside the lock: it may open files.
void actBefore(const char* path) {
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> hold(watchLock);
        if (!actionBeforeOpen || !path || pathToAct != path)
            return;
        // Taken out under the lock, the action runs once even if two threads open the path
        // together, and it may open the same path without starting itself again.
        action = std::exchange(actionBeforeOpen, {});
    }
    action();
}

// Whether the open may go on; a refused one is written down.
bool mayOpen(int directory, const char* path) {
    std::lock_guard<std::mutex> hold(watchLock);
    // A null path goes on to the real function unrecorded; building a std::string from it would be
    // undefined.
    if (!armed || !path)
        return true;
    std::string name = path;
    // With descriptor 7, "a.txt" becomes "<fd 7>/a.txt", so it does not pass for an allowed
    // "a.txt" of the working directory. An absolute path ignores the descriptor and keeps its
    // spelling.
    if (directory != AT_FDCWD && !name.empty() && name.front() != '/')
        name = "<fd " + std::to_string(directory) + ">/" + name;
    if (std::find(allowedPaths.begin(), allowedPaths.end(), name) != allowedPaths.end())
        return true;
    // Searching backwards from position 0 tests for a prefix alone. Names are compared as text and
    // not resolved, so one with "/../" in it, which could lead out of the folder, gets no
    // permission from a folder.
    for (const std::string& folder : allowedFolders)
        if (name.rfind(folder, 0) == 0 && name.find("/../") == std::string::npos)
            return true;
    refusedPaths.push_back(std::move(name));
    return false;
}

// RTLD_NEXT skips the wrapper itself, which would otherwise call itself without end. The cast
// checks nothing: Function has to match the real signature.
template <typename Function> Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list arguments) {
    // A caller passes a mode only with O_CREAT or O_TMPFILE, and reading a missing argument is
    // undefined. O_TMPFILE shares bits with O_DIRECTORY, so all its bits are compared; a plain
    // directory open has no mode.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

int refuse() {
    errno = EACCES;
    return -1;
}

} // namespace

void arm(std::vector<std::string> allowed, std::vector<std::string> folders) {
    std::lock_guard<std::mutex> hold(watchLock);
    allowedPaths = std::move(allowed);
    allowedFolders = std::move(folders);
    // Refusals of an earlier watch must not turn up in the result of this one.
    refusedPaths.clear();
    armed = true;
}

std::vector<std::string> disarm() {
    std::lock_guard<std::mutex> hold(watchLock);
    armed = false;
    return std::exchange(refusedPaths, {});
}

void beforeOpening(std::string path, std::function<void()> action) {
    std::lock_guard<std::mutex> hold(watchLock);
    pathToAct = std::move(path);
    // Replaces an action still waiting, as there is room for one.
    actionBeforeOpen = std::move(action);
}

} // namespace openwatch

using openwatch::actBefore;
using openwatch::mayOpen;
using openwatch::next;

extern "C" {

// The real function is looked up at the first open let through and then kept. The mode is passed
// on even when it is 0, since the real function reads it only for flags that create a file.
#define ZR_WATCHED_OPEN(name)                                                                      \
    int name(const char* path, int flags, ...) {                                                   \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        const mode_t mode = openwatch::modeOf(flags, arguments);                                   \
        va_end(arguments);                                                                         \
        actBefore(path);                                                                           \
        if (!mayOpen(AT_FDCWD, path))                                                              \
            return openwatch::refuse();                                                            \
        static const auto real = next<int (*)(const char*, int, ...)>(#name);                      \
        return real(path, flags, mode);                                                            \
    }

#define ZR_WATCHED_OPENAT(name)                                                                    \
    int name(int directory, const char* path, int flags, ...) {                                    \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        const mode_t mode = openwatch::modeOf(flags, arguments);                                   \
        va_end(arguments);                                                                         \
        actBefore(path);                                                                           \
        if (!mayOpen(directory, path))                                                             \
            return openwatch::refuse();                                                            \
        static const auto real = next<int (*)(int, const char*, int, ...)>(#name);                 \
        return real(directory, path, flags, mode);                                                 \
    }

// The C library's headers turn some two-argument opens into these calls when a program is built
// with _FORTIFY_SOURCE. They have no mode to pass on.
#define ZR_WATCHED_FORTIFIED_OPEN(name)                                                            \
    int name(const char* path, int flags) {                                                        \
        actBefore(path);                                                                           \
        if (!mayOpen(AT_FDCWD, path))                                                              \
            return openwatch::refuse();                                                            \
        static const auto real = next<int (*)(const char*, int)>(#name);                           \
        return real(path, flags);                                                                  \
    }

// A failed stream open is a null pointer, so refuse() with its -1 does not serve here.
#define ZR_WATCHED_FOPEN(name)                                                                     \
    FILE* name(const char* path, const char* mode) {                                               \
        actBefore(path);                                                                           \
        if (!mayOpen(AT_FDCWD, path)) {                                                            \
            errno = EACCES;                                                                        \
            return nullptr;                                                                        \
        }                                                                                          \
        static const auto real = next<FILE* (*)(const char*, const char*)>(#name);                 \
        return real(path, mode);                                                                   \
    }

ZR_WATCHED_OPEN(open)
ZR_WATCHED_OPEN(open64)
ZR_WATCHED_OPENAT(openat)
ZR_WATCHED_OPENAT(openat64)
ZR_WATCHED_FORTIFIED_OPEN(__open_2)
ZR_WATCHED_FORTIFIED_OPEN(__open64_2)
ZR_WATCHED_FOPEN(fopen)
ZR_WATCHED_FOPEN(fopen64)
}
