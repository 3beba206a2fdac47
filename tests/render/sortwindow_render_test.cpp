// The sorting window as the Qt renderer draws it after start-up, grabbed on the offscreen
// platform at 96 dpi.
#include "qt/qttestsupport.h"
#include "sortwindow/farben.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <vector>

namespace {

// Holds the sorting window without showing it. Each test calls startWithSixCells first, because
// the number of cells is only known once the prompt has been answered.
class SortWindowRender : public zrtest::QtTest {
protected:
    void startWithSixCells() {
        // The answer has to be arranged before the form is shown: the prompt comes up during
        // show() and waits there, so nothing after that call could fill it in.
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            ASSERT_EQ(prompt.windowTitle(), "Festlegung");
            prompt.setTextValue("6");
            prompt.accept();
        });
        // Runs the showing as an event of the learner's, then lets Qt finish the layout before a
        // test measures or grabs anything.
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
    // 1245 twips are 83 pixels and 30 twips are 2, so cell 1 starts at column 2 and cell 6 at 417.
    // Cells are 81 wide, which leaves two columns of the window's face between neighbours.
    return 2 + 83 * (i - 1);
}
constexpr int kCellTopPixels = 32;

} // namespace

// Six cells end at 417 + 81 = 498, two pixels short of the client width of 500.
TEST_F(SortWindowRender, SixCellsFitTheWindowOfFiveHundredPixels) {
    startWithSixCells();

    // The model's width includes the window's borders: 7590 twips are 506 pixels, six more than
    // the client area. QWidget's width() leaves the frame out, which is why the Qt window below is
    // 500 wide.
    EXPECT_FLOAT_EQ(form.width(), 7590);
    QWidget* client = ui::qtClientAreaOf(form);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(500, 218));
    QWidget* window = ui::qtWidgetOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Bubblesort (Demo)");
    EXPECT_EQ(window->width(), 500);
    // The Qt window contains the menu bar as well as the client area, and the bar's height depends
    // on the font, so it is asked for and not written as a number.
    EXPECT_EQ(window->height(), 218 + ui::qtMenuBarOf(form)->height());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SortWindowRender, TheCellsAreWhiteAtTheirPlaces) {
    startWithSixCells();
    // One grab serves all six cells, and its columns and rows are those of the client area, the
    // same as the cells' geometry.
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
    // These controls exist from the start and are only hidden, so each of them has a widget to
    // ask. Going through ui::Component lets labels, a frame, an option button and a push button
    // share one list.
    const std::vector<const ui::Component*> hidden = {&form.lblVergleich, &form.lblSortiert,
                                                      &form.lblTausch,    &form.fraEingabe,
                                                      &form.optZufall,    &form.cmdOk};
    for (const ui::Component* control : hidden)
        EXPECT_FALSE(ui::qtWidgetOf(*control)->isVisible()) << control->displayName();
    // Every cell also has an input field, which has to stay hidden as well.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(ui::qtWidgetOf(form.txtEl(i))->isVisible()) << i;

    // Checks the drawn picture in addition to the visibility flags. The last comparison, white at
    // 18, 154, is the counterpart to the others: it shows that the grab does hold painted panels,
    // so the differences above it do not come from an empty picture.
    const QImage image = ui::qtClientAreaOf(form)->grab().toImage();
    // The marker's light yellow, the banner's dark blue, the swap panel's white.
    EXPECT_NE(image.pixelColor(10, 10), zrtest::colourOf(0x0080FFFF));
    // In these colours the low byte is red and the third byte blue, which makes 0x00C00000 a blue
    // and the marker's 0x0080FFFF a yellow.
    EXPECT_NE(image.pixelColor(70, 60), zrtest::colourOf(0x00C00000));
    EXPECT_NE(image.pixelColor(4 + 196 + 10, 76 + 68 + 10), zrtest::colourOf(kWeiss));
    // The info panel is there, white.
    EXPECT_EQ(image.pixelColor(4 + 4 + 10, 76 + 68 + 10), zrtest::colourOf(kWeiss));
}

namespace {

// A caption the window shows, and the control it must fit into.
struct CaptionCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and consist of
    // letters and digits or underscores.
    const char* name;
    // Picks the control out of a form, because the table is built before any test has its form. As
    // a plain function pointer it accepts only lambdas that capture nothing.
    const ui::Component& (*control)(const frmZahlenreigen&);
    // The caption, where the control shows others in the course of a sort.
    const char* caption = nullptr;
};

// Joins the window's fixture with the caption table. The check is a member of its own so that one
// test can run it once and the other again at every size.
class CaptionFits : public SortWindowRender, public ::testing::WithParamInterface<CaptionCase> {
protected:
    void expectTheCaptionFits();
};

