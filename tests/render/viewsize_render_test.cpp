// Both windows and the count prompt as a projector shows them: the normal windows, larger by
// the factor of "&Ansicht", grabbed on the offscreen platform at 96 dpi.
#include "graphwindow/frmgrafisch.h"
#include "qt/qttestsupport.h"
#include "sortwindow/farben.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <string>

namespace {

// Shows the sorting form, changes the view size and compares the real widgets and grabbed pixels
// with those at 100 %. The form must be shown and its count prompt answered with 6 before anything
// is measured, since the expected positions are those of a row of six cells. The tests then change
// the size through the platform, the menu or a key, and read geometry and fonts from the Qt
// widgets, while positions are set on the form's own controls in twips, 15 to a pixel at the
// normal size.
class SortWindowAtViewSize : public zrtest::QtTest {
protected:
    void startWithSixCells() {
        // The answer is arranged before the form is shown, because showing the form is what brings
        // up the prompt.
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
    }

    // Plain values, not widget pointers, so that a snapshot taken at one view size stays as it was
    // when the widgets change.
    struct Shown {
        QRect geometry;
        double points;
    };
    // Every control's widget, where it lies on its container and in what size of font; hidden
    // ones too.
    std::map<std::string, Shown> everyWidget() const {
        std::map<std::string, Shown> widgets;
        collect(form, widgets);
        return widgets;
    }

    QImage grab() const { return ui::qtClientAreaOf(form)->grab().toImage(); }

