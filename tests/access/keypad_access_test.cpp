// The keypad's navigation keys with a screen reader: a key the reader answered too late
// reaches the window all the same, and there moves nothing, neither the keyboard nor an
// option. Without a reader they are arrows; the keypad's digits type with a reader too.
#include "access/heard.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "sortwindow/keypad_cases.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <memory>
#include <ostream>

namespace {

using KeypadCase = zrtest::KeypadCase<Qt::Key>;
using zrtest::newData;
using zrtest::normal;
using zrtest::optimised;
using zrtest::pause;
using zrtest::recursive;
using zrtest::sortButton;

class SortWindowKeys : public zrtest::QtTest {
protected:
    void SetUp() override {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        window()->activateWindow();
        QApplication::processEvents();
    }

    QWidget* window() const { return ui::qtWidgetOf(form); }
    void focus(ui::Control& control) {
        ui::qtWidgetOf(control)->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), ui::qtWidgetOf(control));
    }
    // The key as the window system hands it in, from the keypad.
    void keypad(Qt::Key key) {
        QTest::keyClick(window()->windowHandle(), key, Qt::KeypadModifier);
        QApplication::processEvents();
    }

    frmZahlenreigen form;
};

class KeypadKeys : public SortWindowKeys, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadKeys, MoveNothingWithAReaderAndAreArrowsWithout) {
    const KeypadCase& given = GetParam();
    focus(given.focused(form));
    std::unique_ptr<zrtest::Ear> reader;
    if (given.screenReader)
        reader = std::make_unique<zrtest::Ear>();

    keypad(given.press);

    EXPECT_EQ(QApplication::focusWidget(), ui::qtWidgetOf(given.expected(form)));
    EXPECT_EQ(form.activeControl(), &given.expected(form));
    EXPECT_EQ(form.optNormal.value(), given.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, KeypadKeys,
    ::testing::Values(
        KeypadCase{"DownOnNormalWithReader", normal, Qt::Key_Down, true, normal, true},
        KeypadCase{"UpOnNormalWithReader", normal, Qt::Key_Up, true, normal, true},
        KeypadCase{"LeftOnSortWithReader", sortButton, Qt::Key_Left, true, sortButton, true},
        KeypadCase{"DownOnSortWithReader", sortButton, Qt::Key_Down, true, sortButton, true},
        KeypadCase{"BeginOnSortWithReader", sortButton, Qt::Key_Clear, true, sortButton, true},
        KeypadCase{"DownOnNormalWithoutReader", normal, Qt::Key_Down, false, optimised, false},
        KeypadCase{"LeftOnSortWithoutReader", sortButton, Qt::Key_Left, false, newData, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SortWindowKeys, KeypadDigitsTypeIntoAValueBoxWithAReader) {
    zrtest::whenPromptIsUp([](QInputDialog& prompt) {
        prompt.setTextValue("6");
        prompt.accept();
    });
    ui::deliverLearnerEvent([this] { form.cmdNeu.learnerClick(); });
    ui::deliverLearnerEvent([this] { form.optEingabe.learnerClick(); });
    QApplication::processEvents();
    window()->activateWindow();
    focus(form.txtEl(2));
    zrtest::Ear reader;

    // The box selected "Wumpi" as it took the keyboard: the digits replace it.
    keypad(Qt::Key_4);
    keypad(Qt::Key_2);
    // Without NumLock the keypad's Delete and Left stay with the reader.
    keypad(Qt::Key_Left);
    keypad(Qt::Key_Delete);

    EXPECT_EQ(form.txtEl(2).text(), "42");
    EXPECT_EQ(static_cast<QLineEdit*>(ui::qtWidgetOf(form.txtEl(2)))->cursorPosition(), 2);
}

} // namespace
