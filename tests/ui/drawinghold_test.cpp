// A window that holds its drawing: its peers learn nothing until the hold ends, then every
// changed property once, in the order it was first changed.
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/drawinghold.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/scripted/scriptedplatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Properties without a case come back as their number, so an unexpected write still appears in a
// failed list instead of being lost.
std::string nameOf(ui::Property property) {
    switch (property) {
    case ui::Property::Caption:
        return "Caption";
    case ui::Property::Left:
        return "Left";
    case ui::Property::BackColor:
        return "BackColor";
    case ui::Property::Visible:
        return "Visible";
    case ui::Property::Focus:
        return "Focus";
    default:
        return std::to_string(static_cast<int>(property));
    }
}

class HeldDrawing : public ::testing::Test {
protected:
    HeldDrawing() {
        lblEl.load(2);
        form.show();
        other.show();
        // The listener is installed last, so what loading lblEl(2) and showing the two windows
        // writes is not recorded and drawn starts empty.
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            drawn.push_back(component.displayName() + "." + nameOf(property));
        });
    }
    // This runs before the members are destroyed. The listener pushes into drawn, which is
    // declared last and so destroyed first; removing it here means that no write during the
    // controls' destruction can touch a dead vector.
    ~HeldDrawing() override { platform.onWrite(nullptr); }

    // Declared first, so the platform exists before the windows and outlives them.
    ui::ScriptedPlatform platform;
    ui::Form form{"frmTest"};
    ui::Label lblA{form, "lblA"};
    ui::Label lblB{form, "lblB"};
    ui::CommandButton cmdA{form, "cmdA"};
    ui::ControlArray<ui::Label> lblEl{form, "lblEl"};
    ui::Form other{"frmOther"};
    ui::Label lblC{other, "lblC"};
    std::vector<std::string> drawn;
};

TEST_F(HeldDrawing, NothingIsDrawnUntilTheHoldEndsThenEachChangeOnceInTheOrderMade) {
    // The optional lets the test end the hold at a chosen line with reset() rather than at the end
    // of the scope.
    std::optional<ui::DrawingHold> hold(form);
    lblA.setCaption("1");
    lblB.setLeft(10);
    lblA.setCaption("2");
    lblA.setBackColor(0xFFC0C0);
    lblB.setLeft(20);
    EXPECT_THAT(drawn, IsEmpty());
    // The properties hold what code wrote.
    EXPECT_EQ(lblA.caption(), "2");
    EXPECT_EQ(lblB.left(), 20);

    hold.reset();
    // Five changes become three writes. The caption of lblA was set first and third but keeps its
    // first place, ahead of lblB.Left.
    EXPECT_THAT(drawn, ElementsAre("lblA.Caption", "lblB.Left", "lblA.BackColor"));
    drawn.clear();
    lblA.setCaption("3");
    EXPECT_THAT(drawn, ElementsAre("lblA.Caption")) << "drawn at once again";
}

TEST_F(HeldDrawing, TheWindowsFocusShowingAndOtherWindowsAreNotHeld) {
    std::optional<ui::DrawingHold> hold(form);
    form.setCaption("Titel");
    // A screen reader follows the focus at once, whatever the window draws.
    cmdA.setFocus();
    form.hide();
    lblC.setCaption("anderes Fenster");
    EXPECT_THAT(drawn, ElementsAre("frmTest.Focus", "frmTest.Visible", "lblC.Caption"));
    hold.reset();
    // drawn was not cleared, so the full list shows the caption of the window, though set first,
    // arriving last: it alone was held.
    EXPECT_THAT(drawn,
                ElementsAre("frmTest.Focus", "frmTest.Visible", "lblC.Caption", "frmTest.Caption"));
}

TEST_F(HeldDrawing, AControlThatGoesAwayMeanwhileIsNotDrawn) {
    std::optional<ui::DrawingHold> hold(form);
    ui::deliverLearnerEvent([this] {
        // This is the first change held, so if unloading the element did not drop it, it would
        // stand before lblA.Caption in the list.
        lblEl(2).setCaption("weg");
        lblA.setCaption("da");
        lblEl.unload(2);
    });
    hold.reset();
    EXPECT_THAT(drawn, ElementsAre("lblA.Caption"));
}

TEST_F(HeldDrawing, AHoldThatEndsAfterTheProgramDrawsNothingMore) {
    std::optional<ui::DrawingHold> hold(form);
    lblA.setCaption("vor dem Ende");
    ui::deliverLearnerEvent([this] { platform.endProgram(); });
    // Drops whatever was written up to and during the end, so the check below sees only what
    // releasing the hold adds.
    drawn.clear();
    hold.reset();
    EXPECT_THAT(drawn, IsEmpty());
}

} // namespace
