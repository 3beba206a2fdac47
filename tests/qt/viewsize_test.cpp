// The size the windows are shown at, as the Qt side shows it: a factor on every twip of the
// model and on every font, while the model and the window's place on the screen stay as they
// were; whether a window fits the screen.
#include "programtexts.h"
#include "qttestsupport.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/picturebox.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/peers/qtlookup.h"
#include "ui/qt/qtscale.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

using zrtest::colourOf;

// The low byte of a ui::Color is red and the third byte is blue, so 0x000000FF is pure red and
// 0x00C0FFC0 has the same amount of red and blue.
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kLightGreen = 0x00C0FFC0;

// Model coordinates are twips, 15 to the pixel at the normal size, so px(10) is 150 twips. The
// tests give positions in normal-size pixels through this and expect the scaled pixels back from
// Qt.
constexpr float px(int pixels) {
    return static_cast<float>(pixels * 15);
}

// One row of the table: a length in twips, the view factor, and the whole pixels it must come to
// at 15 twips per pixel.
struct ScaledTwips {
    float twips;
    double factor;
    int pixels;
};

class TwipsAtASize : public ::testing::TestWithParam<ScaledTwips> {};

TEST_P(TwipsAtASize, AreFactorTimesThePixelsRoundedHalvesToEven) {
    EXPECT_EQ(ui::twipsToPixels(GetParam().twips, 15.0f, GetParam().factor), GetParam().pixels);
}

