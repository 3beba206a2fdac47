/*
 * Checks where the focus of a window goes and what a text box does with its text and selection.
 * One fixture starts from a window already shown and moves the focus by tab or directly; the other
 * leaves the first showing to the test, because that is when the focus is first given. Actions of
 * a learner are wrapped in an event, while plain setter calls play the part of the program's own
 * code. Got-focus reactions write names into a trace, so a test can tell which reactions ran as
 * well as where the focus ended up.
 */
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/events.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/text.h"
#include "ui/textbox.h"
#include "uitest.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class Focus : public uitest::ShownWindow {
protected:
    Focus() {
        // The order includes a label, which takes no focus, and a check box inside a frame, so
        // walking it has to skip entries and heed containers.
        form.setFocusOrder({&txtA, &lblB, &cmdC, &txtD, &chkE, &cmdF});
        txtA.onGotFocus([this] { selectAll(txtA); });
        txtD.onGotFocus([this] { selectAll(txtD); });
    }
    void selectAll(ui::TextBox& box) {
        note(box.name());
        box.setSelStart(0);
        // The selection is measured in characters; the byte length of the string would be too
        // large for text with umlauts.
        box.setSelLength(static_cast<int>(ui::characterCount(box.text())));
    }

    ui::TextBox txtA{form, "txtA"};
    ui::Label lblB{form, "lblB"};
    ui::CommandButton cmdC{form, "cmdC"};
    ui::TextBox txtD{form, "txtD"};
    ui::Frame fraE{form, "fraE"};
    ui::CheckBox chkE{fraE, "chkE"};
    ui::CommandButton cmdF{form, "cmdF"};
};

TEST_F(Focus, AGotFocusReactionSelectsTheWholeTextCountedInCharacters) {
    txtD.setText("Grüße");
    learner([&] { form.learnerFocus(txtD); });
    EXPECT_EQ(form.activeControl(), &txtD);
    EXPECT_THAT(trace, ElementsAre("txtD"));
    EXPECT_EQ(txtD.selStart(), 0);
    EXPECT_EQ(txtD.selLength(), 5);
}

TEST_F(Focus, AControlALearnerCannotReachTakesNoFocus) {
    txtD.setEnabled(false);
    learner([&] { form.learnerFocus(txtD); });
    learner([&] { form.learnerFocus(lblB); });
    // Null shows both that the disabled box and the label were refused and that the window had no
    // focus to begin with.
    EXPECT_EQ(form.activeControl(), nullptr);
    EXPECT_TRUE(trace.empty());
}

TEST_F(Focus, TabWalksTheFocusOrderSkippingWhatCannotBeReachedAndWrapsAround) {
    // Five of the six entries can be reached, since lblB is passed over, so the sixth tab wraps to
    // txtA and the seventh reaches cmdC.
    EXPECT_THAT(tabs(7), ElementsAre("txtA", "cmdC", "txtD", "chkE", "cmdF", "txtA", "cmdC"));
    // Only the two text boxes have a got-focus reaction, so the trace is shorter than the list of
    // stops.
    EXPECT_THAT(trace, ElementsAre("txtA", "txtD", "txtA"));
    cmdC.setEnabled(false);
    txtD.setVisible(false);
    fraE.setEnabled(false);
    // The walk goes on from cmdC, where the seventh tab left it. With txtD hidden and chkE cut off
    // by its disabled frame, cmdF is next, and after it only txtA and cmdF remain.
    EXPECT_THAT(tabs(3), ElementsAre("cmdF", "txtA", "cmdF"));
}

