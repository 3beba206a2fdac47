// One window with a control of each kind, drawn by the Qt renderer and grabbed.
#include "qttestsupport.h"
#include "rownames.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/qt/qtscale.h"
#include "ui/textbox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <map>

namespace {

using zrtest::colourOf;

// Colours hold blue, green and red from the higher byte to the lowest: 0x00FFC0C0 is blue 255,
// green 192, red 192. colourOf turns them into Qt's colours for the comparisons.
constexpr ui::Color kLightBlue = 0x00FFC0C0;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kGreen = 0x0000FF00;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kYellow = 0x0000FFFF;
constexpr ui::Color kLightGreen = 0x00C0FFC0;

// Every measure below is in pixels times 15, the twips per pixel of a 96-dpi screen.
constexpr float px(int pixels) {
    // Whole numbers of this size are exact in a float, so px(81) is 1215 twips and comes back as
    // 81 pixels without rounding.
    return static_cast<float>(pixels * 15);
}

// One measure and the pixel count it must give at 15 twips per pixel.
struct TwipsCase {
    float twips;
    int pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixelHalvesToEven) {
    EXPECT_EQ(ui::twipsToPixels(GetParam().twips, 15.0f), GetParam().pixels);
}

// The halves are the point here: 7.5 is half a pixel and goes to 0, 22.5 is 1.5 and goes to 2,
// 37.5 is 2.5 and also goes to 2, 1222.5 is 81.5 and goes to 82. Rounding halves up would give 1
// for the first and 3 for the third. The last row shows that a huge measure is held at 16777216
// instead of overflowing an int.
INSTANTIATE_TEST_SUITE_P(Measures, TwipsToPixels,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{7.4f, 0}, TwipsCase{7.5f, 0},
                                           TwipsCase{7.6f, 1}, TwipsCase{22.5f, 2},
                                           TwipsCase{37.5f, 2}, TwipsCase{1207.5f, 80},
                                           TwipsCase{1222.5f, 82}, TwipsCase{-22.5f, -2},
                                           TwipsCase{11790, 786}, TwipsCase{1e30f, 1 << 24}),
                         [](const ::testing::TestParamInfo<TwipsCase>& info) {
                             // gtest needs a different name for each row; the twips differ
                             // throughout, while pixel counts such as 0 and 2 occur more than
                             // once.
                             return zrtest::rowName({zrtest::rowName(info.param.twips), "twips"});
                         });

