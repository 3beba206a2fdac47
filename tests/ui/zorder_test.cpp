/*
 * Checks how a picture box orders its children. The fixture creates five of them, two lines and a
 * label mixed with windowed controls, and each test moves some with zOrder, then compares
 * children() or stackingOrder() with a list that runs from back to front.
 */
#include "ui/commandbutton.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class ZOrder : public uitest::ShownWindow {
protected:
    ui::PictureBox picGrafik{form, "picGrafik"};
    ui::Line linA{picGrafik, "linA"};
    ui::CommandButton cmdB{picGrafik, "cmdB"};
    ui::Label lblC{picGrafik, "lblC"};
    ui::TextBox txtD{picGrafik, "txtD"};
    ui::Line linE{picGrafik, "linE"};
};

TEST_F(ZOrder, ZeroBringsAControlToTheFrontAndOneSendsItToTheBack) {
    EXPECT_THAT(picGrafik.children(), ElementsAre(&linA, &cmdB, &lblC, &txtD, &linE));
    cmdB.zOrder(0);
    EXPECT_THAT(picGrafik.children(), ElementsAre(&linA, &lblC, &txtD, &linE, &cmdB));
    linE.zOrder(1);
    EXPECT_THAT(picGrafik.children(), ElementsAre(&linE, &linA, &lblC, &txtD, &cmdB));
    // Without an argument the call does the same as with 0.
    lblC.zOrder();
    EXPECT_THAT(picGrafik.children(), ElementsAre(&linE, &linA, &txtD, &cmdB, &lblC));
    EXPECT_THAT(form.children(), ElementsAre(&picGrafik));
}

TEST_F(ZOrder, LabelsAndLinesStackBehindWindowedControlsInTheirOwnOrder) {
    EXPECT_THAT(picGrafik.stackingOrder(), ElementsAre(&linA, &lblC, &linE, &cmdB, &txtD));
    // A label brought to the front still lies behind every windowed control, but before the
    // other labels and lines.
    lblC.zOrder(0);
    // The children now run txtD, linA, cmdB, linE, lblC; stackingOrder() keeps that order within
    // each group, so txtD comes before cmdB but after lblC.
    txtD.zOrder(1);
    EXPECT_THAT(picGrafik.stackingOrder(), ElementsAre(&linA, &linE, &lblC, &txtD, &cmdB));
}

} // namespace