TEST_F(Focus, TheSelectionStaysInsideTheText) {
    struct Case {
        int start, length;
        int selStart, selLength;
    };
    // "Grüße" has five characters in seven bytes.
    const Case cases[] = {{0, 5, 0, 5}, {0, 7, 0, 5}, {2, 10, 2, 3}, {-3, 2, 0, 2},
                          {9, 1, 5, 0}, {5, 1, 5, 0}, {1, -1, 1, 0}, {4, 1, 4, 1}};
    txtA.setText("Grüße");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ", " + std::to_string(c.length));
        // The start has to come first, because setting it empties the selection and the length is
        // then cut to what is left. For {2, 10} the start is 2 and the length becomes 5 - 2 = 3;
        // for {-3, 2} the start is raised to 0 and the length stays 2.
        txtA.setSelStart(c.start);
        txtA.setSelLength(c.length);
        EXPECT_EQ(txtA.selStart(), c.selStart);
        EXPECT_EQ(txtA.selLength(), c.selLength);
    }
    // Moving the caret empties the selection; a shorter text pulls the caret in.
    txtA.setSelStart(1);
    EXPECT_EQ(txtA.selLength(), 0);
    txtA.setSelStart(5);
    txtA.setText("ab");
    EXPECT_EQ(txtA.selStart(), 2);
    EXPECT_EQ(txtA.selLength(), 0);
}

