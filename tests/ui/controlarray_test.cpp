/*
 * Checks arrays of controls that share a name and are told apart by an index starting at 1.
 * Element 1 exists from the start and serves as the template: load copies it as it stands at that
 * moment, places the copy in the container and the focus order, and unload removes it again.
 * Wiring is given once and applies to elements loaded later too. The last test covers lifetime,
 * where an element unloaded during an event has to outlive the reactions still running on it.
 */
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// A button that counts how many of its kind are alive, to see when an element is freed.
class CountedButton : public ui::CommandButton {
public:
    CountedButton(ui::Container& parent, std::string name)
        : CommandButton(parent, std::move(name)) {
        ++alive;
    }
    // Loading copies element 1, so copies have to be counted here; otherwise the destructor would
    // take off more than was added.
    CountedButton(const CountedButton& other) : CommandButton(other) { ++alive; }
    ~CountedButton() override { --alive; }
    // Shared by all tests; it is back at 0 at the start of each because every array frees its
    // elements when its test ends.
    static inline int alive = 0;
};

class ControlArrays : public uitest::ShownWindow {
protected:
    // Element 1 already exists once the members are built, so it can be named here. Labels are
    // left out, as they take no focus.
    ControlArrays() { form.setFocusOrder({&txtEl(1), &cmdOk}); }

    ui::Label lblInfo{form, "lblInfo"};
    ui::ControlArray<ui::Label> lblEl{form, "lblEl"};
    ui::ControlArray<ui::TextBox> txtEl{form, "txtEl"};
    ui::CommandButton cmdOk{form, "cmdOk"};
};

TEST_F(ControlArrays, ElementsAreCountedFromOne) {
    EXPECT_TRUE(lblEl.exists(1));
    EXPECT_FALSE(lblEl.exists(0));
    EXPECT_EQ(lblEl.count(), 1);
    EXPECT_EQ(lblEl(1).index(), 1);
    EXPECT_EQ(lblEl(1).displayName(), "lblEl(1)");
    EXPECT_EQ(cmdOk.displayName(), "cmdOk");
    lblEl.load(2);
    EXPECT_EQ(lblEl.count(), 2);
    EXPECT_EQ(lblEl(2).index(), 2);
    EXPECT_EQ(lblEl(2).name(), "lblEl");
}

// All properties are copied except visibility: the copy starts hidden although its template shows,
// so code that loads a cell has to show it itself.
TEST_F(ControlArrays, ALoadedCellIsAHiddenCopyOfCellOneAsItStandsNow) {
    ui::Label& first = lblEl(1);
    first.place(120.5f, 480.25f, 1215, 360);
    first.setCaption("Wumpi");
    first.setBackColor(0x00FFC0C0);
    first.setForeColor(0x000000FF);
    first.setFont(ui::sansSerif(9.75));
    first.setBorderStyle(ui::BorderStyle::FixedSingle);
    first.setAlignment(ui::Alignment::Center);
    first.setBackStyle(ui::BackStyle::Transparent);

    const ui::Label& copy = lblEl.load(2);
    EXPECT_FALSE(copy.visible());
    EXPECT_TRUE(first.visible());
    EXPECT_EQ(copy.left(), 120.5f);
    EXPECT_EQ(copy.top(), 480.25f);
    EXPECT_EQ(copy.width(), 1215);
    EXPECT_EQ(copy.height(), 360);
    EXPECT_EQ(copy.caption(), "Wumpi");
    EXPECT_EQ(copy.backColor(), 0x00FFC0C0u);
    EXPECT_EQ(copy.foreColor(), 0x000000FFu);
    EXPECT_EQ(copy.font(), ui::sansSerif(9.75));
    EXPECT_EQ(copy.borderStyle(), ui::BorderStyle::FixedSingle);
    EXPECT_EQ(copy.alignment(), ui::Alignment::Center);
    EXPECT_EQ(copy.backStyle(), ui::BackStyle::Transparent);

    // Element 1 changed later is copied as it then stands; the copies made before keep theirs.
    first.setCaption("12345");
    first.setTop(900);
    // The template is element 1, not the copy loaded last, which still reads "Wumpi".
    EXPECT_EQ(lblEl.load(3).caption(), "12345");
    EXPECT_EQ(lblEl(3).top(), 900);
    EXPECT_EQ(lblEl(2).caption(), "Wumpi");
    lblEl(2).setCaption("99");
    EXPECT_EQ(first.caption(), "12345");
}

