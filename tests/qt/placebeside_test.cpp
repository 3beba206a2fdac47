// A window that code does not place comes up beside the window it belongs to at each showing:
// right of it where the screen has room, else below it; brought to the front, it is active.
#include "qttestsupport.h"
#include "ui/form.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

class PlacedBeside : public zrtest::QtTest {
protected:
    void showBoth(int neighbourPixels) {
        nachbar.setClientSize(static_cast<float>(neighbourPixels * 15), 3000);
        nachbar.setLeft(150);
        nachbar.setTop(300);
        nachbar.show();
        window.setClientSize(3000, 1500);
        window.setPlacedBeside(&nachbar);
        window.show();
    }
    QRect frameOf(const ui::Form& form) const { return ui::qtWidgetOf(form)->frameGeometry(); }

    ui::Form nachbar{"frmNachbar"};
    ui::Form window{"frmDaneben"};
};

} // namespace

TEST_F(PlacedBeside, StandsRightOfItsNeighbourWhereTheScreenHasRoom) {
    showBoth(300);
    const QRect theirs = frameOf(nachbar);
    const QRect mine = frameOf(window);
    EXPECT_EQ(mine.left(), theirs.right() + 1 + 8);
    EXPECT_EQ(mine.top(), theirs.top());
}

TEST_F(PlacedBeside, StandsBelowItsNeighbourWhereTheScreenIsTooNarrow) {
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    showBoth(screen - 150);
    const QRect theirs = frameOf(nachbar);
    const QRect mine = frameOf(window);
    EXPECT_EQ(mine.left(), theirs.left());
    EXPECT_EQ(mine.top(), theirs.bottom() + 1 + 8);
}

TEST_F(PlacedBeside, ComesUpBesideItsNeighbourAgainAtEachShowing) {
    showBoth(300);
    window.hide();
    nachbar.setTop(1500);
    QApplication::processEvents();
    window.show();
    const QRect theirs = frameOf(nachbar);
    const QRect mine = frameOf(window);
    EXPECT_EQ(mine.left(), theirs.right() + 1 + 8);
    EXPECT_EQ(mine.top(), theirs.top());
}

TEST_F(PlacedBeside, TakingANewSizeWhileShownItStandsBesideAgain) {
    showBoth(300);
    ASSERT_EQ(frameOf(window).left(), frameOf(nachbar).right() + 1 + 8);
    // Too wide now for the room on the right: below.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    window.setClientSize(static_cast<float>((screen - 200) * 15), 1500);
    QApplication::processEvents();
    const QRect theirs = frameOf(nachbar);
    const QRect mine = frameOf(window);
    EXPECT_EQ(mine.left(), theirs.left());
    EXPECT_EQ(mine.top(), theirs.bottom() + 1 + 8);
}

// The teacher has dragged it aside: a new size leaves it there, kept on the screen.
TEST_F(PlacedBeside, MovedByTheLearnerItStaysWhereItWasPutWhenItTakesANewSize) {
    showBoth(300);
    QWidget* mine = ui::qtWidgetOf(window);
    mine->move(40, 30);
    QApplication::processEvents();
    window.setClientSize(4500, 2000);
    QApplication::processEvents();
    EXPECT_EQ(frameOf(window).topLeft(), QPoint(40, 30));
    // Grown past the screen's bottom edge, it moves up just as far as the screen needs.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.setClientSize(4500, static_cast<float>((area.height() - 10) * 15));
    QApplication::processEvents();
    EXPECT_EQ(frameOf(window).left(), 40);
    EXPECT_LE(frameOf(window).bottom(), area.bottom());
}

TEST_F(PlacedBeside, BroughtToTheFrontItTakesTheKeyboard) {
    showBoth(300);
    QApplication::setActiveWindow(ui::qtWidgetOf(nachbar));
    ASSERT_EQ(QApplication::activeWindow(), ui::qtWidgetOf(nachbar));
    window.bringToFront();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), ui::qtWidgetOf(window));
}