// The places are chosen so that single pixels can tell which control is drawn there. The tests
// name these pixels by number, so a control that is moved here takes the coordinates in the tests
// with it.
class RenderTest : public zrtest::QtTest {
protected:
    // The members below are built before this body runs, so the controls already exist and only
    // take their properties here. Each test then changes them while the window is up.
    RenderTest() {
        form.setCaption("Probe");
        form.setClientSize(px(300), px(200));
        form.setMinButton(false);
        form.setMaxButton(false);

        lblCell.place(px(10), px(10), px(80), px(24));
        lblCell.setCaption("00000");
        lblCell.setAlignment(ui::Alignment::Right);
        lblCell.setBackColor(kLightBlue);
        lblCell.setBorderStyle(ui::BorderStyle::FixedSingle);

        lblUnder.place(px(10), px(40), px(80), px(30));
        lblUnder.setBackColor(kRed);
        // Spans x 50 to 129 and y 50 to 79, so its left part lies over lblUnder, which ends at x
        // 89 and y 69, and its right part over the bare window.
        lblGlass.place(px(50), px(50), px(80), px(30));
        lblGlass.setBackStyle(ui::BackStyle::Transparent);
        lblHidden.place(px(10), px(80), px(40), px(20));
        lblHidden.setBackColor(kGreen);
        lblHidden.setVisible(false);

        // The two labels share x 120 to 139 and y 30 to 49; pixel (130, 40) in that square shows
        // which one is in front.
        lblA.place(px(100), px(10), px(40), px(40));
        lblA.setBackColor(kBlue);
        lblB.place(px(120), px(30), px(40), px(40));
        lblB.setBackColor(kGreen);

        // The box reaches to x 229 and y 33, the label starts at x 200 and y 20. Pixel (215, 28)
        // belongs to both, (240, 45) to the label alone.
        txtBox.place(px(170), px(10), px(60), px(24));
        lblOver.place(px(200), px(20), px(60), px(30));
        lblOver.setBackColor(kYellow);

        cmdGo.place(px(100), px(60), px(80), px(25));
        cmdGo.setCaption("&Los");

        fraGroup.place(px(100), px(90), px(90), px(60));
        fraGroup.setBorderStyle(ui::BorderStyle::None);
        fraGroup.setCaption("Gruppe");
        // Places inside the frame count from the frame's corner and not from the window's.
        optA.place(0, px(20), px(90), px(20));
        optA.setCaption("eins");
        optB.place(0, px(40), px(90), px(20));
        optB.setCaption("zwei");
        optB.setValue(true);

        chkOff.place(px(10), px(110), px(80), px(18));
        chkOn.place(px(10), px(130), px(80), px(18));
        chkOn.setValue(ui::CheckBox::Checked);
        chkGrey.place(px(10), px(150), px(80), px(18));
        chkGrey.setValue(ui::CheckBox::Grayed);

        picDraw.place(px(200), px(70), px(90), px(110));
        picDraw.setBackColor(kLightGreen);
        // A line's ends are in twips from the corner of the picture box: 600 is 40 pixels, 1200 is
        // 80 and 150 is 10. With the box at (200, 70), the bar stands at x 240 and runs from y 80
        // to 150 in the window.
        linBar.setX1(600);
        linBar.setY1(1200);
        linBar.setX2(600);
        linBar.setY2(150);
        linBar.setBorderWidth(5);
        linBar.setBorderColor(kRed);
        linBase.setX1(150);
        linBase.setY1(1350);
        linBase.setX2(1200);
        linBase.setY2(1350);
        linBase.setBorderColor(kBlue);

        menProgramm.setCaption("&Programm");
        menModus.setCaption("&Modus");
        menNormal.setCaption("&Normal");
        menNormal.setChecked(true);
        menOptimiert.setCaption("&Optimiert");
        menVersteckt.setCaption("&Versteckt");
        menVersteckt.setVisible(false);
        menBeenden.setCaption("&Beenden");
        menHilfe.setCaption("&Hilfe");

        // Shown last, so the window comes up with its size, captions and menu already set.
        form.show();
    }

    // Grabs the client area without the menu bar, so that a pixel's coordinates are the very ones
    // the controls were placed with.
    QImage grab() const { return ui::qtClientAreaOf(form)->grab().toImage(); }
    // Grabs anew at each call and so sees a change made just before. Tests that read many pixels
    // of one state take a single image instead.
    QColor at(int x, int y) const { return grab().pixelColor(x, y); }
    // The colour of the bare window, expected wherever no control is drawn.
    static QColor face() { return QApplication::palette().color(QPalette::Window); }

    // The order of the declarations matters: a parent must be built before the controls that take
    // it, a later label lies in front of an earlier one, and menu entries stand in the order they
    // are declared.
    ui::Form form{"frmProbe"};
    ui::Label lblCell{form, "lblCell"};
    ui::Label lblUnder{form, "lblUnder"};
    ui::Label lblGlass{form, "lblGlass"};
    ui::Label lblHidden{form, "lblHidden"};
    ui::Label lblA{form, "lblA"};
    ui::Label lblB{form, "lblB"};
    ui::TextBox txtBox{form, "txtBox"};
    ui::Label lblOver{form, "lblOver"};
    ui::CommandButton cmdGo{form, "cmdGo"};
    ui::Frame fraGroup{form, "fraGroup"};
    ui::OptionButton optA{fraGroup, "optA"};
    ui::OptionButton optB{fraGroup, "optB"};
    ui::CheckBox chkOff{form, "chkOff"};
    ui::CheckBox chkOn{form, "chkOn"};
    ui::CheckBox chkGrey{form, "chkGrey"};
    ui::PictureBox picDraw{form, "picDraw"};
    ui::Line linBar{picDraw, "linBar"};
    ui::Line linBase{picDraw, "linBase"};
    ui::MenuEntry menProgramm{form, "menProgramm"};
    ui::MenuEntry menModus{menProgramm, "menModus"};
    ui::MenuEntry menNormal{menModus, "menNormal"};
    ui::MenuEntry menOptimiert{menModus, "menOptimiert"};
    ui::MenuEntry menVersteckt{menProgramm, "menVersteckt"};
    ui::MenuEntry menBeenden{menProgramm, "menBeenden"};
    ui::MenuEntry menHilfe{form, "menHilfe"};
};

