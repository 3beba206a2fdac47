#include "ui/qt/lifecycle/qtendfromoutside.h"

#include "ui/events.h"
#include "ui/platform.h"

#include <cstdio>

namespace ui {

void sayWhyTheProgramEnds(const std::string& programName, const std::string& why) {
    std::fprintf(stderr, "%s: %s, so the program ends.\n", programName.c_str(), why.c_str());
    std::fflush(stderr);
}

void endProgramFromOutside(const std::string& programName, const std::string& why) {
    if (platform().ended())
        return;
    sayWhyTheProgramEnds(programName, why);
    // Through the learner's door, so that an animation under way unwinds as it does for the
    // learner's own end and nothing escapes into the event loop.
    deliverLearnerEvent([] { platform().endProgram(); });
}

} // namespace ui