TEST_F(ControlArrays, ALoadedBoxCopiesTextAndMaximumLength) {
    txtEl(1).setText("Grüße");
    txtEl(1).setMaxLength(9);
    txtEl(1).setFont(ui::sansSerif(9.75));
    const ui::TextBox& copy = txtEl.load(2);
    EXPECT_EQ(copy.text(), "Grüße");
    EXPECT_EQ(copy.maxLength(), 9);
    EXPECT_EQ(copy.font(), ui::sansSerif(9.75));
    EXPECT_FALSE(copy.visible());
}

TEST_F(ControlArrays, ALoadedLineCopiesEndsColourAndWidthAndTakesNoFocus) {
    ui::PictureBox picAnzeige{form, "picAnzeige"};
    ui::ControlArray<ui::Line> linEL{picAnzeige, "linEL"};
    linEL(1).setX1(60);
    linEL(1).setY1(60);
    linEL(1).setX2(60);
    linEL(1).setY2(6060);
    linEL(1).setBorderColor(0x000000FF);
    linEL(1).setBorderWidth(5);
    // Taken as a copy, so that the comparison below is with the order before the load.
    const auto focusOrder = form.focusOrder();
    ui::Line& line = linEL.load(2);
    EXPECT_FALSE(line.visible());
    // The copy lands in the template's container, here the picture box and not the form.
    EXPECT_EQ(&line.parent(), static_cast<ui::Container*>(&picAnzeige));
    EXPECT_EQ(line.x1(), 60);
    EXPECT_EQ(line.y1(), 60);
    EXPECT_EQ(line.x2(), 60);
    EXPECT_EQ(line.y2(), 6060);
    EXPECT_EQ(line.borderColor(), 0x000000FFu);
    EXPECT_EQ(line.borderWidth(), 5);
    EXPECT_EQ(form.focusOrder(), focusOrder);
    line.setX1(165);
    EXPECT_EQ(linEL(1).x1(), 60) << "a copy, not a view";
}

// Children are listed from back to front and each load appends, so the copies of both arrays
// follow in the order they were loaded and not beside their templates.
TEST_F(ControlArrays, ALoadedElementLiesInFrontOfTheContainersControls) {
    lblEl.load(2);
    txtEl.load(2);
    EXPECT_THAT(form.children(),
                ElementsAre(&lblInfo, &lblEl(1), &txtEl(1), &cmdOk, &lblEl(2), &txtEl(2)));
}

TEST_F(ControlArrays, ALoadedElementFollowsTheLastElementOfItsArrayInTheFocusOrder) {
    txtEl.load(2);
    txtEl.load(3);
    EXPECT_THAT(form.focusOrder(), ElementsAre(&txtEl(1), &txtEl(2), &txtEl(3), &cmdOk));
    txtEl.unload(2);
    EXPECT_THAT(form.focusOrder(), ElementsAre(&txtEl(1), &txtEl(3), &cmdOk));
    // The place depends on when an element was loaded and not on its index: 2 comes back after 3,
    // so the order is 1, 3, 2. Code that wants Tab to follow the index has to load in ascending
    // order.
    txtEl.load(2);
    EXPECT_THAT(form.focusOrder(), ElementsAre(&txtEl(1), &txtEl(3), &txtEl(2), &cmdOk));
}