// 1245 twips are 83 pixels, and 83 * 1.25 = 103.75 gives 104. 750 twips at 1.25 are 62.5, a tie
// that goes to the even 62. The 22.5 row at factor 2 pins the order of steps: rounding first would
// give 2 * 2 = 4, while multiplying first gives 3.
INSTANTIATE_TEST_SUITE_P(Measures, TwipsAtASize,
                         ::testing::Values(ScaledTwips{1245, 2, 166}, ScaledTwips{1245, 1.25, 104},
                                           // 1.5 pixels at the normal size, 3 at twice it.
                                           ScaledTwips{22.5f, 1, 2}, ScaledTwips{22.5f, 2, 3},
                                           ScaledTwips{750, 1.25, 62}, ScaledTwips{7500, 3, 1500},
                                           ScaledTwips{-22.5f, 2, -3}),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

// Line widths round by another rule than positions: 1 * 2.5 = 2.5 becomes 3 here, where halves to
// even would give 2. 5 * 1.25 = 6.25 still goes down to 6, and a width of 1 at factor 0.5 stays 1,
// so a thin line remains visible on a reduced window.
TEST(WidthsAtASize, GrowWithTheFactorAndNeverVanish) {
    ui::TwipsScale scale;
    EXPECT_EQ(scale.widthInPixels(5), 5);
    scale.factor = 1.25;
    EXPECT_EQ(scale.widthInPixels(1), 1);
    EXPECT_EQ(scale.widthInPixels(5), 6);
    scale.factor = 2.5;
    EXPECT_EQ(scale.widthInPixels(1), 3);
    scale.factor = 0.5;
    EXPECT_EQ(scale.widthInPixels(1), 1);
}

// Shows a small window with a bordered label, a bar inside a bordered picture box and a menu bar.
// The tests change the size through the base class's platform, or through the form itself, and
// then compare the Qt widgets with the unscaled numbers set here.
class ViewSize : public zrtest::QtTest {
protected:
    ViewSize() {
        form.setCaption("Probe");
        form.setClientSize(px(300), px(200));
        lblCell.place(px(10), px(10), px(80), px(24));
        lblCell.setCaption("00000");
        lblCell.setBorderStyle(ui::BorderStyle::FixedSingle);
        lblCell.setBackColor(kLightGreen);
        picBalken.place(px(150), px(50), px(100), px(100));
        picBalken.setBackColor(kLightGreen);
        picBalken.setBorderStyle(ui::BorderStyle::FixedSingle);
        // The line's ends are relative to the picture box, not to the form: a vertical bar in
        // column 40, running from row 90 up to row 10.
        linBalken.setX1(px(40));
        linBalken.setY1(px(90));
        linBalken.setX2(px(40));
        linBalken.setY2(px(10));
        linBalken.setBorderWidth(5);
        linBalken.setBorderColor(kRed);
        menDaten.setCaption("&Daten");
        menDatenNeu.setCaption("&Neu");
        menHilfe.setCaption("&Hilfe");
        form.show();
        // Lets Qt deal with the events of the first showing, so that the tests begin with a
        // laid-out window.
        QApplication::processEvents();
    }

    // Grabs the client area alone, so row 0 of the picture is the first row below the menu bar and
    // model positions times the factor can be used directly as pixel positions.
    QImage grab() const { return ui::qtClientAreaOf(form)->grab().toImage(); }

    // The controls take their parent in the constructor, so the form must be declared before them,
    // picBalken before linBalken and menDaten before menDatenNeu. Destruction runs in the reverse
    // order, children first.
    ui::Form form{"frmProbe"};
    ui::Label lblCell{form, "lblZelle"};
    ui::PictureBox picBalken{form, "picBalken"};
    ui::Line linBalken{picBalken, "linBalken"};
    ui::MenuEntry menDaten{form, "menDaten"};
    ui::MenuEntry menDatenNeu{menDaten, "menDatenNeu"};
    ui::MenuEntry menHilfe{form, "menHilfe"};
};

// Only the widgets grow: the label's 10, 10, 80, 24 pixels become 20, 20, 160, 48, while its twips
// and the platform's 15 twips per pixel read as before. Code that calculates positions from
// twipsPerPixelX therefore gets the same results at any view size.
TEST_F(ViewSize, TheModelAndTheScreensTwipsPerPixelStayAsTheyWere) {
    platform.setViewPercent(200);
    EXPECT_EQ(platform.twipsPerPixelX(), 15);
    EXPECT_EQ(platform.twipsPerPixelY(), 15);
    EXPECT_FLOAT_EQ(lblCell.left(), px(10));
    EXPECT_FLOAT_EQ(lblCell.width(), px(80));
    EXPECT_FLOAT_EQ(form.clientWidth(), px(300));
    EXPECT_EQ(ui::qtWidgetOf(lblCell)->geometry(), QRect(20, 20, 160, 48));
}

TEST_F(ViewSize, LinesAndEdgesGrowWithTheWindow) {
    platform.setViewPercent(200);
    const QImage picture = grab();
    // The picture box at 300, 100 with an edge of two; the bar's middle at 80 inside it, ten
    // wide, from 20 to 180 inside.
    const int left = 300 + 2 + 80 - 5;
    // left is 377, so the bar fills columns 377 to 386, five on each side of its middle at 382.
    // Row 202 lies halfway along the bar, well away from its ends.
    for (int x = left; x < left + 10; ++x)
        EXPECT_EQ(picture.pixelColor(x, 100 + 2 + 100), colourOf(kRed)) << x;
    // The columns directly beside the bar, 376 and 387, still show the ground, so the width is
    // exactly ten and not merely at least ten.
    EXPECT_EQ(picture.pixelColor(left - 1, 200), colourOf(kLightGreen));
    EXPECT_EQ(picture.pixelColor(left + 10, 200), colourOf(kLightGreen));
    // The bar begins at row 20 inside the box. A cap that reached past the end by half the line's
    // width would colour five rows above it, so row 19 must still be ground.
    EXPECT_EQ(picture.pixelColor(380, 100 + 2 + 19), colourOf(kLightGreen)) << "flat ends";
    EXPECT_EQ(picture.pixelColor(380, 100 + 2 + 20), colourOf(kRed));
    // Edges two pixels wide: the cell's border and the picture box's.
    for (int inset : {0, 1}) {
        EXPECT_EQ(picture.pixelColor(20 + inset, 40), QColor(Qt::black)) << inset;
        // Only a difference from the ground is asked for here, whereas the label's border is
        // expected to be black.
        EXPECT_NE(picture.pixelColor(300 + inset, 150), colourOf(kLightGreen)) << inset;
    }
    // The third pixel from each outer edge is ground again, which limits both borders to two
    // pixels.
    EXPECT_EQ(picture.pixelColor(22, 40), colourOf(kLightGreen));
    EXPECT_EQ(picture.pixelColor(302, 150), colourOf(kLightGreen));
}

TEST_F(ViewSize, TheMenuBarTakesTheLargerFontAndHidesNoEntry) {
    // The bar's height depends on the font and the style, so the test measures it before the
    // change and compares the two instead of naming a number of pixels.
    QMenuBar* bar = ui::qtMenuBarOf(form);
    const int normal = bar->height();
    platform.setViewPercent(200);
    EXPECT_GT(bar->height(), normal * 3 / 2);
    // The client area has to move down by as much as the bar grows; otherwise the bar would cover
    // the top of the content.
    EXPECT_EQ(ui::qtClientAreaOf(form)->y(), bar->height());
    for (QAction* entry : bar->actions())
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(entry)))
            << entry->text().toStdString();
    // Qt's menu bar puts entries that do not fit behind an extension button. The button may be
    // absent or merely hidden, and both count as nothing being cut off.
    auto* more = bar->findChild<QToolButton*>();
    EXPECT_TRUE(!more || !more->isVisible()) << "no entry behind the extension's arrows";
}

