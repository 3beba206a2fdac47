// The value boxes on Tab and Shift+Tab: a screen reader hears of the focus before the box
// selects its text, so it names the box ("Wert 3", an entry, its text) instead of taking it
// over with the selection alone.
#include "access/heard.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

struct Move {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int from;
    int to;
};

void PrintTo(const Move& move, std::ostream* out) {
    *out << move.name;
}

class ValueBoxFocus : public zrtest::QtTest, public ::testing::WithParamInterface<Move> {
protected:
    void SetUp() override {
        answerSix();
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        answerSix();
        ui::deliverLearnerEvent([this] { form.cmdNeu.learnerClick(); });
        ui::deliverLearnerEvent([this] { form.optEingabe.learnerClick(); });
        QApplication::processEvents();
        window()->activateWindow();
        QApplication::processEvents();
    }

    static void answerSix() {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
    }
    QWidget* window() const { return ui::qtWidgetOf(form); }
    QWidget* box(int index) const { return ui::qtWidgetOf(form.txtEl(index)); }

    frmZahlenreigen form;
};

TEST_P(ValueBoxFocus, TheReaderHearsOfTheFocusBeforeTheSelectionAndTheCaret) {
    const Move& move = GetParam();
    box(move.from)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box(move.from));

    zrtest::Ear ear;
    QTest::keyClick(window()->windowHandle(), Qt::Key_Tab, move.modifiers);
    ASSERT_EQ(QApplication::focusWidget(), box(move.to));
    // The selection follows once Qt has told of the focus.
    QApplication::processEvents();

    std::vector<QAccessible::Event> events;
    for (const zrtest::Ear::Heard& heard : ear.heard)
        if (heard.object == box(move.to))
            events.push_back(heard.type);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), QAccessible::Focus);
    // Once: a reader takes a second focus of the same box for the first and passes over both.
    EXPECT_EQ(std::count(events.begin(), events.end(), QAccessible::Focus), 1);
    EXPECT_NE(std::find(events.begin(), events.end(), QAccessible::TextSelectionChanged),
              events.end())
        << "the box selects its text as the focus arrives";

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box(move.to));
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(iface->text(QAccessible::Name), QString("Wert %1").arg(move.to));
    EXPECT_TRUE(iface->state().focused);
    ASSERT_NE(iface->textInterface(), nullptr);
    int start = 0, end = 0;
    iface->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(iface->textInterface()->text(start, end), "Wumpi");
}

INSTANTIATE_TEST_SUITE_P(Keys, ValueBoxFocus,
                         ::testing::Values(Move{"Tab", Qt::NoModifier, 2, 3},
                                           Move{"ShiftTab", Qt::ShiftModifier, 4, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
