// The count prompt left by its close box or by Escape answers as "Abbrechen" does: with the
// empty text, which the window takes for the smallest row.
#include "qttestsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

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

} // namespace
