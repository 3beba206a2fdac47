// F1 as Qt hands it in: the window's help reaction runs wherever in the window the keyboard
// is, also in a window without a menu bar, and only in that window.
#include "qttestsupport.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/qt/peers/qtlookup.h"
#include "ui/textbox.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

class QtHelpKey : public zrtest::QtTest {
protected:
    QtHelpKey() {
        cmdKnopf.place(100, 100, 1200, 375);
        txtFeld.place(100, 600, 1200, 375);
        first.onHelpKey([this] { ++firstHelp; });
        second.onHelpKey([this] { ++secondHelp; });
        for (ui::Form* window : {&first, &second}) {
            window->setClientSize(4000, 2000);
            window->show();
        }
        QApplication::processEvents();
    }

    void pressF1In(ui::Control& control) {
        QWidget* widget = ui::qtWidgetOf(control);
        QApplication::setActiveWindow(widget->window());
        widget->setFocus();
        QApplication::processEvents();
        QTest::keyClick(widget->window()->windowHandle(), Qt::Key_F1);
        QApplication::processEvents();
    }

    int firstHelp = 0;
    int secondHelp = 0;
    ui::Form first{"frmErstes"};
    ui::CommandButton cmdKnopf{first, "cmdKnopf"};
    ui::TextBox txtFeld{first, "txtFeld"};
    ui::Form second{"frmZweites"};
    ui::CommandButton cmdAnderer{second, "cmdAnderer"};
};

} // namespace

TEST_F(QtHelpKey, F1RunsTheHelpReactionOfTheWindowThatHasTheKeyboard) {
    pressF1In(cmdKnopf);
    pressF1In(txtFeld);
    EXPECT_EQ(firstHelp, 2);
    EXPECT_EQ(secondHelp, 0);
    pressF1In(cmdAnderer);
    EXPECT_EQ(firstHelp, 2);
    EXPECT_EQ(secondHelp, 1);
}
