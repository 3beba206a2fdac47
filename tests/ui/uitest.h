#pragma once

#include "ui/events.h"
#include "ui/form.h"
#include "ui/scripted/scriptedplatform.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace uitest {

// Presses Tab this many times in the window; the names of the controls the focus came to.
inline std::vector<std::string> tabs(ui::Form& form, int count) {
    std::vector<std::string> reached;
    for (int i = 0; i < count; ++i) {
        ui::deliverLearnerEvent([&] { form.learnerTab(); });
        reached.push_back(form.activeControl() ? form.activeControl()->name() : "none");
    }
    return reached;
}

// A shown window on the scripted platform; each test adds the few controls it needs and writes
// what its reactions do into the trace. It is shown before they come, so its first showing
// gives the focus to none of them.
class ShownWindow : public ::testing::Test {
protected:
    ShownWindow() { form.show(); }

    // Hands a learner's action to the windows as the event loop does.
    static void learner(const std::function<void()>& action) { ui::deliverLearnerEvent(action); }
    void note(std::string entry) { trace.push_back(std::move(entry)); }
    std::vector<std::string> tabs(int count) { return uitest::tabs(form, count); }

    ui::ScriptedPlatform platform;
    ui::Form form{"frmTest"};
    std::vector<std::string> trace;
};

} // namespace uitest
