// The real Platform: the prompt, the screen's measures, the locale, sleeping, waiting for
// events, help, and ending the program at once.
#include "qttestsupport.h"
#include "ui/commandbutton.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/label.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <chrono>
#include <functional>
#include <string>

namespace {

using PlatformTest = zrtest::QtTest;

using zrtest::buttonOf;
using zrtest::whenPromptIsUp;

// inputBox blocks in the dialog's own event loop, so the answer has to be queued before the call
// and then runs inside it. The lambda copies the texts out while the dialog is up; they are
// compared once the call is back.
TEST_F(PlatformTest, InputBoxGivesWhatWasTypedOnOk) {
    QString title, prompt, offered, ok, cancel;
    whenPromptIsUp([&](QInputDialog& dialog) {
        title = dialog.windowTitle();
        prompt = dialog.labelText();
        offered = dialog.textValue();
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        // Emptied first, so that the answer is "9" whatever cursor or selection the offered "12"
        // came with.
        field->clear();
        QTest::keyClicks(field, "9");
        QPushButton* accept = buttonOf(dialog, QDialogButtonBox::Ok);
        QPushButton* refuse = buttonOf(dialog, QDialogButtonBox::Cancel);
        ASSERT_TRUE(accept && refuse);
        ok = accept->text();
        cancel = refuse->text();
        accept->click();
    });
    const std::string answer = platform.inputBox(
        "Wieviele Elemente?\r\n(Mindestens 6, H\u00F6chstens 12)", "Festlegung", "12");
    EXPECT_EQ(answer, "9");
    EXPECT_EQ(title, "Festlegung");
    // The caller's "\r\n" has to reach the dialog as a single "\n".
    EXPECT_EQ(prompt, QString::fromUtf8("Wieviele Elemente?\n(Mindestens 6, H\u00F6chstens 12)"));
    EXPECT_EQ(offered, "12");
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(cancel, "Abbrechen");
}

// The "7" typed before the refusal tells a cancel from an OK: neither it nor the offered "12" may
// come back.
TEST_F(PlatformTest, InputBoxGivesTheEmptyTextOnCancel) {
    whenPromptIsUp([](QInputDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "7");
        dialog.reject();
    });
    EXPECT_EQ(platform.inputBox("Wieviele?", "Festlegung", "12"), "");
}

// Two reactions are nested here: the outer one waits in inputBox, the inner one ends the program
// from within the prompt's loop. Control must not come back to the line after inputBox, so wentOn
// stays false, while the outer deliverLearnerEvent itself returns normally and lets the checks
// run.
TEST_F(PlatformTest, EndingWhileThePromptIsOpenStopsTheReactionThatAsked) {
    ui::Form window("frmFrage");
    window.show();
    whenPromptIsUp(
        [](QInputDialog&) { ui::deliverLearnerEvent([] { ui::platform().endProgram(); }); });
    bool wentOn = false;
    ui::deliverLearnerEvent([&] {
        platform.inputBox("Wieviele?", "Festlegung", "12");
        wentOn = true;
    });
    EXPECT_TRUE(platform.ended());
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(ui::qtWidgetOf(window)->isVisible());
}

// An inch has 1440 twips, so 15 per pixel holds at 96 logical dpi; the test needs a screen that
// reports that value.
TEST_F(PlatformTest, TwipsPerPixelComeFromTheScreensLogicalDpi) {
    EXPECT_FLOAT_EQ(platform.twipsPerPixelX(), 15.0f);
    EXPECT_FLOAT_EQ(platform.twipsPerPixelY(), 15.0f);
}

TEST_F(PlatformTest, DecimalSeparatorIsTheDesktopLocales) {
    // The test main runs under a German number locale.
    EXPECT_EQ(platform.decimalSeparator(), ",");
}

TEST_F(PlatformTest, SleepLastsAtLeastItsMilliseconds) {
    const auto start = std::chrono::steady_clock::now();
    platform.sleep(1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1));
    // A sleep of zero has nothing to measure; it only has to come back.
    platform.sleep(0);
}

// Only a lower bound: how late the thread wakes after its tick is the machine's business.
TEST_F(PlatformTest, SleepEndsNoEarlierThanTheFirstTickAtOrAfterItsEnd) {
    for (int i = 0; i < 3; ++i) {
        // Taken before the call, so it is no later than the end sleep reckons from its own start.
        // That keeps the tick below a valid lower bound however late the call begins.
        const auto askedEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        const auto tick = std::chrono::nanoseconds(ui::firstTickAtOrAfter(
            std::chrono::duration_cast<std::chrono::nanoseconds>(askedEnd.time_since_epoch())
                .count()));
        platform.sleep(1);
        EXPECT_GE(std::chrono::steady_clock::now().time_since_epoch(), tick);
    }
}

