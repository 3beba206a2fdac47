// The program's windows on the real widgets stand whole on the screen at every size: on the
// offscreen screen of 800 x 800 pixels a row of twelve cells, 998 pixels wide at the normal
// size, comes smaller, and the graph window and the protocol stay inside the screen too.
#include "graphwindow/frmgrafisch.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/peers/qtlookup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <string>

namespace {

class WindowsOnTheScreen : public zrtest::QtTest {
protected:
    WindowsOnTheScreen() {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("12");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
    }
    void click(ui::MenuEntry& entry) {
        ui::deliverLearnerEvent([&] { entry.learnerClick(); });
        QApplication::processEvents();
    }
    void click(ui::CommandButton& button) {
        ui::deliverLearnerEvent([&] { button.learnerClick(); });
        QApplication::processEvents();
    }
    // The window's frame lies inside the screen's area for windows.
    static void expectWhole(const ui::Form& window, const std::string& when) {
        const QWidget* widget = ui::qtWidgetOf(window);
        ASSERT_NE(widget, nullptr);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(widget->frameGeometry()))
            << window.name() << " " << when << ": " << widget->frameGeometry().x() << ","
            << widget->frameGeometry().y() << " " << widget->frameGeometry().width() << " x "
            << widget->frameGeometry().height() << " at " << window.viewPercent() << " %";
    }

    frmZahlenreigen form;
};

} // namespace

TEST_F(WindowsOnTheScreen, AtEverySizeEveryWindowStandsWholeOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    EXPECT_EQ(form.viewPercent(), 75) << "twelve cells are 902 pixels wide at 90 %";
    click(form.menDatenProtokoll);
    expectWhole(form, "at the start");
    expectWhole(form.Protokollfenster, "at the start");

    // A shorter row grows as far as the screen lets it, the others with it.
    zrtest::whenPromptIsUp([](QInputDialog& prompt) {
        prompt.setTextValue("6");
        prompt.accept();
    });
    click(form.cmdNeu);
    click(form.cmdOk);
    for (int step = 0; step < 8 && form.menAnsichtGroesser.enabled(); ++step) {
        click(form.menAnsichtGroesser);
        const std::string when = "at step " + std::to_string(step + 1);
        expectWhole(form, when);
        expectWhole(form.Protokollfenster, when);
    }
    EXPECT_EQ(ui::platform().viewPercent(), 150) << "six cells are 879 pixels wide at 175 %";
    click(form.cmdGrafisch);
    ASSERT_NE(form.Grafikfenster, nullptr);
    expectWhole(*form.Grafikfenster, "at the largest size");
    expectWhole(form.Protokollfenster, "beside the graph window");
}
