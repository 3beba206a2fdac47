// The learner's clicks, typing and focus moves, made on the real widgets, reach the model
// through its one door, and the widgets show what the model made of them.
#include "qttestsupport.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/textbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <string>

namespace {

// Converts pixels to the units the model measures in, 15 to the pixel: px(10) is 150. The window
// test further down relies on the same ratio when it expects 4500 for a window standing at x =
// 300.
constexpr float px(int pixels) {
    return static_cast<float>(pixels * 15);
}

// Googletest builds this fixture anew for each test, so counters, check marks and texts start from
// the constructor's state every time. Reactions only count or flip a mark, which lets a test tell
// whether a click reached the model at all and how often.
class LearnerTest : public zrtest::QtTest {
protected:
    LearnerTest() {
        form.setClientSize(px(300), px(200));
        fraPanel.place(px(10), px(10), px(200), px(150));
        fraPanel.setBorderStyle(ui::BorderStyle::None);
        cmdGo.place(px(0), px(0), px(80), px(25));
        cmdGo.setCaption("&Los");
        cmdGo.onClick([this] { ++clicks; });
        optA.place(px(0), px(30), px(90), px(20));
        optA.onClick([this] { ++clicksA; });
        optB.place(px(0), px(50), px(90), px(20));
        optB.onClick([this] { ++clicksB; });
        chkMode.place(px(0), px(80), px(90), px(20));
        // Set before the reaction is attached, so this change cannot end up in clicks. The check
        // box test needs grey as its starting state.
        chkMode.setValue(ui::CheckBox::Grayed);
        chkMode.onClick([this] { ++clicks; });
        txtEntry.place(px(100), px(0), px(90), px(24));
        menDaten.setCaption("&Daten");
        menNormal.setCaption("&Normal");
        // Starts checked with a reaction that never touches the mark, while menRekursiv below
        // flips its own. Between them they show whether a mark follows the model or Qt's own
        // toggling.
        menNormal.setChecked(true);
        menNormal.onClick([this] { ++clicks; });
        menRekursiv.setCaption("&Rekursiv");
        menRekursiv.onClick([this] { menRekursiv.setChecked(!menRekursiv.checked()); });
        form.show();
    }

    // The cast to a reference throws std::bad_cast if the box is built on another kind of widget,
    // so a test fails there instead of going on with a null pointer.
    QLineEdit& entry() const { return dynamic_cast<QLineEdit&>(*ui::qtWidgetOf(txtEntry)); }