    frmZahlenreigen form;

private:
    // Walks the containers depth first. A control without a widget adds no entry, but its children
    // are still visited. Entries are keyed by display name, so two controls of the same name would
    // leave only the later one.
    static void collect(const ui::Container& container, std::map<std::string, Shown>& widgets) {
        for (const ui::Control* control : container.children()) {
            if (QWidget* widget = ui::qtWidgetOf(*control))
                widgets[control->displayName()] = {widget->geometry(), widget->font().pointSizeF()};
            if (const auto* inner = dynamic_cast<const ui::Container*>(control))
                collect(*inner, widgets);
        }
    }
};

// Doubles the width and height rather than the right and bottom edges: QRect's right() is x +
// width - 1, so doubled edges would be a pixel off. A cell at 2, 32 of 81 x 24 becomes 4, 64 of
// 162 x 48.
QRect doubled(const QRect& r) {
    return {2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()};
}

TEST_F(SortWindowAtViewSize, AtTwoHundredPercentEveryControlIsTheNormalOneDoubled) {
    startWithSixCells();
    const std::map<std::string, Shown> normal = everyWidget();
    const QSize client = ui::qtClientAreaOf(form)->size();
    const int menuBar = ui::qtMenuBarOf(form)->height();
    ASSERT_EQ(client, QSize(500, 218));

    platform.setViewPercent(200);
    const std::map<std::string, Shown> large = everyWidget();

    // Equal counts rule out extra controls at the larger size; a name missing there makes at()
    // below throw, which fails the test.
    ASSERT_EQ(large.size(), normal.size());
    EXPECT_GT(normal.size(), 30u) << "the cells, boxes, buttons, options, labels and frames";
    for (const auto& [name, shown] : normal) {
        SCOPED_TRACE(name);
        EXPECT_EQ(large.at(name).geometry, doubled(shown.geometry));
        EXPECT_EQ(large.at(name).points, 2 * shown.points);
    }
    EXPECT_EQ(ui::qtClientAreaOf(form)->size(), QSize(1000, 436));
    EXPECT_GT(ui::qtMenuBarOf(form)->height(), menuBar) << "the menu bar's font grew too";
    // The menu bar's height follows its font and need not double exactly, so it is measured
    // instead of calculated.
    EXPECT_EQ(ui::qtWidgetOf(form)->size(), QSize(1000, 436 + ui::qtMenuBarOf(form)->height()));

    // Back at the normal size, nothing of the window has moved.
    platform.setViewPercent(100);
    // A size derived from the already scaled one could drift by rounding; this round trip would
    // show it.
    for (const auto& [name, shown] : everyWidget()) {
        EXPECT_EQ(shown.geometry, normal.at(name).geometry) << name;
        EXPECT_EQ(shown.points, normal.at(name).points) << name;
    }
    EXPECT_EQ(ui::qtMenuBarOf(form)->height(), menuBar);
}

// Cell i stands at 2 + 83 (i - 1), 32, 81 x 24 pixels at the normal size; the info panel at
// 8, 144, 189 x 53.
TEST_F(SortWindowAtViewSize, TheGrabAtTwoHundredPercentShowsEachKnownPixelTwiceAsFarOut) {
    startWithSixCells();
    const QImage normal = grab();
    platform.setViewPercent(200);
    const QImage large = grab();
    ASSERT_EQ(large.size(), 2 * normal.size());

    struct Pixel {
        const char* what;
        int x, y;
        QColor colour;
    };
    const QColor black(Qt::black);
    const QColor white = zrtest::colourOf(kWeiss);
    // The face colour is read from the normal grab, above the row of cells, which starts at y =
    // 32. The entries using it therefore check for the same colour as there, not for a fixed one.
    const QColor face = normal.pixelColor(300, 10);
    // Cell 1 covers x from 2 to 82 and y from 32 to 55, so 83 is the first column of the gap
    // before cell 2 at 85. Cell 6 starts at 417, and the pixel checked in it is at 421.
    const Pixel known[] = {
        {"cell 1, upper left corner of its border", 2, 32, black},
        {"cell 1, inside, left of the digits", 6, 40, white},
        {"cell 1, lower right corner of its border", 82, 55, black},
        {"between cells 1 and 2", 83, 40, face},
        {"cell 6, inside, left of the digits", 2 + 83 * 5 + 4, 44, white},
        {"the info panel's border", 8, 144, black},
        {"inside the info panel", 20, 160, white},
        {"the window's face under the row", 250, 62, face},
    };
    // The corner at 82, 55 must fill 164 to 165 by 110 to 111, the last pixels of a cell that now
    // starts at 4, 64 and measures 162 x 48.
    for (const Pixel& pixel : known) {
        SCOPED_TRACE(pixel.what);
        EXPECT_EQ(normal.pixelColor(pixel.x, pixel.y), pixel.colour);
        // Each pixel is two by two now, and a border two pixels wide.
        for (int dx : {0, 1})
            for (int dy : {0, 1})
                EXPECT_EQ(large.pixelColor(2 * pixel.x + dx, 2 * pixel.y + dy), pixel.colour)
                    << dx << ", " << dy;
    }
}

TEST_F(SortWindowAtViewSize, TheMarkerFollowsTheModelAtTheSizeOfTheMoment) {
    startWithSixCells();
    // Where the marker stands in the middle of a slide.
    form.lblVergleich.setVisible(true);
    // 705 twips are 47 pixels and 300 are 20.
    form.lblVergleich.setLeft(705);
    form.lblVergleich.setTop(300);
    // Fetched once and used at every size below, so the same widget has to be moved and resized,
    // not replaced.
    QWidget* marker = ui::qtWidgetOf(form.lblVergleich);
    EXPECT_EQ(marker->geometry(), QRect(47, 20, 81, 15));

    platform.setViewPercent(200);
    EXPECT_EQ(marker->geometry(), QRect(94, 40, 162, 30));
    // 750 twips are 50 pixels, 100 at this size: a move made after the change is scaled as well.
    form.lblVergleich.setLeft(750);
    EXPECT_EQ(marker->pos(), QPoint(100, 40)) << "the next step of the slide, at 200 %";

    // 937.5 and 25 pixels: halves go to even.
    platform.setViewPercent(125);
    // 50 pixels times 1.25 are 62.5, which rounding halves up would make 63.
    EXPECT_EQ(marker->pos(), QPoint(62, 25));
    EXPECT_FLOAT_EQ(form.lblVergleich.left(), 750) << "the model keeps its twips";
}

TEST_F(SortWindowAtViewSize, TheCountPromptAsksInTheLargerFont) {
    QSize normal;
    double normalPoints = 0;
    zrtest::whenPromptIsUp([&](QInputDialog& prompt) {
        normal = prompt.size();
        normalPoints = prompt.font().pointSizeF();
        prompt.setTextValue("6");
        prompt.accept();
    });
    ui::deliverLearnerEvent([this] { form.show(); });
    QApplication::processEvents();

    platform.setViewPercent(200);
    QSize large;
    double largePoints = 0;
    // The second prompt needs its own answer, arranged before the click that opens it. Both
    // callbacks write to locals of this test, so the prompts must be done before it returns.
    zrtest::whenPromptIsUp([&](QInputDialog& prompt) {
        large = prompt.size();
        largePoints = prompt.font().pointSizeF();
        prompt.setTextValue("6");
        prompt.accept();
    });
    ui::deliverLearnerEvent([this] { form.cmdNeu.learnerClick(); });
    QApplication::processEvents();

    EXPECT_EQ(largePoints, 2 * normalPoints);
    // Its margins are the style's; the text and the box for it grow.
    EXPECT_GT(large.width(), normal.width() * 3 / 2);
    EXPECT_GT(large.height(), normal.height() * 5 / 4);
}

TEST_F(SortWindowAtViewSize, TheGraphWindowMadeLaterComesAtTheSizeOfTheMoment) {
    startWithSixCells();
    platform.setViewPercent(200);
    ui::deliverLearnerEvent([this] { form.cmdGrafisch.learnerClick(); });
    QApplication::processEvents();
    ASSERT_TRUE(form.Grafikfenster);
    frmGrafisch& graph = *form.Grafikfenster;
    // Twice the 708 x 469 that this window has at the normal size.
    EXPECT_EQ(ui::qtClientAreaOf(graph)->size(), QSize(1416, 938));

    // Bar 1 at x = 60 twips, ten pixels wide instead of five, inside a border of two.
    const QImage picture = ui::qtWidgetOf(graph.picAnzeige)->grab().toImage();
    // Row 403 becomes rows 806 and 807, and the border moves them down by two; this is the upper
    // one, 808.
    const int row = 2 + 2 * 403; // the lowest row of every bar, twice as low
    const QColor green = zrtest::colourOf(0x00C0FFC0);
    EXPECT_EQ(picture.pixelColor(0, 100), QColor(picture.pixelColor(1, 100)))
        << "the border, two wide";
    EXPECT_EQ(picture.pixelColor(4, row), green);
    // 60 twips are 4 pixels, 8 at this size and 10 with the border; ten pixels around that are 5
    // to 14. The green checked at 4 and 15 pins both edges.
    for (int x = 5; x <= 14; ++x)
        EXPECT_NE(picture.pixelColor(x, row), green) << x;
    EXPECT_EQ(picture.pixelColor(15, row), green);
}

// The offscreen screen is 800 x 800: the sorting window at 175 % would be 875 pixels wide, the
// graph window at 125 % 885.
TEST_F(SortWindowAtViewSize, GroesserGoesAsFarAsTheSortingWindowFitsAndTheGraphWindowStaysSmaller) {
    startWithSixCells();
    EXPECT_TRUE(ui::qtActionOf(form.menAnsichtGroesser)->isEnabled());
    // Two steps lead to 150 %, where 500 x 218 becomes 750 x 327. The next step would not fit, so
    // the menu entry has to be disabled in the model and in Qt's action alike.
    for (int i = 0; i < 2; ++i)
        ui::deliverLearnerEvent([this] { form.menAnsichtGroesser.learnerClick(); });
    QApplication::processEvents();
    EXPECT_EQ(ui::qtClientAreaOf(form)->size(), QSize(750, 327));
    EXPECT_FALSE(form.menAnsichtGroesser.enabled());
    EXPECT_FALSE(ui::qtActionOf(form.menAnsichtGroesser)->isEnabled());

    ui::deliverLearnerEvent([this] { form.cmdGrafisch.learnerClick(); });
    QApplication::processEvents();
    ASSERT_TRUE(form.Grafikfenster);
    frmGrafisch& graph = *form.Grafikfenster;
    EXPECT_EQ(ui::qtClientAreaOf(graph)->size(), QSize(708, 469));
    EXPECT_EQ(ui::qtWidgetOf(graph.cmdOk)->geometry(), QRect(628, 420, 77, 25));
    // The sorting window's font is at 150 % and the graph window's at 100 %, hence the factor of
    // 1.5 between two windows open together.
    EXPECT_DOUBLE_EQ(ui::qtWidgetOf(graph.cmdOk)->font().pointSizeF(),
                     ui::qtWidgetOf(form.cmdEnde)->font().pointSizeF() / 1.5);
}

TEST_F(SortWindowAtViewSize, CtrlZeroBringsTheNormalSizeBack) {
    startWithSixCells();
    platform.setViewPercent(150);
    QWidget* window = ui::qtWidgetOf(form);
    // Qt fires a window's shortcuts only while that window is active, so the key click below has
    // to wait for this.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(ui::qtActionOf(form.menAnsichtGroesser)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(ui::qtActionOf(form.menAnsichtKleiner)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_Minus));

    QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(platform.viewPercent(), 100);
    EXPECT_EQ(ui::qtClientAreaOf(form)->size(), QSize(500, 218));
}

} // namespace
