// A control's context menu: in no menu bar, its entries usable while the control is.
#include "ui/commandbutton.h"
#include "ui/contextmenu.h"
#include "ui/frame.h"
#include "ui/picturebox.h"
#include "uitest.h"

#include <gmock/gmock.h>

// The picture box lies in a frame and the frame in the window, so the tests can see whether the
// state of an outer container reaches the menu.
class ContextMenus : public uitest::ShownWindow {
protected:
    ContextMenus() {
        menBild.setCaption("Bild");
        menBildNeu.setCaption("neu");
        menBildNeu.onClick([this] { note("neu"); });
    }
    // A click that is refused leaves no note, so an empty trace means the entry could not be used.
    void choose() {
        learner([this] { menBildNeu.learnerClick(); });
    }

    // Each member is built on the one before it, so this order has to stay; destruction then runs
    // from the entry back to the frame.
    ui::Frame fraRahmen{form, "fraRahmen"};
    ui::PictureBox picBild{fraRahmen, "picBild"};
    ui::ContextMenu menBild{picBild, "menBild"};
    ui::MenuEntry menBildNeu{menBild, "menBildNeu"};
};

TEST_F(ContextMenus, BelongToTheirControlAndToNoMenuBar) {
    EXPECT_EQ(&menBild.owner(), &picBild);
    // The window is found through the picture box and its frame, and it lists the menu although it
    // does not own it directly.
    EXPECT_EQ(&menBild.form(), &form);
    EXPECT_THAT(form.contextMenus(), ::testing::ElementsAre(&menBild));
    EXPECT_TRUE(form.menuBar().empty());
    EXPECT_EQ(menBildNeu.parentEntry(), &menBild);
    choose();
    EXPECT_THAT(trace, ::testing::ElementsAre("neu"));
}

TEST_F(ContextMenus, OpenOnlyWhereTheirControlCanBeUsed) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // Each case takes away one condition, from the entry itself out to the window.
    const Case cases[] = {
        {"menu disabled", [this] { menBild.setEnabled(false); }},
        {"entry disabled", [this] { menBildNeu.setEnabled(false); }},
        {"control disabled", [this] { picBild.setEnabled(false); }},
        {"container hidden", [this] { fraRahmen.setVisible(false); }},
        {"window hidden", [this] { form.hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        choose();
        EXPECT_TRUE(trace.empty());
        // Everything is restored whichever case ran, so the next one starts from a usable menu.
        // The second click proves that the change alone had blocked the first.
        menBild.setEnabled(true);
        menBildNeu.setEnabled(true);
        picBild.setEnabled(true);
        fraRahmen.setVisible(true);
        form.show();
        choose();
        EXPECT_THAT(trace, ::testing::ElementsAre("neu"));
        trace.clear();
    }
}

// Uses its own window instead of the fixture, whose menu lives as long as the test does.
TEST(ContextMenu, LeavesItsWindowWhenItGoes) {
    ui::ScriptedPlatform platform;
    ui::Form form{"frmTest"};
    ui::PictureBox picBild{form, "picBild"};
    {
        ui::ContextMenu menBild{picBild, "menBild"};
        ui::MenuEntry menBildNeu{menBild, "menBildNeu"};
        EXPECT_EQ(form.contextMenus().size(), 1u);
    }
    // The window keeps pointers to its context menus, so one left here would point to a destroyed
    // object.
    EXPECT_TRUE(form.contextMenus().empty());
}

// SetFocus in code: the keyboard goes where the learner could take it, and its reaction runs.
TEST_F(ContextMenus, SetFocusGivesTheKeyboardToAControlTheLearnerCanReach) {
    ui::CommandButton cmdA{form, "cmdA"};
    ui::CommandButton cmdB{form, "cmdB"};
    learner([&] { cmdA.setFocus(); });
    EXPECT_EQ(form.activeControl(), &cmdA);
    // Asking for a disabled button is no error: the keyboard stays where it was, on cmdA.
    cmdB.setEnabled(false);
    learner([&] { cmdB.setFocus(); });
    EXPECT_EQ(form.activeControl(), &cmdA);
    cmdB.setEnabled(true);
    learner([&] { cmdB.setFocus(); });
    EXPECT_EQ(form.activeControl(), &cmdB);
}
