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
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <string>

namespace {

constexpr float px(int pixels) {
    return static_cast<float>(pixels * 15);
}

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
        chkMode.setValue(ui::CheckBox::Grayed);
        chkMode.onClick([this] { ++clicks; });
        txtEntry.place(px(100), px(0), px(90), px(24));
        menDaten.setCaption("&Daten");
        menNormal.setCaption("&Normal");
        menNormal.setChecked(true);
        menNormal.onClick([this] { ++clicks; });
        menRekursiv.setCaption("&Rekursiv");
        menRekursiv.onClick([this] { menRekursiv.setChecked(!menRekursiv.checked()); });
        form.show();
    }

    QLineEdit& entry() const { return dynamic_cast<QLineEdit&>(*ui::qtWidgetOf(txtEntry)); }

    int clicks = 0, clicksA = 0, clicksB = 0;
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

enum class Unreachable { Disabled, InDisabledContainer, InHiddenContainer };

class ClickOnUnreachableControl : public LearnerTest,
                                  public ::testing::WithParamInterface<Unreachable> {
protected:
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
    zrtest::buttonOf(cmdGo)->click();
    ui::qtActionOf(menNormal)->trigger();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui::qtActionOf(menNormal)->isChecked()) << "the check mark stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Ways, ClickOnUnreachableControl,
                         ::testing::Values(Unreachable::Disabled, Unreachable::InDisabledContainer,
                                           Unreachable::InHiddenContainer),
                         [](const ::testing::TestParamInfo<Unreachable>& info) {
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

    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(clicksA, 1);
}

TEST_F(LearnerTest, OptionShowsWhatItsReactionLeft) {
    optB.onClick([this] { optB.setValue(false); });
    QTest::mouseClick(zrtest::buttonOf(optB), Qt::LeftButton);
    EXPECT_FALSE(optB.value());
    EXPECT_FALSE(zrtest::buttonOf(optB)->isChecked());
}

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

TEST_F(LearnerTest, TypingReachesTheModelHeldToItsMaximumLength) {
    txtEntry.setMaxLength(3);
    QTest::keyClicks(&entry(), "ab");
    EXPECT_EQ(txtEntry.text(), "ab");
    EXPECT_EQ(txtEntry.selStart(), 2);
    QTest::keyClicks(&entry(), "cd");
    EXPECT_EQ(txtEntry.text(), "abc");
    EXPECT_EQ(entry().text(), "abc") << "the widget gives back what the model did not take";

    // A text set in code is taken whole.
    txtEntry.setText("Wumpi");
    EXPECT_EQ(entry().text(), "Wumpi");
}

TEST_F(LearnerTest, SelectionCountsCharactersNotUtf16Units) {
    txtEntry.setText("a\U0001F600b\u00E4c");
    txtEntry.setSelStart(1);
    txtEntry.setSelLength(3);
    EXPECT_EQ(entry().selectedText(), QString::fromUtf8("\U0001F600b\u00E4"));

    entry().setCursorPosition(entry().text().size());
    QTest::keyClicks(&entry(), "!");
    EXPECT_EQ(txtEntry.text(), "a\U0001F600b\u00E4c!");
    EXPECT_EQ(txtEntry.selStart(), 6);
}

TEST_F(LearnerTest, FocusMovedByTheLearnerRunsTheGotFocusReaction) {
    txtEntry.setText("Wumpi");
    txtEntry.onGotFocus([this] {
        txtEntry.setSelStart(0);
        txtEntry.setSelLength(static_cast<int>(txtEntry.text().size()));
    });
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&entry(), &focusIn);
    EXPECT_EQ(form.activeControl(), &txtEntry);
    EXPECT_EQ(entry().selectedText(), "Wumpi");
}

struct CloseCase {
    const char* name;
    bool controlBox;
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

TEST_F(LearnerTest, ButtonThatUnloadsItselfFinishesItsReaction) {
    ui::ControlArray<ui::CommandButton> cmdEl(fraPanel, "cmdEl");
    cmdEl(1).place(px(0), px(110), px(60), px(25));
    std::string after;
    cmdEl.wire([&](ui::CommandButton& button, int index) {
        button.onClick([&, index] {
            cmdEl.unload(index);
            after = button.displayName();
        });
    });
    ui::CommandButton& second = cmdEl.load(2);
    second.setVisible(true);
    QPointer<QWidget> widget = ui::qtWidgetOf(second);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(after, "cmdEl(2)");
    EXPECT_FALSE(cmdEl.exists(2));
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    deleteLeftovers();
    EXPECT_FALSE(widget);
}

} // namespace
