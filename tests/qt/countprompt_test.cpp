// The count prompt left by its close box or by Escape answers as "Abbrechen" does: with the
// empty text, which the window takes for the smallest row. One box asks every question of a
// lesson, each time afresh.
#include "qttestsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

namespace {

struct WayOut {
    const char* name;
    std::function<void(QInputDialog&)> how;
};

void PrintTo(const WayOut& given, std::ostream* out) {
    *out << given.name;
}

class CountPromptLeft : public zrtest::QtTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(CountPromptLeft, AnswersWithTheEmptyText) {
    bool called = false;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        called = true;
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        QTest::keyClicks(field, "7");
        GetParam().how(dialog);
        // Whatever the way failed to do, the prompt must not stay open for good.
        QTimer::singleShot(0, &dialog, [&dialog] {
            ADD_FAILURE() << "the prompt is still open";
            dialog.done(QDialog::Accepted);
        });
    });
    EXPECT_EQ(platform.inputBox("Wieviele Elemente?", "Festlegung", "12"), "");
    EXPECT_TRUE(called);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CountPromptLeft,
    ::testing::Values(
        WayOut{"Abbrechen",
               [](QInputDialog& d) { zrtest::buttonOf(d, QDialogButtonBox::Cancel)->click(); }},
        WayOut{"Escape",
               [](QInputDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }},
        WayOut{"CloseBox", [](QInputDialog& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

using CountPromptAgain = zrtest::QtTest;

// Each new dialog leaves the icons of its buttons and the traces of its window behind until the
// program ends; the box and its window serve every question.
TEST_F(CountPromptAgain, AsksEveryQuestionInTheSameWindowAndAfresh) {
    QInputDialog* firstBox = nullptr;
    WId firstWindow = 0;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        firstBox = &dialog;
        firstWindow = dialog.winId();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "7");
        dialog.reject();
    });
    EXPECT_EQ(platform.inputBox("Wieviele Elemente?", "Festlegung", "12"), "");

    QString title, question, offered;
    bool sameBox = false, sameWindow = false;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        sameBox = &dialog == firstBox;
        sameWindow = dialog.winId() == firstWindow;
        title = dialog.windowTitle();
        question = dialog.labelText();
        offered = dialog.textValue();
        zrtest::buttonOf(dialog, QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(platform.inputBox("Wie viele Zellen?", "Neu", "8"), "8");
    EXPECT_TRUE(sameBox);
    EXPECT_TRUE(sameWindow);
    EXPECT_EQ(title, "Neu");
    EXPECT_EQ(question, "Wie viele Zellen?");
    EXPECT_EQ(offered, "8");
}

TEST_F(CountPromptAgain, AQuestionAskedWhileTheBoxIsOpenGetsABoxOfItsOwn) {
    std::string inner;
    zrtest::whenPromptIsUp([&](QInputDialog& outer) {
        zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
            EXPECT_NE(&dialog, &outer);
            dialog.setTextValue("9");
            dialog.accept();
        });
        inner = platform.inputBox("Innen?", "Festlegung", "6");
        outer.setTextValue("11");
        outer.accept();
    });
    EXPECT_EQ(platform.inputBox("Aussen?", "Festlegung", "12"), "11");
    EXPECT_EQ(inner, "9");
}

} // namespace
