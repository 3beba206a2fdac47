// A control's context menu as Qt shows it: a pop-up that a right click, the menu key or
// Shift+F10 opens on the control, without waiting for the choice.
#include "qttestsupport.h"
#include "ui/contextmenu.h"
#include "ui/form.h"
#include "ui/picturebox.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

class QtContextMenu : public zrtest::QtTest {
protected:
    QtContextMenu() {
        form.setClientSize(6000, 4000);
        picBild.place(0, 0, 3000, 3000);
        menBild.setCaption("Bild");
        menBildNeu.setCaption("neu");
        menBildNeu.onClick([this] { ++selected; });
        menBildAlt.setCaption("alt");
        menBildAlt.setEnabled(false);
        form.show();
        QApplication::setActiveWindow(ui::qtWidgetOf(form));
    }
    ~QtContextMenu() override {
        if (QMenu* menu = ui::qtMenuOf(menBild))
            menu->hide();
    }

    QWidget& picture() const { return *ui::qtWidgetOf(picBild); }
    QMenu* menu() const { return ui::qtMenuOf(menBild); }
    bool open() const { return menu() && menu()->isVisible(); }
    void close() const {
        if (menu())
            menu()->hide();
        QApplication::processEvents();
    }

    int selected = 0;
    ui::Form form{"frmBild"};
    ui::PictureBox picBild{form, "picBild"};
    ui::ContextMenu menBild{picBild, "menBild"};
    ui::MenuEntry menBildNeu{menBild, "menBildNeu"};
    ui::MenuEntry menBildAlt{menBild, "menBildAlt"};
};

} // namespace

TEST_F(QtContextMenu, HoldsItsEntriesAndStandsInNoMenuBar) {
    ASSERT_NE(menu(), nullptr);
    const QList<QAction*> actions = menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "neu");
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_FALSE(ui::qtMenuBarOf(form)->isVisible());
}

TEST_F(QtContextMenu, ARightClickOpensItWhereThePointerIs) {
    const QPoint at(40, 50);
    QContextMenuEvent klick(QContextMenuEvent::Mouse, at, picture().mapToGlobal(at));
    QApplication::sendEvent(&picture(), &klick);
    ASSERT_TRUE(open());
    EXPECT_EQ(menu()->pos(), picture().mapToGlobal(at));

    // Opened without waiting: the choice is an event of its own.
    menu()->actions()[0]->trigger();
    EXPECT_EQ(selected, 1);
}

TEST_F(QtContextMenu, TheMenuKeyAndShiftF10OpenItOnTheControlWithTheKeyboard) {
    picture().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&picture(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(open());
    close();
    QTest::keyClick(&picture(), Qt::Key_Menu);
    EXPECT_TRUE(open());
    close();
    // F10 alone is no way in.
    QTest::keyClick(&picture(), Qt::Key_F10);
    EXPECT_FALSE(open());
}

TEST_F(QtContextMenu, StaysShutWhileTheMenuOrItsControlCannotBeUsed) {
    menBild.setEnabled(false);
    QTest::keyClick(&picture(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_FALSE(open());
    menBild.setEnabled(true);
    picBild.setEnabled(false);
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5),
                            picture().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&picture(), &klick);
    EXPECT_FALSE(open());
}

// A window without a menu bar gives an entry's key to its context menu: the key works with the
// menu closed, as long as the entry could be chosen in the menu.
TEST_F(QtContextMenu, AnEntrysKeyChoosesItWithTheMenuClosed) {
    int off = 0;
    menBildNeu.setShortcut("F9");
    menBildAlt.setShortcut("F7");
    menBildAlt.onClick([&] { ++off; });
    picture().setFocus(Qt::OtherFocusReason);

    QTest::keyClick(&picture(), Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(open());
    // A disabled entry's key does nothing.
    QTest::keyClick(&picture(), Qt::Key_F7);
    QApplication::processEvents();
    EXPECT_EQ(off, 0);
    // The menu locked, as while the bars run: its keys do nothing either.
    menBild.setEnabled(false);
    QTest::keyClick(&picture(), Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(selected, 1);
}