    // The button, the check box and menNormal all add to clicks, so a test that reads it has to
    // drive just one of them or expect none to run. The counters stand before the controls and are
    // therefore destroyed after them, and no reaction can outlive the number it changes.
    int clicks = 0, clicksA = 0, clicksB = 0;
    // Order matters from here on: each control takes its container by reference, so form, fraPanel
    // and menDaten have to be declared ahead of what they hold. Destruction then runs the other
    // way, children first.
    ui::Form form{"frmLerner"};
    ui::Frame fraPanel{form, "fraPanel"};
    ui::CommandButton cmdGo{fraPanel, "cmdGo"};
    ui::OptionButton optA{fraPanel, "optA"};
    ui::OptionButton optB{fraPanel, "optB"};
    ui::CheckBox chkMode{fraPanel, "chkMode"};
    ui::TextBox txtEntry{fraPanel, "txtEntry"};
    ui::MenuEntry menDaten{form, "menDaten"};
    ui::MenuEntry menNormal{menDaten, "menNormal"};
    ui::MenuEntry menRekursiv{menDaten, "menRekursiv"};
};

TEST_F(LearnerTest, ClickOnTheButtonRunsItsReaction) {
    QTest::mouseClick(zrtest::buttonOf(cmdGo), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The & in "&Los" makes L the letter. Qt's buttons answer such a key with animateClick(), which
// clicks from a timer, so a count of 1 straight after the key shows that the reaction did not take
// that way. The focus starts in the text box so that its move to the button can be seen.
TEST_F(LearnerTest, TheAltKeyWithTheCaptionsLetterClicksAtOnce) {
    QApplication::setActiveWindow(ui::qtWidgetOf(form));
    entry().setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&entry(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(clicks, 1) << "the click must not wait for the event loop";
    EXPECT_EQ(QApplication::focusWidget(), zrtest::buttonOf(cmdGo));
}

enum class Unreachable { Disabled, InDisabledContainer, InHiddenContainer };

class ClickOnUnreachableControl : public LearnerTest,
                                  public ::testing::WithParamInterface<Unreachable> {
protected:
    // Each case blocks a button and a menu entry in the same manner, either on the control itself
    // or on its container: fraPanel for cmdGo, menDaten for menNormal.
    void makeUnreachable() {
        switch (GetParam()) {
        case Unreachable::Disabled:
            cmdGo.setEnabled(false);
            menNormal.setEnabled(false);
            break;
        case Unreachable::InDisabledContainer:
            fraPanel.setEnabled(false);
            menDaten.setEnabled(false);
            break;
        case Unreachable::InHiddenContainer:
            // Qt would still let these clicks through; the model stops them.
            fraPanel.setVisible(false);
            menDaten.setVisible(false);
            break;
        }
    }
};

TEST_P(ClickOnUnreachableControl, RunsNothing) {
    makeUnreachable();
    // click() and trigger() go to the widget and the action directly, without a mouse position, so
    // the attempt is made even when the button is hidden.
    zrtest::buttonOf(cmdGo)->click();
    ui::qtActionOf(menNormal)->trigger();
    EXPECT_EQ(clicks, 0);
    // A checkable QAction flips its mark by itself when triggered. menNormal began checked, so an
    // unchecked action here would mean that Qt's flip was left standing although the model refused
    // the click.
    EXPECT_TRUE(ui::qtActionOf(menNormal)->isChecked()) << "the check mark stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Ways, ClickOnUnreachableControl,
                         ::testing::Values(Unreachable::Disabled, Unreachable::InDisabledContainer,
                                           Unreachable::InHiddenContainer),
                         [](const ::testing::TestParamInfo<Unreachable>& info) {
                             // The default branch names the last value and gives every path a
                             // return. A further enumerator needs a case of its own, because
                             // googletest demands distinct names within a suite.
                             switch (info.param) {
                             case Unreachable::Disabled:
                                 return "Disabled";
                             case Unreachable::InDisabledContainer:
                                 return "InDisabledContainer";
                             default:
                                 return "InHiddenContainer";
                             }
                         });

TEST_F(LearnerTest, OptionClickKeepsModelAndWidgetsInStep) {
    QAbstractButton* a = zrtest::buttonOf(optA);
    QAbstractButton* b = zrtest::buttonOf(optB);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(optB.value());
    EXPECT_FALSE(optA.value());
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(clicksB, 1);

    // A click on the selected option changes nothing, though Qt would have cleared it.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(optB.value());
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(clicksB, 1);

    // Choosing A has to clear B's widget as well, though only A was clicked. A's reaction runs
    // once for it.
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(clicksA, 1);
}

TEST_F(LearnerTest, TheTabKeyStopsOnceInAnOptionGroupAndTheArrowsSelect) {
    form.setFocusOrder({&cmdGo, &optA, &optB, &chkMode});
    optB.setValue(true);
    // Setting the value in code may have run B's reaction, so the count starts afresh.
    clicksB = 0;
    QApplication::setActiveWindow(ui::qtWidgetOf(form));
    zrtest::buttonOf(cmdGo)->setFocus(Qt::OtherFocusReason);
    // optA comes next in the focus order but is passed over: the group is entered at its selected
    // option, optB. The second Tab leaves the group for chkMode.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), zrtest::buttonOf(optB));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui::qtWidgetOf(chkMode));

    // The key goes straight to optB although the focus has already moved on to chkMode. Up selects
    // optA, moves the focus there and counts as one click on it.
    QTest::keyClick(zrtest::buttonOf(optB), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), zrtest::buttonOf(optA));
    EXPECT_TRUE(optA.value());
    EXPECT_TRUE(zrtest::buttonOf(optA)->isChecked());
    EXPECT_FALSE(zrtest::buttonOf(optB)->isChecked());
    EXPECT_EQ(clicksA, 1);
    // The group's tab stop moved with the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui::qtWidgetOf(chkMode));
    // Going backwards, optB is the direct neighbour of chkMode in the focus order, yet the focus
    // must land on optA, which is now the selected one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), zrtest::buttonOf(optA));
}

TEST_F(LearnerTest, OptionShowsWhatItsReactionLeft) {
    // The reaction takes back the selection while its own click is still being handled. The widget
    // passes only if it shows the model's value from after the reaction, not the one the click
    // first set.
    optB.onClick([this] { optB.setValue(false); });
    QTest::mouseClick(zrtest::buttonOf(optB), Qt::LeftButton);
    EXPECT_FALSE(optB.value());
    EXPECT_FALSE(zrtest::buttonOf(optB)->isChecked());
}

// Qt's own three-state cycle goes from partly checked to checked. The model goes from grey to
// unchecked and only then to checked, so the first click tells the two apart.
TEST_F(LearnerTest, CheckBoxClickClearsGreyThenChecks) {
    auto* box = dynamic_cast<QCheckBox*>(ui::qtWidgetOf(chkMode));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(chkMode.value(), ui::CheckBox::Unchecked);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(chkMode.value(), ui::CheckBox::Checked);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(clicks, 2);
}

// Each trigger makes Qt flip the mark before the reaction runs. For menNormal that flip must be
// undone, since its reaction sets nothing; for menRekursiv the mark must end up flipped once per
// trigger, not twice.
TEST_F(LearnerTest, MenuCheckMarksFollowTheModelNotQt) {
    QAction* normal = ui::qtActionOf(menNormal);
    normal->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(normal->isChecked()) << "the reaction left the mark alone";

    QAction* rekursiv = ui::qtActionOf(menRekursiv);
    rekursiv->trigger();
    EXPECT_TRUE(menRekursiv.checked());
    EXPECT_TRUE(rekursiv->isChecked());
    rekursiv->trigger();
    EXPECT_FALSE(menRekursiv.checked());
    EXPECT_FALSE(rekursiv->isChecked());
}

TEST_F(LearnerTest, AFullBoxRefusesTheKeyWhereverTheCaretStands) {
    txtEntry.setMaxLength(9);
    QTest::keyClicks(&entry(), "123456789");
    EXPECT_EQ(txtEntry.text(), "123456789");
    // With the caret at the front, a box that made room by dropping the last character would show
    // 812345678. The key has to be refused instead.
    QTest::keyClick(&entry(), Qt::Key_Home);
    QTest::keyClicks(&entry(), "8");
    EXPECT_EQ(txtEntry.text(), "123456789");
    EXPECT_EQ(entry().text(), "123456789");
    EXPECT_EQ(entry().cursorPosition(), 0) << "the refused key leaves the caret where it was";

    // A text set in code is taken whole, and typing cannot make it longer still.
    txtEntry.setText("Wumpi Wumpi");
    // Eleven characters stand in a box limited to nine: the limit holds for what the learner
    // enters, not for setText.
    EXPECT_EQ(entry().text(), "Wumpi Wumpi");
    entry().setCursorPosition(5);
    QTest::keyClicks(&entry(), "x");
    EXPECT_EQ(txtEntry.text(), "Wumpi Wumpi");
}

// Seven characters and three pasted ones make ten, over the limit of nine, so nothing goes in, not
// even the two that would fit. Pasting two makes exactly nine, and they land at the caret behind
// the 3.
TEST_F(LearnerTest, APasteThatWouldOverfillTheBoxIsRefusedWhole) {
    txtEntry.setMaxLength(9);
    QTest::keyClicks(&entry(), "1234567");
    entry().setCursorPosition(3);
    QApplication::clipboard()->setText("abc");
    entry().paste();
    EXPECT_EQ(entry().text(), "1234567");
    EXPECT_EQ(txtEntry.text(), "1234567");
    QApplication::clipboard()->setText("ab");
    entry().paste();
    EXPECT_EQ(txtEntry.text(), "123ab4567");
}

// A one-line box shows a pasted line break (CR LF, CR, LF, U+2028) or tab as a blank, and
// holds what it shows: the model takes the same text, so the cell and the key see it too.
struct Pasted {
    const char* name;
    std::string before;
    int caret;
    QString clipboard;
    // 0 sets no limit: the rows that use it expect their whole text to go in.
    int maxLength;
    std::string after;
    // Compared with both the model's caret and Qt's. The two count differently for characters
    // outside the basic plane, so the rows must stay clear of those.
    int caretAfter;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Pasted. Without it a failure would print the struct as raw bytes.
void PrintTo(const Pasted& paste, std::ostream* out) {
    *out << paste.name;
}

class APaste : public LearnerTest, public ::testing::WithParamInterface<Pasted> {};

// The caret is placed after the text, because setting a QLineEdit's text moves its caret to the
// end. In the row IntoTheMiddle, CR LF becomes one blank and the tab another, so four characters
// enter "Wumpi" at 2 and the caret ends at 6.
TEST_P(APaste, HoldsWhatTheBoxShowsOnOneLine) {
    txtEntry.setText(GetParam().before);
    txtEntry.setMaxLength(GetParam().maxLength);
    entry().setCursorPosition(GetParam().caret);
    QApplication::clipboard()->setText(GetParam().clipboard);
    entry().paste();
    EXPECT_EQ(txtEntry.text(), GetParam().after);
    EXPECT_EQ(entry().text().toStdString(), GetParam().after);
    EXPECT_EQ(txtEntry.selStart(), GetParam().caretAfter);
    EXPECT_EQ(entry().cursorPosition(), GetParam().caretAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, APaste,
    ::testing::Values(Pasted{"LineFeed", "", 0, "12\n34", 0, "12 34", 5},
                      Pasted{"CarriageReturnLineFeed", "", 0, "12\r\n34", 0, "12 34", 5},
                      Pasted{"CarriageReturn", "", 0, "12\r34", 0, "12 34", 5},
                      Pasted{"LineSeparator", "", 0, QString::fromUtf8("12\u202834"), 0, "12 34",
                             5},
                      Pasted{"Tab", "", 0, "12\t34", 0, "12 34", 5},
                      Pasted{"ALineWithItsBreak", "", 0, "12\r\n", 0, "12 ", 3},
                      Pasted{"IntoTheMiddle", "Wumpi", 2, "a\r\n\tb", 0, "Wua  bmpi", 6},
                      // Six characters on the clipboard, five in the box: it fits.
                      Pasted{"FittingTheLimitAsShown", "", 0, "12\r\n34", 5, "12 34", 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The text has five characters but six UTF-16 units, as the emoji takes two. Start 1 and length 3
// in the model must therefore select four units in Qt's box.
TEST_F(LearnerTest, SelectionCountsCharactersNotUtf16Units) {
    txtEntry.setText("a\U0001F600b\u00E4c");
    txtEntry.setSelStart(1);
    txtEntry.setSelLength(3);
    EXPECT_EQ(entry().selectedText(), QString::fromUtf8("\U0001F600b\u00E4"));

    // Qt's end position is 6 units here and 7 after the key, while the model must report 6, the
    // number of characters now before the caret.
    entry().setCursorPosition(entry().text().size());
    QTest::keyClicks(&entry(), "!");
    EXPECT_EQ(txtEntry.text(), "a\U0001F600b\u00E4c!");
    EXPECT_EQ(txtEntry.selStart(), 6);
}

// The ways a learner brings the focus into a box, with Qt's events in the order they come.
enum class FocusGesture { Tab, Click, ClickActivatingTheWindow };

class FocusIntoABox : public LearnerTest, public ::testing::WithParamInterface<FocusGesture> {
protected:
    // The clicks land near the right edge, where a press on its own would put the caret and drop
    // the selection. That is what the got-focus reaction has to survive.
    void bringTheFocus() {
        const QPoint nearTheEnd(entry().width() - 10, entry().height() / 2);
        switch (GetParam()) {
        case FocusGesture::Tab:
            zrtest::buttonOf(cmdGo)->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(zrtest::buttonOf(cmdGo), Qt::Key_Tab);
            break;
        case FocusGesture::Click:
            QTest::mouseClick(&entry(), Qt::LeftButton, {}, nearTheEnd);
            break;
        case FocusGesture::ClickActivatingTheWindow: {
            // The press lands first; the focus follows when the window becomes active.
            QTest::mousePress(&entry(), Qt::LeftButton, {}, nearTheEnd);
            // Sent by hand so that the focus arrives between press and release. The pointer then
            // moves to x = 2 with the button held, which in a QLineEdit would normally drag out a
            // selection of its own.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(&entry(), &focusIn);
            QTest::mouseMove(&entry(), QPoint(2, nearTheEnd.y()));
            QTest::mouseRelease(&entry(), Qt::LeftButton, {}, QPoint(2, nearTheEnd.y()));
            break;
        }
        }
    }
};

TEST_P(FocusIntoABox, TheGotFocusSelectionStandsSoTheFirstKeyReplacesTheText) {
    form.setFocusOrder({&cmdGo, &txtEntry});
    txtEntry.setText("Wumpi");
    // Differs from what the reaction sets, so a selection starting at 0 can only come from the
    // reaction or from the gesture, not from this setup.
    txtEntry.setSelStart(2);
    int reactions = 0;
    // Attached before the window is activated, so the single run expected below covers the
    // activation as well as the gesture.
    txtEntry.onGotFocus([&] {
        ++reactions;
        txtEntry.setSelStart(0);
        txtEntry.setSelLength(5);
    });
    QApplication::setActiveWindow(ui::qtWidgetOf(form));
    bringTheFocus();
    EXPECT_EQ(reactions, 1);
    EXPECT_EQ(form.activeControl(), &txtEntry);
    EXPECT_EQ(entry().selectedText(), "Wumpi");
    EXPECT_EQ(txtEntry.selStart(), 0);
    EXPECT_EQ(txtEntry.selLength(), 5);

    QTest::keyClicks(&entry(), "7");
    EXPECT_EQ(txtEntry.text(), "7");
    EXPECT_EQ(entry().text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Gestures, FocusIntoABox,
                         ::testing::Values(FocusGesture::Tab, FocusGesture::Click,
                                           FocusGesture::ClickActivatingTheWindow),
                         [](const ::testing::TestParamInfo<FocusGesture>& info) {
                             switch (info.param) {
                             case FocusGesture::Tab:
                                 return "Tab";
                             case FocusGesture::Click:
                                 return "Click";
                             default:
                                 return "ClickActivatingTheWindow";
                             }
                         });

// Where the click puts the caret depends on the font, so Home first brings it to a known place.
// Right then gives 1, and Shift+Right selects the one character after it.
TEST_F(LearnerTest, AClickInsideTheFocusedBoxMovesTheModelsCaretToo) {
    txtEntry.setText("Wumpi");
    QApplication::setActiveWindow(ui::qtWidgetOf(form));
    QTest::mouseClick(&entry(), Qt::LeftButton, {}, QPoint(entry().width() / 2, 5));
    QTest::keyClick(&entry(), Qt::Key_Home);
    QTest::keyClick(&entry(), Qt::Key_Right);
    QTest::keyClick(&entry(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(txtEntry.selStart(), 1);
    EXPECT_EQ(txtEntry.selLength(), 1);
}

struct CloseCase {
    const char* name;
    bool controlBox;
    // How often the close reaction is expected to run for one attempt to close: once with a
    // control box, not at all without.
    int reactions;
};

class CloseBox : public zrtest::QtTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseBox, AsksTheWindowWhichStaysAsItIs) {
    ui::Form window("frmZu");
    window.setClientSize(px(100), px(50));
    window.setControlBox(GetParam().controlBox);
    int reactions = 0;
    window.onCloseBox([&reactions] { ++reactions; });
    window.show();
    QWidget* widget = ui::qtWidgetOf(window);
    EXPECT_EQ(static_cast<bool>(widget->windowFlags() & Qt::WindowCloseButtonHint),
              GetParam().controlBox);
    // close() returns false when the widget turns the close event down. The window stays open in
    // both cases; with a control box the model merely hears of the wish and may act on it.
    EXPECT_FALSE(widget->close());
    EXPECT_EQ(reactions, GetParam().reactions);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(window.visible());
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseBox,
                         ::testing::Values(CloseCase{"WithControlBox", true, 1},
                                           CloseCase{"WithoutControlBox", false, 0}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

class WindowPlace : public zrtest::QtTest {};

TEST_F(WindowPlace, AWindowMovedOnTheScreenKeepsItsPlaceUntilCodeSetsLeftOrTop) {
    ui::Form window("frmOrt");
    window.setClientSize(px(100), px(50));
    // 10 units are two thirds of a pixel, which is why the first showing is expected at x = 1:
    // rounded, not cut to 0.
    window.setLeft(10);
    window.show();
    QWidget* widget = ui::qtWidgetOf(window);
    EXPECT_EQ(widget->pos().x(), 1) << "the first showing stands where the code put it";

    widget->move(300, 200);
    EXPECT_FLOAT_EQ(window.left(), 4500);
    EXPECT_FLOAT_EQ(window.top(), 3000);
    // Hiding and showing must not bring back the place from before the move.
    window.hide();
    window.show();
    EXPECT_EQ(widget->pos(), QPoint(300, 200));

    // Setting one coordinate in code moves the window along that axis only: 1500 units give y =
    // 100, while x keeps the 300 from the move on the screen.
    window.setTop(1500);
    EXPECT_EQ(widget->pos(), QPoint(300, 100));
    EXPECT_FLOAT_EQ(window.left(), 4500);
}

TEST_F(LearnerTest, ButtonThatUnloadsItselfFinishesItsReaction) {
    ui::ControlArray<ui::CommandButton> cmdEl(fraPanel, "cmdEl");
    cmdEl(1).place(px(0), px(110), px(60), px(25));
    std::string after;
    cmdEl.wire([&](ui::CommandButton& button, int index) {
        // The index is copied because it is gone once the wiring function returns. The button is
        // read after its own unload, so the object has to live until its reaction is over.
        button.onClick([&, index] {
            cmdEl.unload(index);
            after = button.displayName();
        });
    });
    // Loaded after wire(), yet its click must run the reaction too, so the array has to pass the
    // wiring on to later elements.
    ui::CommandButton& second = cmdEl.load(2);
    second.setVisible(true);
    // A QPointer turns null when its widget is deleted, which lets the test tell a hidden widget
    // from a destroyed one.
    QPointer<QWidget> widget = ui::qtWidgetOf(second);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(after, "cmdEl(2)");
    EXPECT_FALSE(cmdEl.exists(2));
    // Right after the click the widget must still exist, only hidden, since Qt was still inside
    // its mouse handling when the reaction unloaded it. It goes with deleteLeftovers().
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    deleteLeftovers();
    EXPECT_FALSE(widget);
}

} // namespace
