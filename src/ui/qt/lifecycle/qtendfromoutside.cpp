#include "ui/qt/lifecycle/qtendfromoutside.h"

#include "ui/events.h"
#include "ui/platform.h"

#include <cstdio>

namespace ui {

void sayWhyTheProgramEnds(const std::string& why) {
    std::fprintf(stderr, "zahlenreigen: %s, so the program ends.\n", why.c_str());
    std::fflush(stderr);
}

void endProgramFromOutside(const std::string& why) {
    if (platform().ended())
        return;
    sayWhyTheProgramEnds(why);
    // Through the learner's door, so that an animation under way unwinds as it does for
    // "&Ende" and nothing escapes into the event loop.
    deliverLearnerEvent([] { platform().endProgram(); });
}

} // namespace ui
