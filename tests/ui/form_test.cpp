/*
 * Checks a window on its own: when its load reaction runs, how outer and client sizes relate,
 * which reaction a close reaches, and which windows are listed. Each test creates a scripted
 * platform before its windows, and the table tests do so anew for each case, so neither scale nor
 * counts carry over. Sizes are in twips, so the border, fixed in pixels, changes with the scale of
 * the platform.
 */
#include "ui/form.h"
#include "ui/scripted/scriptedplatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

TEST(Form, TheLoadReactionRunsOnTheFirstShowingOnly) {
    ui::ScriptedPlatform platform;
    ui::Form frmGrafisch("frmGrafisch");
    int loads = 0;
    frmGrafisch.onLoad([&] {
        ++loads;
        // The window already counts as loaded while its reaction runs, which is what keeps the
        // inner show() from starting the reaction again.
        EXPECT_TRUE(frmGrafisch.loaded());
        // Showing itself inside its load reaction does not load it again.
        frmGrafisch.show();
        EXPECT_TRUE(frmGrafisch.visible());
    });
    EXPECT_FALSE(frmGrafisch.loaded());
    frmGrafisch.show();
    frmGrafisch.hide();
    EXPECT_FALSE(frmGrafisch.visible());
    frmGrafisch.show();
    frmGrafisch.show();
    // Four calls of show(), one of them nested and one after a hide, load the window once.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(frmGrafisch.visible());
}

TEST(Form, WidthIsTheOuterWidthAroundTheClientArea) {
    struct Case {
        float twipsPerPixel;
        float width;
        float clientWidth;
    };
    // A fixed dialog border of 3 pixels on each side.
    const Case cases[] = {{15, 7590, 7500}, {15, 13590, 13500}, {12, 7590, 7518}, {15, 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ui::ScriptedPlatform platform;
        // The scale is set before the window is made. At 15 twips per pixel the two borders take 2
        // * 3 * 15 = 90, so 7590 leaves 7500; at 12 they take 72 and leave 7518.
        platform.setTwipsPerPixel(c.twipsPerPixel, c.twipsPerPixel);
        ui::Form frmZahlenreigen("frmZahlenreigen");
        frmZahlenreigen.setWidth(c.width);
        EXPECT_EQ(frmZahlenreigen.clientWidth(), c.clientWidth);
        // A width of 50 is less than the 90 of the borders. The client width stops at 0 instead of
        // going negative, and the outer width is left unchecked there.
        if (c.clientWidth > 0) {
            EXPECT_EQ(frmZahlenreigen.width(), c.width);
        }
    }
}

TEST(Form, TheClientSizeGivesTheOuterSize) {
    ui::ScriptedPlatform platform;
    platform.setTwipsPerPixel(15, 12);
    ui::Form frmGrafisch("frmGrafisch");
    frmGrafisch.setClientSize(10620, 6735);
    // The border is 6 pixels in each direction, converted with the scale of that direction: 6 * 15
    // = 90 across and 6 * 12 = 72 down.
    EXPECT_EQ(frmGrafisch.width(), 10620 + 90);
    EXPECT_EQ(frmGrafisch.height(), 6735 + 72);
}

TEST(Form, TheCloseBoxReactsOnlyOnAShownWindowThatHasOne) {
    struct Case {
        bool controlBox, shown, reacts;
    };
    const Case cases[] = {
        {true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        // The two digits are the close box and the showing, so "10" is a hidden window that has a
        // box.
        SCOPED_TRACE(std::to_string(c.controlBox) + std::to_string(c.shown));
        ui::ScriptedPlatform platform;
        ui::Form frmGrafisch("frmGrafisch");
        frmGrafisch.setControlBox(c.controlBox);
        int closes = 0;
        frmGrafisch.onCloseBox([&] { ++closes; });
        if (c.shown)
            frmGrafisch.show();
        frmGrafisch.learnerClose();
        EXPECT_EQ(closes, c.reacts ? 1 : 0);
        // Without a reaction that acts, the window stays as it is.
        EXPECT_EQ(frmGrafisch.visible(), c.shown);
    }
}

TEST(Form, WithoutACloseBoxTheWindowSystemsCloseGoesToTheCloseRequest) {
    struct Case {
        bool controlBox, shown;
        int boxReactions, requestReactions;
    };
    // At most one of the two reactions runs for a close: the box's if there is one, otherwise the
    // request's. A hidden window runs neither.
    const Case cases[] = {
        {true, true, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}, {true, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.controlBox) + std::to_string(c.shown));
        ui::ScriptedPlatform platform;
        ui::Form frmGrafisch("frmGrafisch");
        frmGrafisch.setControlBox(c.controlBox);
        int box = 0, request = 0;
        frmGrafisch.onCloseBox([&] { ++box; });
        frmGrafisch.onCloseRequest([&] { ++request; });
        if (c.shown)
            frmGrafisch.show();
        frmGrafisch.learnerClose();
        EXPECT_EQ(box, c.boxReactions);
        EXPECT_EQ(request, c.requestReactions);
        EXPECT_EQ(frmGrafisch.visible(), c.shown);
    }
}

TEST(Form, AllListsTheWindowsThatExistInTheOrderTheyWereMade) {
    ui::ScriptedPlatform platform;
    ui::Form frmZahlenreigen("frmZahlenreigen");
    {
        // The inner block ends the life of this window before the second check, so its destruction
        // must take it off the list.
        ui::Form frmGrafisch("frmGrafisch");
        EXPECT_THAT(ui::Form::all(), ElementsAre(&frmZahlenreigen, &frmGrafisch));
    }
    EXPECT_THAT(ui::Form::all(), ElementsAre(&frmZahlenreigen));
}

} // namespace
