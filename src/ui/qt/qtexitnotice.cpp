/*
 * Prints a line to stderr when the process runs its exit handlers while a QtExitNotice still
 * exists; destroying the object first keeps the end silent.
 */
#include "qtexitnotice.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

bool armed = false;

extern "C" void sayWhyTheToolkitEndedTheProgram() {
    if (armed)
        std::fputs("zahlenreigen: the connection to the display is lost, so the program ends.\n",
                   stderr);
}

} // namespace

QtExitNotice::QtExitNotice() {
    static const bool registered = std::atexit(sayWhyTheToolkitEndedTheProgram) == 0;
    armed = registered;
}

QtExitNotice::~QtExitNotice() {
    armed = false;
}

} // namespace ui