// The factor applies to the window's size and not to its position: 40, 30 stays 40, 30 at 125
// percent, where a scaled position would be 50, 37 or 38.
TEST_F(ViewSize, TheWindowStaysWhereItStandsOnTheScreen) {
    form.setLeft(px(40));
    form.setTop(px(30));
    platform.setViewPercent(125);
    QApplication::processEvents();
    EXPECT_EQ(ui::qtWidgetOf(form)->pos(), QPoint(40, 30));
    EXPECT_FLOAT_EQ(form.left(), px(40));
}

// The offscreen screen is 800 x 800 pixels.
TEST_F(ViewSize, AWindowThatGrowsBeyondTheScreensEdgeComesBackInside) {
    // The positions below are worked out from this screen size, so the test stops here if the
    // screen is another one.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    // At the normal size the window ends at 450 + 304 = 754 and fits. Doubled it is 604 wide with
    // its frame and would end at 1054, so it has to move left to 800 - 604 = 196.
    form.setLeft(px(450));
    form.setTop(px(20));
    QApplication::processEvents();
    platform.setViewPercent(200);
    QApplication::processEvents();
    const QRect frame = ui::qtWidgetOf(form)->frameGeometry();
    // The offscreen platform frames a window with two pixels on each side.
    EXPECT_EQ(frame, QRect(196, 20, 604, 404 + ui::qtMenuBarOf(form)->height()))
        << "600 pixels wide, at the right edge; it fits below its top";
    EXPECT_FLOAT_EQ(form.left(), px(196)) << "Left says where it stands now";
    EXPECT_FLOAT_EQ(form.top(), px(20));
}

TEST_F(ViewSize, AWindowPushedOverTheLeftAndTopEdgesComesBackInsideWhenItGrows) {
    QApplication::processEvents();
    QWidget* window = ui::qtWidgetOf(form);
    // Moves the Qt window directly instead of through form.setLeft, so the position reaches the
    // form from the window's side, as it does when somebody drags the window.
    window->move(-40, -30);
    QApplication::processEvents();
    // Makes sure the window really stands outside before it grows; if the move had been corrected
    // at once, the check at the end would prove nothing.
    ASSERT_LT(window->frameGeometry().x(), 0);
    platform.setViewPercent(125);
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
}

// The form and its label are created after the size was set, so the factor has to be applied when
// their widgets are made and not only when the size changes. 200 x 100 pixels become 300 x 150,
// and the label's font goes from 9.75 to 14.625 points.
TEST_F(ViewSize, AWindowLoadedLaterComesAtTheSizeOfTheMoment) {
    platform.setViewPercent(150);
    ui::Form later{"frmSpaeter"};
    ui::Label lblText{later, "lblText"};
    later.setClientSize(px(200), px(100));
    lblText.place(px(10), px(10), px(100), px(20));
    lblText.setFont(ui::sansSerif(9.75));
    later.show();
    EXPECT_EQ(ui::qtClientAreaOf(later)->size(), QSize(300, 150));
    EXPECT_EQ(ui::qtWidgetOf(lblText)->geometry(), QRect(15, 15, 150, 30));
    EXPECT_DOUBLE_EQ(ui::qtWidgetOf(lblText)->font().pointSizeF(), 9.75 * 1.5);
    // The application's default font follows the platform's size as well, from 8 to 12 points.
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8 * 1.5);
}

TEST_F(ViewSize, AWindowWithASizeOfItsOwnKeepsItWhileTheOthersChange) {
    ui::Form other{"frmAndere"};
    ui::Label lblText{other, "lblText"};
    other.setClientSize(px(200), px(100));
    lblText.place(px(10), px(10), px(100), px(20));
    lblText.setFont(ui::sansSerif(9.75));
    other.show();
    // The form gets its own size first, so the platform's change afterwards has to pass it by. It
    // stays at 1.5 times, 450 x 300, while the other window follows to twice its size, 400 x 200.
    form.setViewPercent(150);
    platform.setViewPercent(200);
    QApplication::processEvents();

    EXPECT_EQ(ui::qtClientAreaOf(form)->size(), QSize(450, 300));
    EXPECT_EQ(ui::qtWidgetOf(lblCell)->geometry(), QRect(15, 15, 120, 36));
    EXPECT_DOUBLE_EQ(ui::qtMenuBarOf(form)->font().pointSizeF(), 8 * 1.5);
    EXPECT_EQ(ui::qtClientAreaOf(other)->size(), QSize(400, 200));
    EXPECT_DOUBLE_EQ(ui::qtWidgetOf(lblText)->font().pointSizeF(), 9.75 * 2);

    // Zero is not a size but takes the window's own one away. The platform's 200 percent then
    // applies at once: 300 x 200 becomes 600 x 400.
    form.setViewPercent(0);
    QApplication::processEvents();
    EXPECT_EQ(ui::qtClientAreaOf(form)->size(), QSize(600, 400)) << "the platform's size again";
}