// The width the control's widget leaves for its text, in pixels, as the style lays it out.
int roomForText(QWidget& widget) {
    // A radio button's indicator takes part of its width, so the style is asked for the contents
    // rectangle instead of using the widget's own. initFrom copies the widget's rectangle and
    // state into the option, from which the style works the rectangle out.
    if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        return radio->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)
            .width();
    }
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    // For a push button the style takes off the bevel and its margins.
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    // Labels and other widgets have no such style element; contentsRect already leaves out the
    // border drawn around them.
    return widget.contentsRect().width();
}

// QAbstractButton covers push buttons, radio buttons and check boxes together. Any other widget
// that is not a label gives an empty string, which the caller treats as a failure.
QString shownCaption(QWidget& widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    return {};
}

} // namespace

void CaptionFits::expectTheCaptionFits() {
    // Looks the widget up in the form of the current test at every call, so the same check works
    // after a change of size.
    QWidget* widget = ui::qtWidgetOf(GetParam().control(form));
    ASSERT_NE(widget, nullptr);
    // A caption from the table is only measured, never set on the control, so a button's other
    // texts can be checked without running a sort.
    QString caption =
        GetParam().caption ? QString::fromUtf8(GetParam().caption) : shownCaption(*widget);
    // The ampersand marks the access key and is not drawn: "&Warten" is measured as "Warten". Left
    // in, it would make the text seem wider than it is.
    caption.remove(QLatin1Char('&'));
    // An empty text is zero pixels wide and would fit anywhere, so a control without a caption
    // must fail here and not pass unnoticed.
    ASSERT_FALSE(caption.isEmpty());
    // Uses the widget's own font, which carries the view's factor, and measures the caption as a
    // single line.
    const int needed = QFontMetrics(widget->font()).horizontalAdvance(caption);
    // A caption exactly as wide as the room still passes. The message names the font because the
    // result depends on the one actually in use.
    EXPECT_LE(needed, roomForText(*widget))
        << caption.toStdString() << " in " << widget->font().family().toStdString() << " "
        << widget->font().pointSizeF();
}

TEST_P(CaptionFits, WithinTheWidthItsControlLeavesForText) {
    startWithSixCells();
    expectTheCaptionFits();
}

// Fonts and widgets grow alike, so a projector shows no caption cut off either.
TEST_P(CaptionFits, AtEveryLargerSizeToo) {
    startWithSixCells();
    // Each percentage applies to the model's sizes and not to the size before it, so the steps do
    // not add up. Rounding and font hinting differ from one size to the next, so a caption that
    // fits at 100 percent is measured again at each.
    for (int percent : {125, 150, 175, 200, 250, 300}) {
        SCOPED_TRACE(percent);
        platform.setViewPercent(percent);
        expectTheCaptionFits();
    }
}

// Controls that are hidden after start-up, such as optZufall, cmdOk and lblVergleich, are measured
// too, since their widgets have their size before they are shown. cmdPause appears three times,
// once with the caption it starts with and once each for "&Warten" and "&Weiter". The cells have
// to hold nine digits within their 81 pixels, not just the usual five.
INSTANTIATE_TEST_SUITE_P(
    SortingWindow, CaptionFits,
    ::testing::Values(
        CaptionCase{"chkRekursiv",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.chkRekursiv; }},
        CaptionCase{"cmdPause",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdPause; }},
        CaptionCase{"cmdPauseWarten",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdPause; },
                    "&Warten"},
        CaptionCase{"cmdPauseWeiter",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdPause; },
                    "&Weiter"},
        CaptionCase{"cmdSort",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdSort; }},
        CaptionCase{"cmdNeu",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdNeu; }},
        CaptionCase{"cmdEnde",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdEnde; }},
        CaptionCase{"optNormal",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.optNormal; }},
        CaptionCase{
            "optOptimiert",
            [](const frmZahlenreigen& f) -> const ui::Component& { return f.optOptimiert; }},
        CaptionCase{"optZufall",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.optZufall; }},
        CaptionCase{"optEingabe",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.optEingabe; }},
        CaptionCase{"cmdOk",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdOk; }},
        CaptionCase{"optkurz",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.optkurz; }},
        CaptionCase{"optlangsam",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.optlangsam; }},
        CaptionCase{"cmdGrafisch",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.cmdGrafisch; }},
        CaptionCase{"lblId",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.lblId(1); }},
        CaptionCase{"lblElWithFiveDigits",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.lblEl(1); },
                    "99999"},
        CaptionCase{"lblElWithNineDigits",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.lblEl(1); },
                    "123456789"},
        CaptionCase{"lblVergleich",
                    [](const frmZahlenreigen& f) -> const ui::Component& { return f.lblVergleich; },
                    "99999"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });
