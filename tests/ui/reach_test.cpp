/*
 * Checks which buttons a learner's click can reach and that a press made in code reaches them
 * regardless. Two tables, the kinds of button and the situations a button can be in, are crossed
 * by both tests, with a new window for each pair. Each button's reaction raises one shared
 * counter, which tells whether the press got through.
 */
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/optionbutton.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>

namespace {

// Buttons of each kind, two frames deep, in a shown window.
struct Window {
    Window() {
        cmd.onClick([this] { ++reactions; });
        opt.onClick([this] { ++reactions; });
        chk.onClick([this] { ++reactions; });
        form.show();
    }
    // Stands before the form and the controls, so it is constructed before them and destroyed
    // after them.
    ui::ScriptedPlatform platform;
    ui::Form form{"frmTest"};
    ui::Frame fraOuter{form, "fraOuter"};
    ui::Frame fraInner{fraOuter, "fraInner"};
    ui::CommandButton cmd{fraInner, "cmd"};
    ui::OptionButton opt{fraInner, "opt"};
    ui::CheckBox chk{fraInner, "chk"};
    int reactions = 0;
};

// Lets the loops treat the three kinds alike. The functions take the window as an argument because
// lambdas without captures convert to plain function pointers.
struct ButtonKind {
    const char* name;
    ui::Control& (*button)(Window&);
    void (*learnerClick)(Window&);
    void (*pressInCode)(Window&);
};

const ButtonKind kinds[] = {
    {"command button", [](Window& w) -> ui::Control& { return w.cmd; },
     [](Window& w) { w.cmd.learnerClick(); }, [](Window& w) { w.cmd.setValue(true); }},
    {"option button", [](Window& w) -> ui::Control& { return w.opt; },
     [](Window& w) { w.opt.learnerClick(); }, [](Window& w) { w.opt.setValue(true); }},
    {"check box", [](Window& w) -> ui::Control& { return w.chk; },
     [](Window& w) { w.chk.learnerClick(); }, [](Window& w) { w.chk.setValue(1); }},
};

struct Situation {
    const char* name;
    // Called after the window is shown, so the state changes on a live window.
    void (*arrange)(Window&, ui::Control& button);
    bool learnerReaches;
};

const Situation situations[] = {
    {"usable", [](Window&, ui::Control&) {}, true},
    {"disabled", [](Window&, ui::Control& b) { b.setEnabled(false); }, false},
    {"hidden", [](Window&, ui::Control& b) { b.setVisible(false); }, false},
    {"in a disabled frame", [](Window& w, ui::Control&) { w.fraInner.setEnabled(false); }, false},
    {"in a hidden frame", [](Window& w, ui::Control&) { w.fraInner.setVisible(false); }, false},
    {"in a frame of a disabled frame",
     [](Window& w, ui::Control&) { w.fraOuter.setEnabled(false); }, false},
    {"in a frame of a hidden frame", [](Window& w, ui::Control&) { w.fraOuter.setVisible(false); },
     false},
    {"on a hidden window", [](Window& w, ui::Control&) { w.form.hide(); }, false},
};

TEST(Reach, ALearnerClickReachesOnlyAUsableButton) {
    for (const ButtonKind& kind : kinds)
        for (const Situation& situation : situations) {
            SCOPED_TRACE(std::string(kind.name) + " " + situation.name);
            // A new window for each pair keeps a disabled frame or a counted reaction from
            // carrying over into the next.
            Window w;
            situation.arrange(w, kind.button(w));
            ui::deliverLearnerEvent([&] { kind.learnerClick(w); });
            EXPECT_EQ(w.reactions, situation.learnerReaches ? 1 : 0);
            // Only the button clicked may change: a click on the check box must leave the option
            // unselected, and the other way round.
            EXPECT_EQ(w.opt.value(), &kind.button(w) == &w.opt && situation.learnerReaches);
            // Groups as (the kind is chk && the learner reaches it) ? 1 : 0, since ?: binds last.
            EXPECT_EQ(w.chk.value(), &kind.button(w) == &w.chk && situation.learnerReaches ? 1 : 0);
        }
}

TEST(Reach, APressInCodeWorksOnEveryButton) {
    for (const ButtonKind& kind : kinds)
        for (const Situation& situation : situations) {
            SCOPED_TRACE(std::string(kind.name) + " " + situation.name);
            Window w;
            situation.arrange(w, kind.button(w));
            // Not wrapped in a learner event: this is the program's own statement, and it must run
            // the reaction once even on a hidden window.
            kind.pressInCode(w);
            EXPECT_EQ(w.reactions, 1);
        }
}

} // namespace
