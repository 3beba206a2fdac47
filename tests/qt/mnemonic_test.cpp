// Every underlined letter works from the keyboard: Alt with it presses a button, ticks a box
// or opens a menu; within an open menu the letter alone picks the entry.
#include "qttestsupport.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Longer than a button shows itself pressed.
constexpr int kPressedMs = 250;

// A shown window with two buttons, a check box and a menu with a sub-menu. The buttons and the
// menu entries that do something append a name to `pressed`, so a test sees both what fired and in
// which order. Each test gets a fixture of its own and starts with `pressed` empty.
class Mnemonics : public zrtest::QtTest {
protected:
    Mnemonics() {
        form.setClientSize(4500, 3000);
        cmdSort.setCaption("&Sortieren");
        cmdSort.place(60, 60, 1200, 375);
        cmdSort.onClick([this] { pressed.push_back("Sortieren"); });
        cmdEnde.setCaption("&Ende");
        cmdEnde.place(60, 600, 1200, 375);
        cmdEnde.onClick([this] { pressed.push_back("Ende"); });
        chkRekursiv.setCaption("&Rekursiv");
        chkRekursiv.place(60, 1200, 1200, 300);
        menDaten.setCaption("&Daten");
        menDatenNeu.setCaption("&Neu");
        menDatenNeu.onClick([this] { pressed.push_back("Neu"); });
        menDatenSchritt.setCaption("&Einzelschritt");
        menDatenSchritt.setShortcut("F8");
        menDatenSchritt.onClick([this] { pressed.push_back("Einzelschritt"); });
        menDatenModus.setCaption("Sortier-&Modus");
        menDatenModusOptimiert.setCaption("&Optimiert");
        menDatenModusOptimiert.onClick([this] { pressed.push_back("Optimiert"); });
        form.show();
        window = ui::qtWidgetOf(form);
        QApplication::setActiveWindow(window);
        window->activateWindow();
        // Qt matches shortcuts against the active window, so keys sent before this would go
        // unanswered. A constructor cannot hold a fatal ASSERT, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QWidget* window = nullptr;
    std::vector<std::string> pressed;
    // Members are destroyed in reverse: the entries go before the menus they hang on, the controls
    // before the form, and `pressed` outlives the handlers that write to it.
    ui::Form form{"frmTasten"};
    ui::CommandButton cmdSort{form, "cmdSort"};
    ui::CommandButton cmdEnde{form, "cmdEnde"};
    ui::CheckBox chkRekursiv{form, "chkRekursiv"};
    ui::MenuEntry menDaten{form, "menDaten"};
    ui::MenuEntry menDatenNeu{menDaten, "menDatenNeu"};
    ui::MenuEntry menDatenSchritt{menDaten, "menDatenSchritt"};
    ui::MenuEntry menDatenModus{menDaten, "menDatenModus"};
    ui::MenuEntry menDatenModusOptimiert{menDatenModus, "menDatenModusOptimiert"};
};

TEST_F(Mnemonics, AltWithTheLetterPressesTheButtonOrTicksTheBox) {
    // A button pressed by its letter shows itself pressed for a moment, then clicks.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_E, Qt::Key_R}) {
        QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
        QTest::qWait(kPressedMs);
    }
    // Alt+R adds no name, since the box has no click handler; its tick is read from its value
    // instead.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Sortieren", "Ende"}));
    EXPECT_EQ(chkRekursiv.value(), ui::CheckBox::Checked);

    // A disabled button does not answer to its letter.
    cmdSort.setEnabled(false);
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::AltModifier);
    // The click follows the key press with a delay, so a wrong one would come after the check
    // without this wait.
    QTest::qWait(kPressedMs);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(Mnemonics, AltOpensTheMenuAndTheLetterAlonePicksTheEntry) {
    auto* menuBar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(menuBar);
    QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(kPressedMs);
    QMenu* datenMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(datenMenu) << "Alt+D opens no menu";
    // The letter is the one after the ampersand, not the first: "Sortier-&Modus" answers to M.
    QTest::keyClick(datenMenu, Qt::Key_M);
    QMenu* modusMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If M opened nothing, the active popup would still be the first menu, so being non-null is
    // not enough.
    ASSERT_TRUE(modusMenu && modusMenu != datenMenu) << "M opens no sub-menu";
    QTest::keyClick(modusMenu, Qt::Key_O);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Optimiert"}));
    // Choosing an entry closes the sub-menu and the menu above it.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(kPressedMs);
    datenMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(datenMenu);
    QTest::keyClick(datenMenu, Qt::Key_N);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Optimiert", "Neu"}));
}

TEST_F(Mnemonics, AnEntrysKeyStandsBesideItAndChoosesItWithTheMenuClosed) {
    QAction* stepAction = ui::qtActionOf(menDatenSchritt);
    ASSERT_TRUE(stepAction);
    EXPECT_EQ(stepAction->shortcut(), QKeySequence(Qt::Key_F8));
    // The text is the caption alone, ampersand included; the key is held in the action's shortcut.
    EXPECT_EQ(stepAction->text(), "&Einzelschritt");

    QTest::keyClick(window->windowHandle(), Qt::Key_F8);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Einzelschritt"}));

    // A disabled entry does not answer to its key.
    menDatenSchritt.setEnabled(false);
    QTest::keyClick(window->windowHandle(), Qt::Key_F8);
    // Enabled again, so that only the missing shortcut can keep the next F8 from working.
    menDatenSchritt.setEnabled(true);
    menDatenSchritt.setShortcut("");
    QTest::keyClick(window->windowHandle(), Qt::Key_F8);
    // One count covers both presses: either of them getting through would make it two or more.
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(stepAction->shortcut().isEmpty());
}

} // namespace
