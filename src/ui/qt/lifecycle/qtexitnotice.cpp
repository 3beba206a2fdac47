/*
 * The atexit handler stays registered for good; the guard's lifetime switches it through `armed`.
 */
#include "ui/qt/lifecycle/qtexitnotice.h"

#include "ui/qt/lifecycle/qtendfromoutside.h"

#include <cstdlib>

namespace ui {

namespace {

bool armed = false;

extern "C" void sayWhyTheToolkitEndedTheProgram() {
    if (armed)
        sayWhyTheProgramEnds("the connection to the display is lost");
}

} // namespace

QtExitNotice::QtExitNotice() {
    // Static, so that a second guard does not register the handler again.
    static const bool registered = std::atexit(sayWhyTheToolkitEndedTheProgram) == 0;
    armed = registered;
}

QtExitNotice::~QtExitNotice() {
    armed = false;
}

} // namespace ui