TEST_F(RenderTest, WindowIsTheClientAreaUnderTheMenuBarAndKeepsItsSize) {
    QWidget* window = ui::qtWidgetOf(form);
    QWidget* client = ui::qtClientAreaOf(form);
    QMenuBar* bar = ui::qtMenuBarOf(form);
    ASSERT_TRUE(window && client && bar);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Probe");
    EXPECT_EQ(client->size(), QSize(300, 200));
    EXPECT_EQ(grab().size(), QSize(300, 200));
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(client->y(), bar->height());
    // QWidget's size leaves out the window system's frame, so only the menu bar is added to the
    // 200 pixels of the client area.
    EXPECT_EQ(window->size(), QSize(300, 200 + bar->height()));
    // Equal limits mean that the window cannot be resized by dragging its edge.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);

    // The sorting window's width follows its row.
    form.setWidth(px(200) + 2 * ui::Form::kBorderPixels * 15);
    // setWidth takes the outer width, so the two side borders were added to the 200 pixels wanted
    // inside. The height under the bar must stay as it was.
    EXPECT_EQ(client->width(), 200);
    EXPECT_EQ(window->size(), QSize(200, 200 + bar->height()));
}

TEST_F(RenderTest, ColoursAtKnownPixels) {
    const QImage image = grab();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black)) << "the single-line border";
    // The cell's last pixel: 10 + 80 - 1 across and 10 + 24 - 1 down.
    EXPECT_EQ(image.pixelColor(89, 33), QColor(Qt::black));
    // Taken near the left edge, inside the border, because the caption is aligned right and its
    // digits would otherwise get in the way.
    EXPECT_EQ(image.pixelColor(14, 30), colourOf(kLightBlue)) << "the cell's background";
    EXPECT_EQ(image.pixelColor(20, 65), colourOf(kRed));
    // A transparent label shows what lies under it.
    EXPECT_EQ(image.pixelColor(70, 65), colourOf(kRed));
    // Still within the transparent label, but past the right edge of the red one, so the window
    // itself shows through.
    EXPECT_EQ(image.pixelColor(95, 55), face());
    EXPECT_EQ(image.pixelColor(205, 75), colourOf(kLightGreen)) << "the picture box";
}

TEST_F(RenderTest, LinesAreDrawnAtTheirWidthAndColourOnThePictureBox) {
    const QImage image = grab();
    // The bar stands at x = 600 twips = 40 pixels inside the box, 5 pixels wide, from 10 to 80.
    for (int x = 238; x <= 242; ++x)
        EXPECT_EQ(image.pixelColor(x, 115), colourOf(kRed)) << "x " << x;
    // The neighbours on either side keep the box's colour, which makes the bar exactly five pixels
    // wide, centred on 240.
    EXPECT_EQ(image.pixelColor(237, 115), colourOf(kLightGreen));
    EXPECT_EQ(image.pixelColor(243, 115), colourOf(kLightGreen));
    EXPECT_EQ(image.pixelColor(240, 81), colourOf(kRed));
    // A square cap on a line five pixels wide would reach 2.5 pixels beyond the end at y 80 and
    // colour this pixel.
    EXPECT_EQ(image.pixelColor(240, 78), colourOf(kLightGreen)) << "flat ends, no cap above";
    EXPECT_EQ(image.pixelColor(240, 151), colourOf(kLightGreen)) << "flat ends, no cap below";
    // The base line: one pixel at y = 90 inside the box.
    EXPECT_EQ(image.pixelColor(250, 160), colourOf(kBlue));
    EXPECT_EQ(image.pixelColor(250, 159), colourOf(kLightGreen));
    EXPECT_EQ(image.pixelColor(250, 161), colourOf(kLightGreen));

    // A bar that grows or hides is drawn anew.
    linBar.setY2(0);
    EXPECT_EQ(at(240, 72), colourOf(kRed));
    // Hiding has to repaint as well: the pixel goes back to the box's background.
    linBar.setVisible(false);
    EXPECT_EQ(at(240, 115), colourOf(kLightGreen));
}