// The offscreen screen is 800 x 800 pixels.
TEST_F(ViewSize, InFullScreenTheContentStandsCentredOnAPlainGroundAndEscBringsItBack) {
    form.setLeft(px(40));
    form.setTop(px(30));
    QApplication::processEvents();
    int escapes = 0;
    // The window does not leave full screen by itself on Esc: it calls this handler, which first
    // gives up the window's own size and then ends full screen.
    form.onFullScreenEscape([&] {
        ++escapes;
        form.setViewPercent(0);
        form.setFullScreen(false);
    });
    form.setFullScreen(true);
    form.setViewPercent(200);
    QApplication::processEvents();

    QWidget* window = ui::qtWidgetOf(form);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 800, 800));
    // Read after the change to 200 percent, because the bar's height grows with its font and the
    // centred positions depend on it.
    const int bar = ui::qtMenuBarOf(form)->height();
    // Menu bar and client area are centred as one block, 600 wide and 400 + bar high. That leaves
    // (800 - 600) / 2 = 100 at each side and (800 - 400 - bar) / 2 above, with the client area
    // directly under the bar.
    EXPECT_EQ(ui::qtMenuBarOf(form)->geometry(), QRect(100, (400 - bar) / 2, 600, bar));
    EXPECT_EQ(ui::qtClientAreaOf(form)->geometry(), QRect(100, (400 - bar) / 2 + bar, 600, 400));
    const QImage shown = window->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(795, 795), QColor(Qt::black));
    // The window itself now stands at 0, 0, but the model keeps the position from before, so
    // leaving full screen can restore it.
    EXPECT_FLOAT_EQ(form.left(), px(40)) << "the place it comes back to";

    QTest::keyClick(ui::qtClientAreaOf(form), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(window->isFullScreen());
    // Without the centring the bar is back at the top and the client area starts at the left edge,
    // at its normal 300 x 200.
    EXPECT_EQ(ui::qtClientAreaOf(form)->geometry(),
              QRect(0, ui::qtMenuBarOf(form)->height(), 300, 200));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_FLOAT_EQ(form.left(), px(40));
    EXPECT_FLOAT_EQ(form.top(), px(30));

    QTest::keyClick(ui::qtClientAreaOf(form), Qt::Key_Escape);
    EXPECT_EQ(escapes, 1) << "Esc outside full screen is none of the window's";
}

TEST_F(ViewSize, ThePlatformLeavesTheApplicationsFontAsItFoundIt) {
    {
        // A second platform starts from the same 8-point application font and triples it to 24.
        // The inner block ends its life, so that the check afterwards sees what it leaves behind.
        ui::QtPlatform second(programTexts::qtPlatform());
        second.setViewPercent(300);
        EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 24);
    }
    // Makes the fixture's platform the installed one again, since the form and its controls
    // outlive the second platform.
    ui::installPlatform(&platform);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8);
}

// The viewer is already open when the size changes, so its text has to follow without being shown
// again. Going back to 100 percent must give exactly the first font size, which fails if each
// change multiplies the size then in use.
TEST_F(ViewSize, TheManualsTextGrowsWithTheWindows) {
    ui::QtHelpViewer viewer(programTexts::helpViewer());
    viewer.show(ZR_MANUAL, ui::kHelpContext, 100);
    const double normal = viewer.browser()->document()->defaultFont().pointSizeF();
    platform.setViewPercent(200);
    EXPECT_DOUBLE_EQ(viewer.browser()->document()->defaultFont().pointSizeF(), 2 * normal);
    platform.setViewPercent(100);
    EXPECT_DOUBLE_EQ(viewer.browser()->document()->defaultFont().pointSizeF(), normal);
}

// A window of 500 x 520 pixels with a menu bar and the 800 x 800 of the offscreen screen, where
// no window manager adds a frame.
TEST_F(ViewSize, AWindowFitsTheScreenAsLongAsItsOuterSizeDoes) {
    // The last member says whether the window has a menu bar, whose height at the asked size is
    // added to the client height.
    const ui::WindowMeasure window{px(500), px(520), true};
    EXPECT_TRUE(platform.fitsOnScreen(window, 100));
    EXPECT_TRUE(platform.fitsOnScreen(window, 125));
    EXPECT_FALSE(platform.fitsOnScreen(window, 175)) << "875 pixels wide";
    // At 150 percent the width is 750 and fits, so the height alone decides. The same window
    // without a menu bar is 780 high and fits, as the last check shows.
    EXPECT_FALSE(platform.fitsOnScreen(window, 150)) << "780 high, and the menu bar above";
    EXPECT_TRUE(platform.fitsOnScreen({px(500), px(520), false}, 150));
}

} // namespace
