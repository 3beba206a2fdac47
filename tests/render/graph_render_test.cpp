// The graph window as the Qt renderer draws it, grabbed on the offscreen platform at 96 dpi.
#include "graphwindow/frmgrafisch.h"
#include "qt/qttestsupport.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <utility>
#include <vector>

namespace {

constexpr ui::Color kLightGreen = 0x00C0FFC0;

class GraphWindowRender : public zrtest::QtTest {
protected:
    void SetUp() override {
        ui::deliverLearnerEvent([this] { graph.show(); });
        QApplication::processEvents();
    }

    // Bar 1 as tall as the largest value, bar 100 as the smallest, the rest in between.
    void showKnownValues() {
        for (int i = 1; i <= 100; ++i)
            graph.AltWert[i] = 1000 + 40 * i;
        graph.AltWert[1] = 5999;
        graph.AltWert[100] = 500;
        graph.cmdAlteWerte.setValue(true);
        QApplication::processEvents();
    }

    // The picture box's inner drawing area, inside its single-line border.
    QImage drawingArea() const {
        const QImage picture = ui::qtWidgetOf(graph.picAnzeige)->grab().toImage();
        return picture.copy(1, 1, picture.width() - 2, picture.height() - 2);
    }

    ui::Form sortingWindow{"frmZahlenreigen"};
    frmGrafisch graph{sortingWindow};
};

// Bar i is centred on column 7 i - 3 of the drawing area, five pixels wide.
int middleOf(int bar) {
    return 7 * bar - 3;
}
// Grundlinie 6060 twips: the lowest row of every bar is 403.
constexpr int kBottomRow = 403;

TEST_F(GraphWindowRender, TheClientAreaIsTheDesignSizeAndTheTitleBarHasNoCloseButton) {
    QWidget* window = ui::qtWidgetOf(graph);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Bubblesort grafisch");
    // 10620 x 7035 twips: the classic 6735 and a line for the counts.
    EXPECT_EQ(ui::qtClientAreaOf(graph)->size(), QSize(708, 469));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(ui::qtWidgetOf(graph.picAnzeige)->geometry(), QRect(0, 0, 705, 413));
    EXPECT_EQ(zrtest::buttonOf(graph.cmdOk)->geometry(), QRect(628, 420, 77, 25));
}

TEST_F(GraphWindowRender, EveryBarIsFivePixelsWideWithTwoOfLightGreenBetween) {
    showKnownValues();
    const QImage picture = drawingArea();
    EXPECT_EQ(picture.pixelColor(350, 1), zrtest::colourOf(kLightGreen));
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const QColor colour = zrtest::colourOf(graph.linEL(i).borderColor());
        for (int x = middleOf(i) - 2; x <= middleOf(i) + 2; ++x)
            EXPECT_EQ(picture.pixelColor(x, kBottomRow), colour) << "column " << x;
        EXPECT_EQ(picture.pixelColor(middleOf(i) + 3, kBottomRow), zrtest::colourOf(kLightGreen));
        EXPECT_EQ(picture.pixelColor(middleOf(i) + 4, kBottomRow), zrtest::colourOf(kLightGreen));
        EXPECT_EQ(picture.pixelColor(middleOf(i), kBottomRow + 1), zrtest::colourOf(kLightGreen));
    }
    EXPECT_EQ(middleOf(100), 697);
}

struct BarPicture {
    int bar;
    // The bar's top row: 5999 twips reach up 400 pixels, 500 twips 33.
    int top;
    ui::Color colour;
};

TEST_F(GraphWindowRender, TheBarsReachAsHighAsTheirValuesInTheirShadeOfRed) {
    showKnownValues();
    const QImage picture = drawingArea();
    for (const BarPicture& b :
         {BarPicture{1, 4, 0xFF}, BarPicture{100, 371, 0x15}, BarPicture{50, 404 - 200, 128}}) {
        SCOPED_TRACE("bar " + std::to_string(b.bar));
        const int x = middleOf(b.bar);
        EXPECT_EQ(picture.pixelColor(x, b.top), zrtest::colourOf(b.colour));
        EXPECT_EQ(picture.pixelColor(x, (b.top + kBottomRow) / 2), zrtest::colourOf(b.colour));
        EXPECT_EQ(picture.pixelColor(x, b.top - 1), zrtest::colourOf(kLightGreen)) << "flat top";
    }
}

TEST_F(GraphWindowRender, AnExchangeRedrawsBothBars) {
    showKnownValues();
    ui::deliverLearnerEvent([this] { graph.TauschLinien(1, 100); });
    const QImage picture = drawingArea();
    EXPECT_EQ(picture.pixelColor(middleOf(1), 371), zrtest::colourOf(0x15));
    EXPECT_EQ(picture.pixelColor(middleOf(1), 370), zrtest::colourOf(kLightGreen));
    EXPECT_EQ(picture.pixelColor(middleOf(100), 4), zrtest::colourOf(0xFF));
    EXPECT_EQ(picture.pixelColor(middleOf(100), kBottomRow), zrtest::colourOf(0xFF));
}

