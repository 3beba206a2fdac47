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

constexpr ui::Color kHellgruen = 0x00C0FFC0;

class GraphWindowRender : public zrtest::QtTest {
protected:
    void SetUp() override {
        ui::deliverLearnerEvent([this] { grafik.show(); });
        QApplication::processEvents();
    }

    // Bar 1 as tall as the largest value, bar 100 as the smallest, the rest in between.
    void zeigeBekannteWerte() {
        for (int i = 1; i <= 100; ++i)
            grafik.AltWert[i] = 1000 + 40 * i;
        grafik.AltWert[1] = 5999;
        grafik.AltWert[100] = 500;
        grafik.cmdAlteWerte.setValue(true);
        QApplication::processEvents();
    }

    // The picture box's inner drawing area, inside its single-line border.
    QImage zeichenflaeche() const {
        const QImage bild = ui::qtWidgetOf(grafik.picAnzeige)->grab().toImage();
        return bild.copy(1, 1, bild.width() - 2, bild.height() - 2);
    }

    ui::Form sortierfenster{"frmZahlenreigen"};
    frmGrafisch grafik{sortierfenster};
};

// Bar i is centred on column 7 i - 3 of the drawing area, five pixels wide.
int mitteVon(int balken) {
    return 7 * balken - 3;
}
// Grundlinie 6060 twips: the lowest row of every bar is 403.
constexpr int kUntersteZeile = 403;

TEST_F(GraphWindowRender, TheClientAreaIsTheDesignSizeAndTheTitleBarHasNoCloseButton) {
    QWidget* fenster = ui::qtWidgetOf(grafik);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Bubblesort grafisch");
    EXPECT_EQ(ui::qtClientAreaOf(grafik)->size(), QSize(708, 449));
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize());
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(ui::qtWidgetOf(grafik.picAnzeige)->geometry(), QRect(0, 0, 705, 413));
    EXPECT_EQ(zrtest::buttonOf(grafik.cmdOk)->geometry(), QRect(628, 420, 77, 25));
}

TEST_F(GraphWindowRender, EveryBarIsFivePixelsWideWithTwoOfLightGreenBetween) {
    zeigeBekannteWerte();
    const QImage bild = zeichenflaeche();
    EXPECT_EQ(bild.pixelColor(350, 1), zrtest::colourOf(kHellgruen));
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const QColor farbe = zrtest::colourOf(grafik.linEL(i).borderColor());
        for (int x = mitteVon(i) - 2; x <= mitteVon(i) + 2; ++x)
            EXPECT_EQ(bild.pixelColor(x, kUntersteZeile), farbe) << "column " << x;
        EXPECT_EQ(bild.pixelColor(mitteVon(i) + 3, kUntersteZeile), zrtest::colourOf(kHellgruen));
        EXPECT_EQ(bild.pixelColor(mitteVon(i) + 4, kUntersteZeile), zrtest::colourOf(kHellgruen));
        EXPECT_EQ(bild.pixelColor(mitteVon(i), kUntersteZeile + 1), zrtest::colourOf(kHellgruen));
    }
    EXPECT_EQ(mitteVon(100), 697);
}

struct Balkenbild {
    int balken;
    // The bar's top row: 5999 twips reach up 400 pixels, 500 twips 33.
    int oben;
    ui::Color farbe;
};

TEST_F(GraphWindowRender, TheBarsReachAsHighAsTheirValuesInTheirShadeOfRed) {
    zeigeBekannteWerte();
    const QImage bild = zeichenflaeche();
    for (const Balkenbild& b :
         {Balkenbild{1, 4, 0xFF}, Balkenbild{100, 371, 0x15}, Balkenbild{50, 404 - 200, 128}}) {
        SCOPED_TRACE("bar " + std::to_string(b.balken));
        const int x = mitteVon(b.balken);
        EXPECT_EQ(bild.pixelColor(x, b.oben), zrtest::colourOf(b.farbe));
        EXPECT_EQ(bild.pixelColor(x, (b.oben + kUntersteZeile) / 2), zrtest::colourOf(b.farbe));
        EXPECT_EQ(bild.pixelColor(x, b.oben - 1), zrtest::colourOf(kHellgruen)) << "flat top";
    }
}

TEST_F(GraphWindowRender, AnExchangeRedrawsBothBars) {
    zeigeBekannteWerte();
    ui::deliverLearnerEvent([this] { grafik.TauschLinien(1, 100); });
    const QImage bild = zeichenflaeche();
    EXPECT_EQ(bild.pixelColor(mitteVon(1), 371), zrtest::colourOf(0x15));
    EXPECT_EQ(bild.pixelColor(mitteVon(1), 370), zrtest::colourOf(kHellgruen));
    EXPECT_EQ(bild.pixelColor(mitteVon(100), 4), zrtest::colourOf(0xFF));
    EXPECT_EQ(bild.pixelColor(mitteVon(100), kUntersteZeile), zrtest::colourOf(0xFF));
}

