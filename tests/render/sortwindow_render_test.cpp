// The sorting window as the Qt renderer draws it after start-up, grabbed on the offscreen
// platform at 96 dpi.
#include "qt/qttestsupport.h"
#include "sortwindow/farben.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/qtlookup.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QTimer>
#include <vector>

namespace {

class SortWindowRender : public zrtest::QtTest {
protected:
    void startWithSixCells() {
        QTimer::singleShot(0, [] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(prompt, nullptr);
            ASSERT_EQ(prompt->windowTitle(), "Festlegung");
            prompt->setTextValue("6");
            prompt->accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
    }

    QColor pixelAt(int x, int y) {
        return ui::qtClientAreaOf(form)->grab().toImage().pixelColor(x, y);
    }

    frmZahlenreigen form;
};

// Cell i stands at 30 + (i - 1) * 1245 twips: 2 + 83 * (i - 1) pixels, 81 x 24 pixels big.
int cellLeftPixels(int i) {
    return 2 + 83 * (i - 1);
}
constexpr int kCellTopPixels = 32;

} // namespace

TEST_F(SortWindowRender, SixCellsFitTheWindowOfFiveHundredPixels) {
    startWithSixCells();

    EXPECT_FLOAT_EQ(form.width(), 7590);
    QWidget* client = ui::qtClientAreaOf(form);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(500, 218));
    QWidget* window = ui::qtWidgetOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Bubblesort (Demo)");
    EXPECT_EQ(window->width(), 500);
    EXPECT_EQ(window->height(), 218 + ui::qtMenuBarOf(form)->height());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SortWindowRender, TheCellsAreWhiteAtTheirPlaces) {
    startWithSixCells();
    const QImage image = ui::qtClientAreaOf(form)->grab().toImage();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        QWidget* cell = ui::qtWidgetOf(form.lblEl(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->geometry(), QRect(cellLeftPixels(i), kCellTopPixels, 81, 24));
        // Inside the border, left of the right-aligned digits.
        EXPECT_EQ(image.pixelColor(cellLeftPixels(i) + 4, kCellTopPixels + 4),
                  zrtest::colourOf(kWeiss));
    }
    // Right of the last cell the window's own face shows.
    EXPECT_NE(image.pixelColor(cellLeftPixels(6) + 81 + 1, kCellTopPixels + 4),
              zrtest::colourOf(kWeiss));
}

TEST_F(SortWindowRender, NothingOfTheHiddenControlsShows) {
    startWithSixCells();
    const std::vector<const ui::Component*> hidden = {&form.lblVergleich, &form.lblSortiert,
                                                      &form.lblTausch,    &form.fraEingabe,
                                                      &form.optZufall,    &form.cmdOk};
    for (const ui::Component* control : hidden)
        EXPECT_FALSE(ui::qtWidgetOf(*control)->isVisible()) << control->displayName();
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(ui::qtWidgetOf(form.txtEl(i))->isVisible()) << i;

    const QImage image = ui::qtClientAreaOf(form)->grab().toImage();
    // The marker's light yellow, the banner's dark blue, the swap panel's white.
    EXPECT_NE(image.pixelColor(10, 10), zrtest::colourOf(0x0080FFFF));
    EXPECT_NE(image.pixelColor(70, 60), zrtest::colourOf(0x00C00000));
    EXPECT_NE(image.pixelColor(4 + 196 + 10, 76 + 68 + 10), zrtest::colourOf(kWeiss));
    // The info panel is there, white.
    EXPECT_EQ(image.pixelColor(4 + 4 + 10, 76 + 68 + 10), zrtest::colourOf(kWeiss));
}