TEST_F(ControlArrays, UnloadDestroysARunTimeElementAndFreesItsIndex) {
    ui::ControlArray<CountedButton> cmdEl{form, "cmdEl"};
    cmdEl.load(2);
    ASSERT_EQ(CountedButton::alive, 2);
    // No event is running here, so the element is freed at once.
    cmdEl.unload(2);
    EXPECT_EQ(CountedButton::alive, 1);
    EXPECT_FALSE(cmdEl.exists(2));
    EXPECT_EQ(cmdEl.count(), 1);
    // The array was made last, so with the copy gone its first element is frontmost again.
    EXPECT_EQ(form.children().back(), &cmdEl(1));
    cmdEl.load(2);
    EXPECT_EQ(CountedButton::alive, 2);
    EXPECT_TRUE(cmdEl.exists(2));
}

// Unloading element 1 is silently ignored; it keeps its caption and its place among the children.
TEST_F(ControlArrays, DesignElementsAreNeverUnloaded) {
    lblEl(1).setCaption("Wumpi");
    lblEl.unload(1);
    ASSERT_TRUE(lblEl.exists(1));
    EXPECT_EQ(lblEl(1).caption(), "Wumpi");
    EXPECT_THAT(form.children(), ElementsAre(&lblInfo, &lblEl(1), &txtEl(1), &cmdOk));
}

TEST_F(ControlArrays, WiringReachesPresentAndFutureElementsWithTheirIndex) {
    ui::ControlArray<ui::CommandButton> cmdEl{form, "cmdEl"};
    cmdEl.load(2);
    // The function is called for the elements that exist now and again for each one loaded later,
    // including a new element under an index used before. The index is captured by value because
    // the parameter is gone when the click comes.
    cmdEl.wire([this](ui::CommandButton& element, int index) {
        element.onClick([this, index] { note("cmdEl " + std::to_string(index)); });
    });
    cmdEl.load(3);
    cmdEl.unload(2);
    cmdEl.load(2);
    // Setting the value in code runs the click reaction even on the copies, which are still
    // hidden.
    for (int i = 1; i <= 3; ++i)
        cmdEl(i).setValue(true);
    EXPECT_THAT(trace, ElementsAre("cmdEl 1", "cmdEl 2", "cmdEl 3"));
}

// Three buttons are alive at first. The click on 2 runs inside that of cmdSort, and the click on 3
// comes during its yield; both unload their own element, yet the count stays 3 until the reaction
// of cmdSort has ended. Only then are both freed, which leaves element 1.
TEST_F(ControlArrays, AnElementUnloadedByItsOwnReactionLivesUntilTheOutermostEventEnds) {
    ui::ControlArray<CountedButton> cmdEl{form, "cmdEl"};
    cmdEl.wire([&](CountedButton& element, int index) {
        // After the unload this reaction still uses the element and its captured index, so freeing
        // the element at once would pull both from under it.
        element.onClick([&, index] {
            cmdEl.unload(index);
            // The element is gone from the window but its reaction still runs on it.
            element.setCaption("weg");
            note(std::to_string(index) + " " + element.caption() + ", alive " +
                 std::to_string(CountedButton::alive));
        });
    });
    cmdEl.load(2);
    cmdEl.load(3);
    ui::CommandButton cmdSort{form, "cmdSort"};
    cmdSort.onClick([&] {
        cmdEl(2).learnerClick();
        platform.yield();
        note("after yield, alive " + std::to_string(CountedButton::alive));
    });
    platform.atYield(1, [&] { cmdEl(3).learnerClick(); });
    // Loaded copies are hidden, and a learner can click only what shows.
    cmdEl(2).setVisible(true);
    cmdEl(3).setVisible(true);

    learner([&] { cmdSort.learnerClick(); });
    EXPECT_THAT(trace, ElementsAre("2 weg, alive 3", "3 weg, alive 3", "after yield, alive 3"));
    EXPECT_EQ(CountedButton::alive, 1);
    EXPECT_FALSE(cmdEl.exists(2));
    EXPECT_FALSE(cmdEl.exists(3));
}

} // namespace
