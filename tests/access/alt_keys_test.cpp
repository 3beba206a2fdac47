// Alt keys with a screen reader running. Qt hands every key event of the window to the reader
// and delivers it again once the reader has seen it, without the time the window system gave
// it; the real event the reader held back never comes. Alt+W must pause the sort and leave
// the keyboard where it was, whichever way the copies fall among the real keys; Alt alone
// still hands the keyboard to the menu bar, once.
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// How the keys of one Alt press reach the window.
enum class Order {
    // The reader's copy of the Alt press comes before the W.
    CopyBeforeTheKey,
    // The W is done when the copies of the Alt press and release come.
    CopiesAfterTheKey,
};

class AltKeysWithAReader : public zrtest::QtTest, public ::testing::WithParamInterface<Order> {
protected:
    void SetUp() override {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        window()->activateWindow();
        ui::qtWidgetOf(form.cmdGrafisch)->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), ui::qtWidgetOf(form.cmdGrafisch));
    }

    QWidget* window() const { return ui::qtWidgetOf(form); }
    QWindow* handle() const { return window()->windowHandle(); }

    // The window system's keys, as a learner presses them.
    void real(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        if (type == QEvent::KeyPress)
            QTest::keyPress(handle(), key, modifiers);
        else
            QTest::keyRelease(handle(), key, modifiers);
    }
    // The copy the reader hands back: posted, with no time of the window system's.
    void copy(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QCoreApplication::postEvent(window()->windowHandle(), new QKeyEvent(type, key, modifiers));
        QApplication::processEvents();
    }

    bool menuBarHasTheKeyboard() const {
        QMenuBar* bar = ui::qtMenuBarOf(form);
        return QApplication::focusWidget() == bar || bar->activeAction() != nullptr;
    }

    frmZahlenreigen form;
};

TEST_P(AltKeysWithAReader, AltWPausesAndLeavesTheKeyboardWhereItIsWithoutAReader) {
    // Without a reader: the keys as they come. The keyboard goes where the press puts it.
    real(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    real(QEvent::KeyPress, Qt::Key_W, Qt::AltModifier);
    real(QEvent::KeyRelease, Qt::Key_W, Qt::AltModifier);
    real(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QTest::qWait(150); // the button's pressed look ends, and with it the click
    ASSERT_EQ(form.cmdPause.caption(), "&Weiter");
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_FALSE(menuBarHasTheKeyboard());

    for (int press = 1; press <= 10; ++press) {
        real(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        if (GetParam() == Order::CopyBeforeTheKey)
            copy(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        real(QEvent::KeyPress, Qt::Key_W, Qt::AltModifier);
        real(QEvent::KeyRelease, Qt::Key_W, Qt::AltModifier);
        if (GetParam() == Order::CopiesAfterTheKey)
            copy(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        // The real release went to the reader and stays there; its copy comes.
        copy(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QTest::qWait(150);
        EXPECT_EQ(form.cmdPause.caption(), press % 2 ? "&Warten" : "&Weiter") << "press " << press;
        EXPECT_FALSE(menuBarHasTheKeyboard()) << "press " << press;
        EXPECT_EQ(QApplication::focusWidget(), keyboard) << "press " << press;
    }
}

TEST_P(AltKeysWithAReader, AltAloneHandsTheKeyboardToTheMenuBarOnce) {
    real(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    copy(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // Either the real release reaches the bar and then its copy, or only the copy.
    if (GetParam() == Order::CopyBeforeTheKey)
        real(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    copy(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(menuBarHasTheKeyboard());
}

INSTANTIATE_TEST_SUITE_P(Orders, AltKeysWithAReader,
                         ::testing::Values(Order::CopyBeforeTheKey, Order::CopiesAfterTheKey),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             return info.param == Order::CopyBeforeTheKey ? "CopyBeforeTheKey"
                                                                          : "CopiesAfterTheKey";
                         });

} // namespace
