#include "ui/qt/lifecycle/qtendfromoutside.h"

#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/lifecycle/qtlastline.h"

namespace ui {

std::string lineWhyTheProgramEnds(const std::string& why) {
    return programName() + ": " + why + ", so the program ends.\n";
}

void sayWhyTheProgramEnds(const std::string& why) {
    sayTheLastLine(lineWhyTheProgramEnds(why).c_str());
}

void endProgramFromOutside(const std::string& why) {
    if (platform().ended())
        return;
    sayWhyTheProgramEnds(why);
    // Through the learner's door, so that an animation under way unwinds as it does for the
    // learner's own end and nothing escapes into the event loop.
    deliverLearnerEvent([] { platform().endProgram(); });
}

} // namespace ui