// Remembers what the picture box was asked to paint.
class PaintedRegions : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(GraphWindowRender, AnExchangeRepaintsNoMoreThanTheStripsOfItsTwoBars) {
    showKnownValues();
    QWidget* picture = ui::qtWidgetOf(graph.picAnzeige);
    PaintedRegions regions;
    picture->installEventFilter(&regions);
    ui::deliverLearnerEvent([this] { graph.TauschLinien(1, 100); });
    picture->removeEventFilter(&regions);

    // Inside the border; a bar's strip reaches a little beyond its five columns.
    const QRect strip1(1 + middleOf(1) - 4, 0, 9, 413);
    const QRect strip100(1 + middleOf(100) - 4, 0, 9, 413);
    ASSERT_FALSE(regions.painted.isEmpty()) << "the yields painted the exchange";
    EXPECT_TRUE(regions.painted.intersects(strip1));
    EXPECT_TRUE(regions.painted.intersects(strip100));
    EXPECT_TRUE((regions.painted - QRegion(strip1) - QRegion(strip100)).isEmpty())
        << "nothing between the two bars";
}

// What the screen holds: the window's backing store as the partial repaints left it, not a
// fresh paint of the whole widget as grab() makes.
QImage onTheScreen(QWidget* widget) {
    QWidget* window = widget->window();
    const QPoint top = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), top.x(), top.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct ExchangeCase {
    const char* name;
    std::vector<std::pair<int, int>> pairs;
};

class PartlyRepainted : public GraphWindowRender,
                        public ::testing::WithParamInterface<ExchangeCase> {};

// Each exchange repaints only the strips of its two bars; whatever those strips leave out
// keeps the old picture. Nothing of an old bar may be left standing beside the new one.
TEST_P(PartlyRepainted, TheScreenHoldsWhatAWholeRepaintWouldShow) {
    showKnownValues();
    QWidget* picture = ui::qtWidgetOf(graph.picAnzeige);
    // The whole picture on the screen first; from here on only the exchanges paint.
    picture->repaint();
    ASSERT_EQ(onTheScreen(picture), picture->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "the whole repaint";
    for (const auto& [a, b] : GetParam().pairs)
        ui::deliverLearnerEvent([this, a = a, b = b] { graph.TauschLinien(a, b); });
    QApplication::processEvents();

    const QImage screen = onTheScreen(picture);
    const QImage whole = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), whole.size());
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (screen.pixel(x, y) != whole.pixel(x, y) && wrong++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << "first at column " << first.x() << ", row " << first.y();
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, PartlyRepainted,
    ::testing::Values(ExchangeCase{"TallestAndShortestAtTheEnds", {{1, 100}}},
                      ExchangeCase{"Neighbours", {{50, 51}}}, ExchangeCase{"FirstPair", {{1, 2}}},
                      ExchangeCase{"LastPair", {{99, 100}}},
                      ExchangeCase{"BackAndForth", {{1, 100}, {100, 1}, {30, 70}}},
                      ExchangeCase{"AWalkToTheLeft", {{99, 100}, {98, 99}, {97, 98}, {96, 97}}}),
    [](const ::testing::TestParamInfo<ExchangeCase>& info) { return info.param.name; });

TEST_F(GraphWindowRender, TheWindowSystemsCloseActsAsOkOnceTheSortHasEnded) {
    // One exchange: the close comes in at its first yield.
    for (int i = 1; i <= 100; ++i)
        graph.AltWert[i] = 1000 + 40 * i;
    std::swap(graph.AltWert[50], graph.AltWert[51]);
    graph.cmdAlteWerte.setValue(true);
    QWidget* window = ui::qtWidgetOf(graph);
    bool closed = true;
    QTimer::singleShot(0, [&] { closed = window->close(); });
    ui::deliverLearnerEvent([this] { graph.cmdSort.learnerClick(); });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window->isVisible()) << "ignored while the sort ran";
    EXPECT_TRUE(graph.visible());

    EXPECT_FALSE(window->close());
    EXPECT_FALSE(graph.visible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(sortingWindow.visible());
}

TEST_F(GraphWindowRender, OnItsFirstShowingOkHasTheFocusSoSpaceTakesTheLearnerBack) {
    QWidget* window = ui::qtWidgetOf(graph);
    QApplication::setActiveWindow(window);
    QWidget* ok = ui::qtWidgetOf(graph.cmdOk);
    ASSERT_EQ(window->focusWidget(), ok)
        << "the focus is on " << window->focusWidget()->metaObject()->className();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(window->focusWidget(), &space);
    }
    EXPECT_FALSE(graph.visible());
    EXPECT_TRUE(sortingWindow.visible());
}

TEST_F(GraphWindowRender, TheTabKeyStopsAtThePictureBoxBetweenOkAndNeueWerte) {
    QWidget* window = ui::qtWidgetOf(graph);
    QWidget* ok = ui::qtWidgetOf(graph.cmdOk);
    ok->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> path;
    for (int step = 0; step < 6; ++step) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(window->focusWidget(), &tab);
        path.push_back(window->focusWidget());
    }
    const std::vector<QWidget*> expected{
        ui::qtWidgetOf(graph.picAnzeige), ui::qtWidgetOf(graph.cmdNeu),
        ui::qtWidgetOf(graph.cmdSort),    ui::qtWidgetOf(graph.cmdAlt2),
        ui::qtWidgetOf(graph.cmdAlt1),    ok};
    EXPECT_EQ(path, expected);
}

} // namespace
