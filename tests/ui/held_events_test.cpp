// A learner's action that reaches the windows while the program sleeps (a screen reader's
// press, answered between the slices of a sleep) waits for the next yield, as a click
// arriving then would: never in the middle of a step, and not at all once the program ended.
#include "ui/commandbutton.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/scripted/scriptedplatform.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The scripted platform, with something handed in during each sleep.
class SleepWithACall : public ui::ScriptedPlatform {
public:
    std::function<void()> duringSleep;

protected:
    void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) override {
        if (duringSleep) {
            auto call = std::move(duringSleep);
            call();
        }
        ui::ScriptedPlatform::suspendUntil(wake, milliseconds);
    }
};

class ActionsDuringASleep : public ::testing::Test {
protected:
    ActionsDuringASleep() {
        form.show();
        cmdPause.onClick([this] { trace.push_back("cmdPause clicked"); });
        cmdEnde.onClick([this] {
            trace.push_back("cmdEnde clicked");
            platform.endProgram();
        });
    }

    // A step of a motion: write, sleep, yield; the trace says where the step stood.
    void step(const std::string& name) {
        trace.push_back(name + " begins");
        platform.sleep(16);
        trace.push_back(name + " slept");
        platform.yield();
        trace.push_back(name + " yielded");
    }

    SleepWithACall platform;
    ui::Form form{"frmTest"};
    ui::CommandButton cmdPause{form, "cmdPause"};
    ui::CommandButton cmdEnde{form, "cmdEnde"};
    std::vector<std::string> trace;
};

TEST_F(ActionsDuringASleep, WaitForTheNextYield) {
    ui::deliverLearnerEvent([this] {
        platform.duringSleep = [this] {
            ui::deliverLearnerEvent([this] { cmdPause.learnerClick(); });
            trace.push_back("press handed in");
        };
        step("step 1");
        step("step 2");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"step 1 begins", "press handed in", "step 1 slept",
                                               "cmdPause clicked", "step 1 yielded",
                                               "step 2 begins", "step 2 slept", "step 2 yielded"}));
}

TEST_F(ActionsDuringASleep, AfterAnEndAtTheYieldNoneRuns) {
    ui::deliverLearnerEvent([this] {
        platform.duringSleep = [this] {
            ui::deliverLearnerEvent([this] { cmdEnde.learnerClick(); });
            ui::deliverLearnerEvent([this] { cmdPause.learnerClick(); });
        };
        step("step 1");
        step("step 2");
    });
    EXPECT_EQ(trace,
              (std::vector<std::string>{"step 1 begins", "step 1 slept", "cmdEnde clicked"}));
    EXPECT_TRUE(platform.ended());
}

TEST_F(ActionsDuringASleep, OutsideASleepRunAtOnce) {
    ui::deliverLearnerEvent([this] { cmdPause.learnerClick(); });
    EXPECT_EQ(trace, std::vector<std::string>{"cmdPause clicked"});
    EXPECT_FALSE(platform.asleep());
}

} // namespace