// Checked both on the widget and in the picture. The menu entry is asked through its action, which
// knows whether it is visible without the menu being open.
TEST_F(RenderTest, HiddenControlsAreNotShown) {
    EXPECT_FALSE(ui::qtWidgetOf(lblHidden)->isVisible());
    EXPECT_EQ(at(20, 90), face());
    lblHidden.setVisible(true);
    EXPECT_EQ(at(20, 90), colourOf(kGreen));
    menVersteckt.setVisible(false);
    EXPECT_FALSE(ui::qtActionOf(menVersteckt)->isVisible());
}

// zOrder(0) brings a label to the front and zOrder(1) sends it to the back. After lblA has gone
// forward and back again, sending lblB behind it turns the shared pixel blue once more.
TEST_F(RenderTest, ZOrderDecidesWhichLabelShowsWhereTheyOverlap) {
    EXPECT_EQ(at(130, 40), colourOf(kGreen)) << "the later label lies in front";
    lblA.zOrder(0);
    EXPECT_EQ(at(130, 40), colourOf(kBlue));
    lblA.zOrder(1);
    EXPECT_EQ(at(130, 40), colourOf(kGreen));
    lblB.zOrder(1);
    EXPECT_EQ(at(130, 40), colourOf(kBlue));
}

// Tried from both sides, with the label brought forward and with the box sent back: neither may
// put a label over a text box. Pixel (240, 45) first shows that the label is really there.
TEST_F(RenderTest, LabelLiesBehindTextBoxWhateverItsZOrder) {
    const QColor box = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(at(215, 28), box);
    EXPECT_EQ(at(240, 45), colourOf(kYellow));
    lblOver.zOrder(0);
    EXPECT_EQ(at(215, 28), box);
    txtBox.zOrder(1);
    EXPECT_EQ(at(215, 28), box);
}

TEST_F(RenderTest, BorderlessFrameShowsNeitherCaptionNorEdge) {
    const QImage image = grab();
    int foreign = 0;
    // Covers the frame's full width from its top edge down to y 109. The first option button
    // starts at y 110, so whatever differs from the window's colour here would come from a caption
    // or an edge.
    for (int y = 90; y < 110; ++y)
        for (int x = 100; x < 190; ++x)
            foreign += image.pixelColor(x, y) != face();
    EXPECT_EQ(foreign, 0);
}

TEST_F(RenderTest, ButtonsShowTheModelsStates) {
    auto* off = dynamic_cast<QCheckBox*>(ui::qtWidgetOf(chkOff));
    auto* on = dynamic_cast<QCheckBox*>(ui::qtWidgetOf(chkOn));
    auto* grey = dynamic_cast<QCheckBox*>(ui::qtWidgetOf(chkGrey));
    ASSERT_TRUE(off && on && grey);
    EXPECT_EQ(off->checkState(), Qt::Unchecked);
    EXPECT_EQ(on->checkState(), Qt::Checked);
    EXPECT_EQ(grey->checkState(), Qt::PartiallyChecked);
    // The state must also reach the widget when it changes while the window is shown.
    chkGrey.setValue(ui::CheckBox::Unchecked);
    EXPECT_EQ(grey->checkState(), Qt::Unchecked);

    EXPECT_FALSE(zrtest::buttonOf(optA)->isChecked());
    EXPECT_TRUE(zrtest::buttonOf(optB)->isChecked());
    // Only optA is set: that optB goes off follows from both standing in the same frame.
    optA.setValue(true);
    EXPECT_TRUE(zrtest::buttonOf(optA)->isChecked());
    EXPECT_FALSE(zrtest::buttonOf(optB)->isChecked());

    EXPECT_EQ(zrtest::buttonOf(cmdGo)->text(), "&Los");
    EXPECT_EQ(ui::qtWidgetOf(cmdGo)->geometry(), QRect(100, 60, 80, 25));
    QWidget* option = ui::qtWidgetOf(optB);
    // The option is a child of the frame's widget, so its geometry counts from there. Mapped to
    // the window, 100 + 0 and 90 + 40 give (100, 130).
    EXPECT_EQ(option->parentWidget(), ui::qtWidgetOf(fraGroup));
    EXPECT_EQ(option->geometry(), QRect(0, 40, 90, 20));
    EXPECT_EQ(option->mapTo(ui::qtClientAreaOf(form), QPoint()), QPoint(100, 130));
}