TEST_F(Focus, AnEditThatWouldOverfillTheBoxIsRefusedWholeCountedInCharacters) {
    struct Case {
        int maxLength;
        const char* before;
        const char* typed;
        const char* kept;
    };
    // An edit is taken or refused as a whole, never cut to fit: "abcdef" in an empty box of 3
    // leaves it empty. A limit of 0 means no limit. An edit that ends above the limit still passes
    // if it shortens the text, as "Wumpi" to "Wupi" does with 4 characters against 3.
    const Case cases[] = {
        {3, "ab", "abc", "abc"},
        {3, "abc", "xabc", "abc"},
        {3, "", "abcdef", ""},
        {5, "Grüß", "Grüße", "Grüße"},
        {2, "€", "€€€", "€"},
        {1, "", "😀", "😀"},
        {9, "123456789", "8123456789", "123456789"},
        {0, "", "beliebig lang", "beliebig lang"},
        // A longer text set in code may shrink, but not grow.
        {3, "Wumpi", "Wumpi!", "Wumpi"},
        {3, "Wumpi", "Wupi", "Wupi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.typed);
        // No limit applies while the starting text goes in, so each case begins with exactly its
        // before text, even where that is longer than the limit set next.
        txtA.setMaxLength(0);
        txtA.setText(c.before);
        txtA.setMaxLength(c.maxLength);
        // The position 100 lies beyond the end of every text in the table.
        learner([&] { txtA.learnerEdit(c.typed, 100); });
        EXPECT_EQ(txtA.text(), c.kept);
    }
}

TEST_F(Focus, TextSetInCodeIsNotHeldToTheMaximumLength) {
    txtA.setMaxLength(3);
    txtA.setText("Grüße Welt");
    EXPECT_EQ(txtA.text(), "Grüße Welt");
}

TEST_F(Focus, ABoxHoldsNoLineBreakNorTabWhereverItsTextComesFrom) {
    // A carriage return with its line feed counts as one break and becomes one space; a lone one
    // of either, or a tab, becomes a space too.
    txtA.setText("12\r\n34\tx\ny\rz");
    EXPECT_EQ(txtA.text(), "12 34 x y z");
    // The typed text has six characters and the caret stands after the last. Joining the two
    // characters of the line break into one space leaves five, so the caret has to move back to 5
    // with the text.
    learner([&] { txtA.learnerEdit("a\r\nb\u2029c", 6); });
    EXPECT_EQ(txtA.text(), "a b c");
    EXPECT_EQ(txtA.selStart(), 5);
}

TEST_F(Focus, ADisabledBoxTakesNoTyping) {
    txtA.setText("alt");
    txtA.setEnabled(false);
    learner([&] { txtA.learnerEdit("neu", 3); });
    EXPECT_EQ(txtA.text(), "alt");
}

// A window not yet shown: its first showing is the one under test.
class FirstShowing : public ::testing::Test {
public:
    FirstShowing() {
        // The window is deliberately not shown here, so each test can still arrange its controls
        // or reactions first.
        form.setFocusOrder({&txtA, &lblB, &cmdC, &chkD, &cmdE});
        txtA.onGotFocus([this] { trace.push_back("txtA"); });
    }
    std::string focused() const {
        return form.activeControl() ? form.activeControl()->name() : "none";
    }

    ui::ScriptedPlatform platform;
    ui::Form form{"frmTest"};
    ui::TextBox txtA{form, "txtA"};
    ui::Label lblB{form, "lblB"};
    ui::CommandButton cmdC{form, "cmdC"};
    ui::Frame fraD{form, "fraD"};
    ui::CheckBox chkD{fraD, "chkD"};
    ui::CommandButton cmdE{form, "cmdE"};
    std::vector<std::string> trace;
};

// One arrangement made before the first showing, and the control expected to get the focus. The
// function takes the fixture by reference from outside the class, which is why the members of
// FirstShowing are public.
struct Reach {
    const char* name;
    void (*before)(FirstShowing&);
    const char* focused;
};

class FirstFocus : public FirstShowing, public ::testing::WithParamInterface<Reach> {};

TEST_P(FirstFocus, GoesToTheFirstControlOfTheFocusOrderALearnerCanReach) {
    GetParam().before(*this);
    ui::deliverLearnerEvent([&] { form.show(); });
    EXPECT_EQ(focused(), GetParam().focused);
}

const Reach kReach[] = {
    {"AllReachable", [](FirstShowing&) {}, "txtA"},
    {"FirstHidden", [](FirstShowing& t) { t.txtA.setVisible(false); }, "cmdC"},
    {"FirstDisabled", [](FirstShowing& t) { t.txtA.setEnabled(false); }, "cmdC"},
    {"FirstTwoOutOfReach",
     [](FirstShowing& t) {
         t.txtA.setVisible(false);
         t.cmdC.setEnabled(false);
     },
     "chkD"},
    {"ContainerDisabled",
     [](FirstShowing& t) {
         t.txtA.setVisible(false);
         t.cmdC.setVisible(false);
         // chkD itself stays visible and enabled; its disabled frame alone puts it out of reach.
         t.fraD.setEnabled(false);
     },
     "cmdE"},
    {"NothingReachable",
     [](FirstShowing& t) {
         t.txtA.setVisible(false);
         t.cmdC.setVisible(false);
         t.chkD.setVisible(false);
         // lblB is still visible and enabled, but a label does not count, so no control gets the
         // focus.
         t.cmdE.setEnabled(false);
     },
     "none"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FirstFocus, ::testing::ValuesIn(kReach),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstShowing, TheFocusGoesAsALearnersWouldRunningTheGotFocusReaction) {
    ui::deliverLearnerEvent([&] { form.show(); });
    EXPECT_EQ(focused(), "txtA");
    EXPECT_THAT(trace, ElementsAre("txtA"));
}

TEST_F(FirstShowing, ALoadReactionThatShowsItsWindowLaysItOutBeforeTheFocusIsGiven) {
    // A starting value that focused() does not return here, so a load reaction that never ran
    // would not pass for one that found no focus.
    std::string focusedInTheLoad = "not shown";
    form.onLoad([&] {
        form.show();
        // The inner showing returns without giving the focus, since the load reaction is still
        // running. That leaves time to hide txtA, and the focus then goes to cmdC, the next
        // control within reach.
        focusedInTheLoad = focused();
        txtA.setVisible(false);
    });
    ui::deliverLearnerEvent([&] { form.show(); });
    EXPECT_EQ(focusedInTheLoad, "none");
    EXPECT_EQ(focused(), "cmdC");
    EXPECT_TRUE(trace.empty()) << "the box was hidden before the focus was given";
}

TEST_F(FirstShowing, LaterShowingsKeepTheLastFocus) {
    ui::deliverLearnerEvent([&] { form.show(); });
    ui::deliverLearnerEvent([&] { form.learnerFocus(cmdE); });
    form.hide();
    ui::deliverLearnerEvent([&] { form.show(); });
    EXPECT_EQ(focused(), "cmdE");
    // The single entry comes from the first showing; the second one returns to cmdE without
    // passing through txtA.
    EXPECT_THAT(trace, ElementsAre("txtA"));
}

} // namespace
