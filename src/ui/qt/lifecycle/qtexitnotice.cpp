#include "ui/qt/lifecycle/qtexitnotice.h"

#include "ui/qt/lifecycle/qtendfromoutside.h"

#include <cstdlib>

namespace ui {

namespace {

bool armed = false;
// Made before main, so that it outlasts the handler that exit() runs.
std::string armedFor;

extern "C" void sayWhyTheToolkitEndedTheProgram() {
    if (armed)
        sayWhyTheProgramEnds(armedFor, "the connection to the display is lost");
}

} // namespace

QtExitNotice::QtExitNotice(std::string programName) {
    armedFor = std::move(programName);
    static const bool registered = std::atexit(sayWhyTheToolkitEndedTheProgram) == 0;
    armed = registered;
}

QtExitNotice::~QtExitNotice() {
    armed = false;
}

} // namespace ui