TEST_F(RenderTest, MenuBarHoldsTheEntriesWithSubMenusAndCheckMarks) {
    QMenuBar* bar = ui::qtMenuBarOf(form);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&Programm");
    EXPECT_EQ(bar->actions()[1]->text(), "&Hilfe");
    QMenu* programm = ui::qtMenuOf(menProgramm);
    ASSERT_TRUE(programm);
    // A sub-menu is reached through its menu's own action, so the bar must hold that very object
    // and not another one with the same text.
    EXPECT_EQ(bar->actions()[0], programm->menuAction());
    // The hidden entry counts too: it keeps its place between the others and is merely not
    // visible, so that showing it again does not change the order.
    ASSERT_EQ(programm->actions().size(), 3);
    EXPECT_EQ(programm->actions()[0], ui::qtMenuOf(menModus)->menuAction());
    EXPECT_FALSE(programm->actions()[1]->isVisible());
    EXPECT_EQ(programm->actions()[2]->text(), "&Beenden");

    QAction* normal = ui::qtActionOf(menNormal);
    QAction* optimiert = ui::qtActionOf(menOptimiert);
    EXPECT_TRUE(normal->isChecked());
    EXPECT_FALSE(optimiert->isChecked());
    // The two checks are set one by one; the model does not tie them together as it does option
    // buttons.
    menNormal.setChecked(false);
    menOptimiert.setChecked(true);
    EXPECT_FALSE(normal->isChecked());
    EXPECT_TRUE(optimiert->isChecked());
    menBeenden.setEnabled(false);
    EXPECT_FALSE(ui::qtActionOf(menBeenden)->isEnabled());
}

// The model keeps 1207.5 twips while the widget stands at pixel 80. A step of 15 gives 1222.5 and
// so pixel 82; had the rounded place been stored, the step would have ended at 81. Rounding in the
// model would add up over a long animation.
TEST_F(RenderTest, FractionalTwipsRoundOnlyOnTheScreen) {
    lblCell.setLeft(1207.5f);
    lblCell.setTop(37.5f);
    EXPECT_EQ(ui::qtWidgetOf(lblCell)->pos(), QPoint(80, 2));
    EXPECT_EQ(lblCell.left(), 1207.5f);
    lblCell.setLeft(lblCell.left() + 15);
    EXPECT_EQ(ui::qtWidgetOf(lblCell)->x(), 82);
}

TEST_F(RenderTest, CaptionIsPlainTextWithItsLineBreaks) {
    lblCell.setCaption("<b>Vergleiche</b>\r\n12 mit 3");
    auto* label = dynamic_cast<QLabel*>(ui::qtWidgetOf(lblCell));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The tags stay as text, and the "\r\n" arrives as one "\n".
    EXPECT_EQ(label->text(), "<b>Vergleiche</b>\n12 mit 3");
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

// 9.75 has an exact binary form, so the size can be compared without a tolerance. Read as a whole
// number of points, it would come back as 9 or 10.
TEST_F(RenderTest, FontKeepsItsFractionalPointSize) {
    lblCell.setFont(ui::sansSerif(9.75));
    txtBox.setFont(ui::Font{ui::kSansSerif, 9.75, true});
    const QFont label = ui::qtWidgetOf(lblCell)->font();
    EXPECT_EQ(label.family(), ui::kSansSerif);
    EXPECT_DOUBLE_EQ(label.pointSizeF(), 9.75);
    EXPECT_FALSE(label.bold());
    EXPECT_DOUBLE_EQ(ui::qtWidgetOf(txtBox)->font().pointSizeF(), 9.75);
    EXPECT_TRUE(ui::qtWidgetOf(txtBox)->font().bold());
}

TEST_F(RenderTest, ElementMadeAtRunTimeComesHiddenAndGoesAgain) {
    ui::ControlArray<ui::Label> lblEl(form, "lblEl");
    lblEl(1).place(px(140), px(160), px(40), px(20));
    lblEl(1).setBackColor(kRed);
    // The new element takes its size, height in the window and colour from element 1: only left
    // and visible are set below, yet pixel (110, 170) turns red.
    ui::Label& cell = lblEl.load(2);
    // A QPointer becomes null when its widget is deleted, so the test can ask about the widget
    // afterwards without holding a dangling pointer.
    QPointer<QWidget> widget = ui::qtWidgetOf(cell);
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->isVisible());
    cell.setLeft(px(100));
    cell.setVisible(true);
    EXPECT_EQ(at(110, 170), colourOf(kRed));

    // Unloading hides the widget at once and leaves its deletion to the event loop. cell refers to
    // the removed element and is not used after this line.
    lblEl.unload(2);
    ASSERT_TRUE(widget) << "freed only once Qt is back in its loop";
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(at(110, 170), face());
    // Stands in for the return to the event loop and carries out the deferred deletion.
    deleteLeftovers();
    EXPECT_FALSE(widget);
}

