// The keyboard when a sort starts, on the real widgets: Alt+S, the menu entry and F8 leave it
// on "&Warten", where Space pauses the sort, never on "&Ende".
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

namespace {

class KeyboardDuringASort : public zrtest::QtTest {
protected:
    KeyboardDuringASort() {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        window = ui::qtWidgetOf(form);
        QApplication::setActiveWindow(window);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Starts the sort with `start`; at the first yield of its first comparison notes where the
    // keyboard is, lets `meanwhile` act, and ends the program there. The key events on the
    // way to the sort may let the event loop run before it starts.
    void whileTheSortRuns(const std::function<void()>& start,
                          const std::function<void()>& meanwhile = {}) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this, &watch, meanwhile] {
            lief = form.lblInfo.caption().rfind("Vergleiche", 0) == 0;
            if (!lief)
                return;
            watch.stop();
            tastatur = QApplication::focusWidget();
            imModell = form.activeControl();
            if (meanwhile)
                meanwhile();
            ui::deliverLearnerEvent([] { ui::platform().endProgram(); });
        });
        watch.start(0);
        start();
        watch.stop();
    }
    void pressAltS() { QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::AltModifier); }
    void chooseFromTheMenu() {
        QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::AltModifier);
        QTest::qWait(100);
        QMenu* datenMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(datenMenu) << "Alt+D opens no menu";
        QTest::keyClick(datenMenu, Qt::Key_S);
    }
    void pressF8() { QTest::keyClick(window->windowHandle(), Qt::Key_F8); }
    // The learner has clicked an option, which takes the keyboard.
    void focusOn(ui::OptionButton& option) {
        QTest::mouseClick(zrtest::buttonOf(option), Qt::LeftButton, {}, QPoint(6, 6));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), zrtest::buttonOf(option));
    }
    QWidget* waits() const { return zrtest::buttonOf(form.cmdPause); }

    frmZahlenreigen form;
    QWidget* window = nullptr;
    bool lief = false;
    QWidget* tastatur = nullptr;
    const ui::Control* imModell = nullptr;
};

} // namespace

TEST_F(KeyboardDuringASort, AltSLeavesItOnWartenWhereSpacePauses) {
    bool angehalten = false;
    QString caption;
    whileTheSortRuns([this] { pressAltS(); },
                     [&] {
                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                         angehalten = form.Pause;
                         caption = zrtest::buttonOf(form.cmdPause)->text();
                     });
    EXPECT_TRUE(lief);
    EXPECT_EQ(tastatur, waits());
    EXPECT_EQ(imModell, &form.cmdPause);
    EXPECT_TRUE(angehalten) << "Space did not pause the sort";
    EXPECT_EQ(caption, "&Weiter");
}

TEST_F(KeyboardDuringASort, TheMenuEntryWithAnOptionFocusedLeavesItOnWarten) {
    focusOn(form.optNormal);
    whileTheSortRuns([this] { chooseFromTheMenu(); });
    EXPECT_TRUE(lief);
    EXPECT_EQ(tastatur, waits());
    EXPECT_NE(tastatur, zrtest::buttonOf(form.cmdEnde));
    EXPECT_EQ(imModell, &form.cmdPause);
}

TEST_F(KeyboardDuringASort, F8WithAnOptionFocusedLeavesItOnWarten) {
    focusOn(form.optOptimiert);
    whileTheSortRuns([this] { pressF8(); });
    EXPECT_TRUE(lief);
    EXPECT_EQ(tastatur, waits());
    EXPECT_EQ(imModell, &form.cmdPause);
}

// Where the sort locks nothing that has the keyboard, the keyboard stays.
TEST_F(KeyboardDuringASort, AControlTheSortLeavesFreeKeepsIt) {
    zrtest::buttonOf(form.cmdGrafisch)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    whileTheSortRuns([this] { pressF8(); });
    EXPECT_TRUE(lief);
    EXPECT_EQ(tastatur, zrtest::buttonOf(form.cmdGrafisch));
}

// Ctrl+R reaches "Reihe &vorlesen" while the sort runs, wherever the keyboard is.
TEST_F(KeyboardDuringASort, CtrlRReadsTheRowOut) {
    const char* row[] = {"5", "12", "3", "40", "7", "100"};
    for (int i = 1; i <= 6; ++i)
        form.lblEl(i).setCaption(row[i - 1]);
    std::string heard;
    whileTheSortRuns([this] { pressAltS(); },
                     [&] {
                         QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::ControlModifier);
                         heard = form.lblInfo.announcement();
                     });
    EXPECT_TRUE(lief);
    EXPECT_EQ(heard, "Reihe: 5 12 3 40 7 100");
}