TEST_F(PlatformTest, WaitForEventsReturnsOnceAnEventWasDelivered) {
    bool delivered = false;
    QTimer::singleShot(0, [&delivered] { delivered = true; });
    platform.waitForEvents();
    EXPECT_TRUE(delivered);
}

// waitForEvents may also return for events other than this timer, hence the loop; the limit of
// 1000 rounds keeps a timer that does not fire from hanging the test.
TEST_F(PlatformTest, WaitForEventsSleepsUntilThereIsOne) {
    bool fired = false;
    QTimer::singleShot(30, [&fired] { fired = true; });
    int rounds = 0;
    while (!fired && rounds < 1000) {
        platform.waitForEvents();
        ++rounds;
    }
    EXPECT_TRUE(fired);
    // A wait that only polled would come back hundreds of times in those 30 ms.
    EXPECT_LT(rounds, 50);
}

// Two timers are pending so that one yield has to deliver both and not stop after the first.
TEST_F(PlatformTest, YieldDeliversWhatIsPending) {
    int delivered = 0;
    QTimer::singleShot(0, [&delivered] { ++delivered; });
    QTimer::singleShot(0, [&delivered] { ++delivered; });
    platform.yield();
    EXPECT_EQ(delivered, 2);
}

TEST_F(PlatformTest, HelpOpensTheViewerWhichNamesAMissingFileAndDoesNotBlock) {
    platform.showHelp("/opt/zahlenreigen/Zahlenreigen.hlp", ui::kHelpContext, 110, "");
    QTextBrowser* text = nullptr;
    // The viewer is found from outside, as the visible top-level window that holds a text browser.
    // That this line is reached without anyone closing the viewer already shows that showHelp came
    // back.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->findChild<QTextBrowser*>())
            text = widget->findChild<QTextBrowser*>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().contains("/opt/zahlenreigen/Zahlenreigen.hlp"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "&Ende" pressed while an animation yields: the animation unwinds, nothing is written after
// the end, no exception reaches Qt, and the event loop returns.
TEST_F(PlatformTest, EndingAtOnceUnwindsTheRunningReactionAndQuitsTheLoop) {
    ui::Form window("frmEnde");
    window.setClientSize(3000, 1500);
    ui::CommandButton cmdSort(window, "cmdSort");
    ui::CommandButton cmdEnde(window, "cmdEnde");
    ui::Label lblInfo(window, "lblInfo");
    cmdSort.place(0, 0, 1200, 375);
    cmdEnde.place(1500, 0, 1200, 375);

    // The loop below has no exit of its own, so this destructor can run only when endProgram
    // unwinds the reaction's stack.
    struct Unwinding {
        bool& done;
        ~Unwinding() { done = true; }
    };
    bool unwound = false, writtenAfterEnd = false, clickReturned = false;
    int rounds = 0;
    cmdSort.onClick([&] {
        Unwinding guard{unwound};
        for (;;) {
            ui::platform().yield();
            if (platform.ended())
                writtenAfterEnd = true;
            lblInfo.setCaption(std::to_string(++rounds));
            // Queued in round 3, the click is delivered by the fourth yield. That yield does not
            // return to the loop, so rounds and the caption both stay at 3.
            if (rounds == 3)
                QTimer::singleShot(0, [&] { zrtest::buttonOf(cmdEnde)->click(); });
        }
    });
    cmdEnde.onClick([] { ui::platform().endProgram(); });
    window.show();

    // The click is queued so that it happens inside exec: a quit needs a running loop to end.
    // clickReturned shows that click() came back to its caller in the ordinary way, with no
    // exception passing through Qt.
    QTimer::singleShot(0, [&] {
        zrtest::buttonOf(cmdSort)->click();
        clickReturned = true;
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If the program's end fails to stop the loop, this stops it after ten seconds, and 99 instead
    // of 0 fails the test.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(10000);
    const int result = QCoreApplication::exec();

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(platform.ended());
    EXPECT_TRUE(unwound);
    EXPECT_TRUE(clickReturned);
    EXPECT_FALSE(writtenAfterEnd);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(lblInfo.caption(), "3");
    EXPECT_FALSE(ui::qtWidgetOf(window)->isVisible());

    // After the end no learner's click runs anything.
    zrtest::buttonOf(cmdSort)->click();
    EXPECT_EQ(rounds, 3);
}

} // namespace