// Remembers what the picture box was asked to paint.
class Malbereiche : public QObject {
public:
    QRegion gemalt;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            gemalt += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(GraphWindowRender, AnExchangeRepaintsNoMoreThanTheStripsOfItsTwoBars) {
    zeigeBekannteWerte();
    QWidget* bild = ui::qtWidgetOf(grafik.picAnzeige);
    Malbereiche malbereiche;
    bild->installEventFilter(&malbereiche);
    ui::deliverLearnerEvent([this] { grafik.TauschLinien(1, 100); });
    bild->removeEventFilter(&malbereiche);

    // Inside the border; a bar's strip reaches a little beyond its five columns.
    const QRect streifen1(1 + mitteVon(1) - 4, 0, 9, 413);
    const QRect streifen100(1 + mitteVon(100) - 4, 0, 9, 413);
    ASSERT_FALSE(malbereiche.gemalt.isEmpty()) << "the yields painted the exchange";
    EXPECT_TRUE(malbereiche.gemalt.intersects(streifen1));
    EXPECT_TRUE(malbereiche.gemalt.intersects(streifen100));
    EXPECT_TRUE((malbereiche.gemalt - QRegion(streifen1) - QRegion(streifen100)).isEmpty())
        << "nothing between the two bars";
}

// What the screen holds: the window's backing store as the partial repaints left it, not a
// fresh paint of the whole widget as grab() makes.
QImage aufDemBildschirm(QWidget* widget) {
    QWidget* fenster = widget->window();
    const QPoint oben = widget->mapTo(fenster, QPoint(0, 0));
    return fenster->screen()
        ->grabWindow(fenster->winId(), oben.x(), oben.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct Tausche {
    const char* name;
    std::vector<std::pair<int, int>> paare;
};

class TeilweiseNeuGemalt : public GraphWindowRender,
                           public ::testing::WithParamInterface<Tausche> {};

// Each exchange repaints only the strips of its two bars; whatever those strips leave out
// keeps the old picture. Nothing of an old bar may be left standing beside the new one.
TEST_P(TeilweiseNeuGemalt, TheScreenHoldsWhatAWholeRepaintWouldShow) {
    zeigeBekannteWerte();
    QWidget* bild = ui::qtWidgetOf(grafik.picAnzeige);
    // The whole picture on the screen first; from here on only the exchanges paint.
    bild->repaint();
    ASSERT_EQ(aufDemBildschirm(bild), bild->grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "the whole repaint";
    for (const auto& [a, b] : GetParam().paare)
        ui::deliverLearnerEvent([this, a = a, b = b] { grafik.TauschLinien(a, b); });
    QApplication::processEvents();

    const QImage bildschirm = aufDemBildschirm(bild);
    const QImage ganz = bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bildschirm.size(), ganz.size());
    int falsch = 0;
    QPoint erstes;
    for (int y = 0; y < ganz.height(); ++y)
        for (int x = 0; x < ganz.width(); ++x)
            if (bildschirm.pixel(x, y) != ganz.pixel(x, y) && falsch++ == 0)
                erstes = QPoint(x, y);
    EXPECT_EQ(falsch, 0) << "first at column " << erstes.x() << ", row " << erstes.y();
}

INSTANTIATE_TEST_SUITE_P(
    Tausche, TeilweiseNeuGemalt,
    ::testing::Values(Tausche{"TallestAndShortestAtTheEnds", {{1, 100}}},
                      Tausche{"Neighbours", {{50, 51}}}, Tausche{"FirstPair", {{1, 2}}},
                      Tausche{"LastPair", {{99, 100}}},
                      Tausche{"BackAndForth", {{1, 100}, {100, 1}, {30, 70}}},
                      Tausche{"AWalkToTheLeft", {{99, 100}, {98, 99}, {97, 98}, {96, 97}}}),
    [](const ::testing::TestParamInfo<Tausche>& info) { return info.param.name; });

TEST_F(GraphWindowRender, TheWindowSystemsCloseActsAsOkOnceTheSortHasEnded) {
    // One exchange: the close comes in at its first yield.
    for (int i = 1; i <= 100; ++i)
        grafik.AltWert[i] = 1000 + 40 * i;
    std::swap(grafik.AltWert[50], grafik.AltWert[51]);
    grafik.cmdAlteWerte.setValue(true);
    QWidget* fenster = ui::qtWidgetOf(grafik);
    bool geschlossen = true;
    QTimer::singleShot(0, [&] { geschlossen = fenster->close(); });
    ui::deliverLearnerEvent([this] { grafik.cmdSort.learnerClick(); });
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(fenster->isVisible()) << "ignored while the sort ran";
    EXPECT_TRUE(grafik.visible());

    EXPECT_FALSE(fenster->close());
    EXPECT_FALSE(grafik.visible());
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(sortierfenster.visible());
}

TEST_F(GraphWindowRender, OnItsFirstShowingOkHasTheFocusSoSpaceTakesTheLearnerBack) {
    QWidget* fenster = ui::qtWidgetOf(grafik);
    QApplication::setActiveWindow(fenster);
    QWidget* ok = ui::qtWidgetOf(grafik.cmdOk);
    ASSERT_EQ(fenster->focusWidget(), ok)
        << "the focus is on " << fenster->focusWidget()->metaObject()->className();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(fenster->focusWidget(), &space);
    }
    EXPECT_FALSE(grafik.visible());
    EXPECT_TRUE(sortierfenster.visible());
}

TEST_F(GraphWindowRender, TheTabKeyStopsAtThePictureBoxBetweenOkAndNeueWerte) {
    QWidget* fenster = ui::qtWidgetOf(grafik);
    QWidget* ok = ui::qtWidgetOf(grafik.cmdOk);
    ok->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> weg;
    for (int schritt = 0; schritt < 6; ++schritt) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(fenster->focusWidget(), &tab);
        weg.push_back(fenster->focusWidget());
    }
    const std::vector<QWidget*> erwartet{
        ui::qtWidgetOf(grafik.picAnzeige), ui::qtWidgetOf(grafik.cmdNeu),
        ui::qtWidgetOf(grafik.cmdSort),    ui::qtWidgetOf(grafik.cmdAlt2),
        ui::qtWidgetOf(grafik.cmdAlt1),    ok};
    EXPECT_EQ(weg, erwartet);
}

} // namespace
