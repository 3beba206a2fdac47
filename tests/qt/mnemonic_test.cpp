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
constexpr int kGedrueckt = 250;

class Mnemonics : public zrtest::QtTest {
protected:
    Mnemonics() {
        form.setClientSize(4500, 3000);
        cmdSort.setCaption("&Sortieren");
        cmdSort.place(60, 60, 1200, 375);
        cmdSort.onClick([this] { gedrueckt.push_back("Sortieren"); });
        cmdEnde.setCaption("&Ende");
        cmdEnde.place(60, 600, 1200, 375);
        cmdEnde.onClick([this] { gedrueckt.push_back("Ende"); });
        chkRekursiv.setCaption("&Rekursiv");
        chkRekursiv.place(60, 1200, 1200, 300);
        menDaten.setCaption("&Daten");
        menDatenNeu.setCaption("&Neu");
        menDatenNeu.onClick([this] { gedrueckt.push_back("Neu"); });
        menDatenSchritt.setCaption("&Einzelschritt");
        menDatenSchritt.setShortcut("F8");
        menDatenSchritt.onClick([this] { gedrueckt.push_back("Einzelschritt"); });
        menDatenModus.setCaption("Sortier-&Modus");
        menDatenModusOptimiert.setCaption("&Optimiert");
        menDatenModusOptimiert.onClick([this] { gedrueckt.push_back("Optimiert"); });
        form.show();
        fenster = ui::qtWidgetOf(form);
        QApplication::setActiveWindow(fenster);
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    }

    QWidget* fenster = nullptr;
    std::vector<std::string> gedrueckt;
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
    for (Qt::Key taste : {Qt::Key_S, Qt::Key_E, Qt::Key_R}) {
        QTest::keyClick(fenster->windowHandle(), taste, Qt::AltModifier);
        QTest::qWait(kGedrueckt);
    }
    EXPECT_EQ(gedrueckt, (std::vector<std::string>{"Sortieren", "Ende"}));
    EXPECT_EQ(chkRekursiv.value(), ui::CheckBox::Checked);

    // A disabled button does not answer to its letter.
    cmdSort.setEnabled(false);
    QTest::keyClick(fenster->windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTest::qWait(kGedrueckt);
    EXPECT_EQ(gedrueckt.size(), 2u);
}

TEST_F(Mnemonics, AltOpensTheMenuAndTheLetterAlonePicksTheEntry) {
    auto* leiste = fenster->findChild<QMenuBar*>();
    ASSERT_TRUE(leiste);
    QTest::keyClick(fenster->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(kGedrueckt);
    QMenu* daten = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(daten) << "Alt+D opens no menu";
    QTest::keyClick(daten, Qt::Key_M);
    QMenu* modus = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(modus && modus != daten) << "M opens no sub-menu";
    QTest::keyClick(modus, Qt::Key_O);
    EXPECT_EQ(gedrueckt, (std::vector<std::string>{"Optimiert"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyClick(fenster->windowHandle(), Qt::Key_D, Qt::AltModifier);
    QTest::qWait(kGedrueckt);
    daten = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(daten);
    QTest::keyClick(daten, Qt::Key_N);
    EXPECT_EQ(gedrueckt, (std::vector<std::string>{"Optimiert", "Neu"}));
}

TEST_F(Mnemonics, AnEntrysKeyStandsBesideItAndChoosesItWithTheMenuClosed) {
    QAction* schritt = ui::qtActionOf(menDatenSchritt);
    ASSERT_TRUE(schritt);
    EXPECT_EQ(schritt->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(schritt->text(), "&Einzelschritt");

    QTest::keyClick(fenster->windowHandle(), Qt::Key_F8);
    EXPECT_EQ(gedrueckt, (std::vector<std::string>{"Einzelschritt"}));

    // A disabled entry does not answer to its key.
    menDatenSchritt.setEnabled(false);
    QTest::keyClick(fenster->windowHandle(), Qt::Key_F8);
    menDatenSchritt.setEnabled(true);
    menDatenSchritt.setShortcut("");
    QTest::keyClick(fenster->windowHandle(), Qt::Key_F8);
    EXPECT_EQ(gedrueckt.size(), 1u);
    EXPECT_TRUE(schritt->shortcut().isEmpty());
}

} // namespace
