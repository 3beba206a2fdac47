#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/label.h"
#include "uitest.h"

#include <gmock/gmock.h>
#include <ostream>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// How the animation inside the nested reaction gives the learner a chance to act.
struct Wait {
    const char* name;
    void (*wait)(ui::Platform&);
    // The caption the animation had written when the end came at yield 5.
    const char* lastCaption;
};

void PrintTo(const Wait& wait, std::ostream* out) {
    *out << wait.name;
}

const Wait waits[] = {
    {"Yield", [](ui::Platform& p) { p.yield(); }, "5"},
    // A pause loop waits without spending yields, so the script's next action comes at once.
    {"WaitForEvents", [](ui::Platform& p) { p.waitForEvents(); }, "1"},
};

// An animation in a reaction nested inside another, and a button that ends the program.
class EndingWindow : public uitest::ShownWindow {
protected:
    // Notes when the stack frame of a reaction is left.
    struct Unwound {
        EndingWindow& test;
        const char* what;
        ~Unwound() { test.note(what); }
    };

    EndingWindow() {
        cmdSort.onClick([this] {
            Unwound guard{*this, "cmdSort unwound"};
            note("cmdSort");
            chkRekursiv.setValue(ui::CheckBox::Checked);
            note("cmdSort went on");
        });
        chkRekursiv.onClick([this] {
            Unwound guard{*this, "chkRekursiv unwound"};
            for (int i = 1; i <= 100; ++i) {
                lblInfo.setCaption(std::to_string(i));
                wait(platform);
            }
            note("chkRekursiv went on");
        });
        cmdEnde.onClick([this] {
            note("cmdEnde");
            platform.endProgram();
        });
        platform.onWrite([this](const ui::Component& component, ui::Property) {
            if (platform.quitRequested())
                writtenAfterTheEnd.push_back(component.displayName());
        });
    }
    void SetUp() override {
        uitest::ShownWindow::SetUp();
        frmGrafisch.show();
    }

    ui::Label lblInfo{form, "lblInfo"};
    ui::CommandButton cmdSort{form, "cmdSort"};
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
    ui::CommandButton cmdEnde{form, "cmdEnde"};
    ui::Form frmGrafisch{"frmGrafisch"};
    void (*wait)(ui::Platform&) = waits[0].wait;
    std::vector<std::string> writtenAfterTheEnd;
};

class Ending : public EndingWindow, public ::testing::WithParamInterface<Wait> {
protected:
    Ending() { wait = GetParam().wait; }
};

TEST_P(Ending, EndingInsideNestedReactionsUnwindsEverythingAtOnce) {
    platform.atYield(5, [this] { cmdEnde.learnerClick(); });
    platform.atYield(8, [this] { note("later action"); });

    EXPECT_NO_THROW(learner([this] { cmdSort.learnerClick(); }));

    EXPECT_THAT(trace, ElementsAre("cmdSort", "cmdEnde", "chkRekursiv unwound", "cmdSort unwound"));
    EXPECT_EQ(lblInfo.caption(), GetParam().lastCaption);
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_THAT(writtenAfterTheEnd, IsEmpty());
    for (const ui::Form* window : ui::Form::all())
        EXPECT_FALSE(window->visible()) << window->name();
    EXPECT_EQ(ui::learnerEventDepth(), 0);

    // Nothing runs any more: neither a learner's action nor what the script still holds.
    learner([this] { note("a learner event after the end"); });
    EXPECT_THROW(platform.yield(), ui::ProgramEnded);
    EXPECT_THROW(platform.waitForEvents(), ui::ProgramEnded);
    EXPECT_EQ(trace.size(), 4u);
    EXPECT_THAT(writtenAfterTheEnd, IsEmpty());
}

TEST_F(EndingWindow, EndingFromAClickOutsideAnyAnimationReturnsToTheEventLoop) {
    EXPECT_NO_THROW(learner([this] { cmdEnde.learnerClick(); }));
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(frmGrafisch.visible());
    learner([this] { note("a learner event after the end"); });
    EXPECT_THAT(trace, ElementsAre("cmdEnde"));
}

INSTANTIATE_TEST_SUITE_P(Waits, Ending, ::testing::ValuesIn(waits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