// Counts, per widget, what the window system would have to redo.
class Touches : public QObject {
public:
    // Watches the widgets that exist under root at this moment. One made later is not counted, so
    // the object is built after the controls and right before the step to be measured.
    explicit Touches(QWidget& root) {
        for (QWidget* widget : root.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    std::map<QObject*, int> restacked, moved;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange)
            ++restacked[watched];
        else if (event->type() == QEvent::Move)
            ++moved[watched];
        // The events are only counted; returning true would keep them from the widgets.
        return false;
    }
};

// The animation moves a label every millisecond: each step may cost that label, nothing more.
class AnimationStep : public zrtest::QtTest {
protected:
    // The window is shown before cells 2 to 8 are loaded, so they join a window already on the
    // screen. Each stands 83 pixels after the one before, 81 for the cell and 2 for the gap: cell
    // 2 starts at 87, and cell 8 ends at 665, within the 700 of the window. The text boxes lie on
    // the same places and stay hidden.
    AnimationStep() {
        form.setClientSize(px(700), px(200));
        lblEl(1).place(px(4), px(32), px(81), px(24));
        lblEl(1).setBackColor(0x00FFFFFF);
        txtEl(1).place(px(4), px(32), px(81), px(24));
        txtEl(1).setVisible(false);
        cmdSort.place(px(10), px(150), px(80), px(25));
        lblVergleich.place(px(4), px(8), px(81), px(15));
        lblVergleich.setBackColor(kYellow);
        form.show();
        for (int i = 2; i <= 8; ++i) {
            lblEl.load(i).setLeft(px(4 + 83 * (i - 1)));
            lblEl(i).setVisible(true);
            txtEl.load(i).setLeft(px(4 + 83 * (i - 1)));
        }
    }

    QColor at(int x, int y) const {
        return ui::qtClientAreaOf(form)->grab().toImage().pixelColor(x, y);
    }

    ui::Form form{"frmReihe"};
    ui::ControlArray<ui::TextBox> txtEl{form, "txtEl"};
    ui::ControlArray<ui::Label> lblEl{form, "lblEl"};
    ui::CommandButton cmdSort{form, "cmdSort"};
    ui::Label lblVergleich{form, "lblVergleich"};
};

TEST_F(AnimationStep, MovingTheMarkerMovesOnlyTheMarker) {
    Touches touches(*ui::qtClientAreaOf(form));
    // Fifteen twips are one whole pixel, so the widget really has to move; a smaller step could
    // round to the same place and send no event.
    lblVergleich.setLeft(lblVergleich.left() + 15);
    lblVergleich.setTop(lblVergleich.top() + 15);
    EXPECT_TRUE(touches.restacked.empty());
    // Keyed by widget, the map has one entry although the marker moved twice, so its size tells
    // how many widgets were touched.
    ASSERT_EQ(touches.moved.size(), 1u);
    EXPECT_EQ(touches.moved.begin()->first, ui::qtWidgetOf(lblVergleich));
}

TEST_F(AnimationStep, SendingTheMarkerBackRestacksOnlyTheMarker) {
    // Puts the marker on the first cell: both then start at (4, 32), and pixel (40, 40) lies in
    // each of them.
    lblVergleich.setTop(px(32));
    EXPECT_EQ(at(40, 40), colourOf(kYellow));
    Touches touches(*ui::qtClientAreaOf(form));
    lblVergleich.zOrder(1);
    EXPECT_EQ(touches.restacked.size(), 1u);
    // One event for the marker itself shows that it was lowered once, and that the other widgets
    // were not raised over it one after another.
    EXPECT_EQ(touches.restacked[ui::qtWidgetOf(lblVergleich)], 1);
    EXPECT_EQ(at(40, 40), QColor(Qt::white)) << "behind the first cell";

    // Cleared so that the next count belongs to the text box alone.
    touches.restacked.clear();
    txtEl(5).setVisible(true);
    txtEl(5).zOrder(0);
    // At most one: if the box is already in front, bringing it forward need not restack anything.
    EXPECT_LE(touches.restacked.size(), 1u);
}

} // namespace
