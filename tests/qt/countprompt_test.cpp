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

struct Verlassen {
    const char* name;
    std::function<void(QInputDialog&)> wie;
};

void PrintTo(const Verlassen& fall, std::ostream* out) {
    *out << fall.name;
}

class CountPromptLeft : public zrtest::QtTest, public ::testing::WithParamInterface<Verlassen> {};

TEST_P(CountPromptLeft, AnswersWithTheEmptyText) {
    bool aufgerufen = false;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        aufgerufen = true;
        auto* feld = dialog.findChild<QLineEdit*>();
        ASSERT_TRUE(feld);
        QTest::keyClicks(feld, "7");
        GetParam().wie(dialog);
        // Whatever the way failed to do, the prompt must not stay open for good.
        QTimer::singleShot(0, &dialog, [&dialog] {
            ADD_FAILURE() << "the prompt is still open";
            dialog.done(QDialog::Accepted);
        });
    });
    EXPECT_EQ(platform.inputBox("Wieviele Elemente?", "Festlegung", "12"), "");
    EXPECT_TRUE(aufgerufen);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CountPromptLeft,
    ::testing::Values(
        Verlassen{"Abbrechen",
                  [](QInputDialog& d) { zrtest::buttonOf(d, QDialogButtonBox::Cancel)->click(); }},
        Verlassen{"Escape",
                  [](QInputDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }},
        Verlassen{"CloseBox", [](QInputDialog& d) { d.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

using CountPromptAgain = zrtest::QtTest;

// Each new dialog leaves the icons of its buttons and the traces of its window behind until the
// program ends; the box and its window serve every question.
TEST_F(CountPromptAgain, AsksEveryQuestionInTheSameWindowAndAfresh) {
    QInputDialog* ersteBox = nullptr;
    WId ersterFenster = 0;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        ersteBox = &dialog;
        ersterFenster = dialog.winId();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), "7");
        dialog.reject();
    });
    EXPECT_EQ(platform.inputBox("Wieviele Elemente?", "Festlegung", "12"), "");

    QString titel, frage, angeboten;
    bool gleicheBox = false, gleichesFenster = false;
    zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
        gleicheBox = &dialog == ersteBox;
        gleichesFenster = dialog.winId() == ersterFenster;
        titel = dialog.windowTitle();
        frage = dialog.labelText();
        angeboten = dialog.textValue();
        zrtest::buttonOf(dialog, QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(platform.inputBox("Wie viele Zellen?", "Neu", "8"), "8");
    EXPECT_TRUE(gleicheBox);
    EXPECT_TRUE(gleichesFenster);
    EXPECT_EQ(titel, "Neu");
    EXPECT_EQ(frage, "Wie viele Zellen?");
    EXPECT_EQ(angeboten, "8");
}

TEST_F(CountPromptAgain, AQuestionAskedWhileTheBoxIsOpenGetsABoxOfItsOwn) {
    std::string innen;
    zrtest::whenPromptIsUp([&](QInputDialog& aussen) {
        zrtest::whenPromptIsUp([&](QInputDialog& dialog) {
            EXPECT_NE(&dialog, &aussen);
            dialog.setTextValue("9");
            dialog.accept();
        });
        innen = platform.inputBox("Innen?", "Festlegung", "6");
        aussen.setTextValue("11");
        aussen.accept();
    });
    EXPECT_EQ(platform.inputBox("Aussen?", "Festlegung", "12"), "11");
    EXPECT_EQ(innen, "9");
}

} // namespace
