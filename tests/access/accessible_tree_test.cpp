// What a screen reader meets, asked of Qt's accessibility in the process: every control of
// both windows with its role and name, the cells in row order, the events a change sends, and
// the bars in words.
#include "access/heard.h"
#include "graphwindow/frmgrafisch.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {

// The interface Qt offers for a component: a window or control by its widget, a menu entry
// as a child of its menu bar or menu.
QAccessibleInterface* interfaceOf(const ui::Component& component) {
    // A menu entry is looked up through the menu that holds it: its parent's menu, or the form's
    // menu bar for an entry without a parent. The casts to QObject* give both branches of the
    // choice one type.
    if (const auto* entry = dynamic_cast<const ui::MenuEntry*>(&component)) {
        QObject* holder = entry->parentEntry()
                              ? static_cast<QObject*>(ui::qtMenuOf(*entry->parentEntry()))
                              : static_cast<QObject*>(ui::qtMenuBarOf(entry->form()));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(holder);
        // The children are matched by their QAction, not by name, since two entries may read
        // alike. A holder without an interface skips the loop and ends in nullptr, as an entry
        // that is not found does.
        for (int i = 0; menu && i < menu->childCount(); ++i)
            if (menu->child(i)->object() == ui::qtActionOf(*entry))
                return menu->child(i);
        return nullptr;
    }
    // Qt keeps the interface and owns it; callers use the pointer and must not delete it.
    return QAccessible::queryAccessibleInterface(ui::qtWidgetOf(component));
}

// What one control is expected to say. Both windows share this type, so `find` takes the base Form
// and each row casts to the window it belongs to.
struct Row {
    // Becomes the last part of the test's name, so it has to be unique within its suite and made
    // of letters, digits and underscores: "lblEl1", not "lblEl(1)".
    const char* control;
    // A function rather than a reference, because the rows are made before a fixture has built its
    // window.
    const ui::Component& (*find)(const ui::Form& window);
    QAccessible::Role role;
    // UTF-8, the name as spoken, without the "&" that marks an Alt letter.
    const char* name;
    // False for a control that is in the tree but marked invisible; its role and name are checked
    // all the same.
    bool showing;
};

// The lambda captures nothing, so it converts to the plain function pointer in Row. The argument
// is pasted after the dot, which lets SORT(lblEl(1)) call an accessor as well as name a field. The
// cast is unchecked: a SORT row may only be used with a frmZahlenreigen.
#define SORT(member)                                                                               \
    [](const ui::Form& f) -> const ui::Component& {                                                \
        return static_cast<const frmZahlenreigen&>(f).member;                                      \
    }
// The same for frmGrafisch. The two windows share member names such as cmdSort and cmdOk, so the
// macro decides which window's control is meant.
#define GRAPH(member)                                                                              \
    [](const ui::Form& f) -> const ui::Component& {                                                \
        return static_cast<const frmGrafisch&>(f).member;                                          \
    }

// A missing interface ends this function at the assertion, before the pointer is used. The checks
// after it do not stop at a failure, so one run reports a wrong role, name and visibility
// together.
void expectRow(const Row& row, const ui::Form& window) {
    const ui::Component& component = row.find(window);
    QAccessibleInterface* iface = interfaceOf(component);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), row.role);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(row.name));
    EXPECT_EQ(!iface->state().invisible, row.showing);
}

// The sorting window as the program starts it, with six cells.
class SortWindowTree : public zrtest::QtTest {
protected:
    void SetUp() override {
        // The answer is arranged before the window is shown, so that it is ready when the prompt
        // comes up. The 6 entered here is the number of cells the tests below count on.
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        // Lets Qt work off the events that showing the window has queued, before a test reads any
        // state.
        QApplication::processEvents();
    }

    // The cells among the client area's children, in the order Qt lists them.
    std::vector<QAccessibleInterface*> cells() const {
        // The order is left as Qt gives it and not sorted here, since the order itself is what a
        // test checks. The blank in "Zelle " belongs to the prefix; the text boxes over the cells
        // are named "Wert" and so stay out.
        std::vector<QAccessibleInterface*> found;
        QAccessibleInterface* client =
            QAccessible::queryAccessibleInterface(ui::qtClientAreaOf(form));
        for (int i = 0; i < client->childCount(); ++i)
            if (client->child(i)->text(QAccessible::Name).startsWith("Zelle "))
                found.push_back(client->child(i));
        return found;
    }

    // Built anew for each test, as the whole fixture is, so a caption or option changed in one
    // test does not reach the next.
    frmZahlenreigen form;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one SortWindowTree already has.
class SortWindowControls : public SortWindowTree, public ::testing::WithParamInterface<Row> {};

// Runs once for each row below, each time with a freshly shown window.
TEST_P(SortWindowControls, HaveTheirRoleAndGermanName) {
    expectRow(GetParam(), form);
}

// The rows describe the window right after SetUp(). Entries on the menu bar itself are showing,
// while those inside the menus are expected invisible because no menu is open. Of the numbered
// labels and boxes the first and the last stand for the rest. The lambda at the end names each
// test after its control.
INSTANTIATE_TEST_SUITE_P(
    Every, SortWindowControls,
    ::testing::Values(
        Row{"frmZahlenreigen", [](const ui::Form& f) -> const ui::Component& { return f; },
            QAccessible::Window, "Bubblesort Demo", true},
        Row{"cmdSort", SORT(cmdSort), QAccessible::PushButton, "Sortieren", true},
        Row{"cmdNeu", SORT(cmdNeu), QAccessible::PushButton, "Neue Daten", true},
        Row{"cmdEnde", SORT(cmdEnde), QAccessible::PushButton, "Ende", true},
        Row{"cmdPause", SORT(cmdPause), QAccessible::PushButton, "Warten", true},
        Row{"cmdGrafisch", SORT(cmdGrafisch), QAccessible::PushButton, "Grafische Demo", true},
        Row{"cmdOk", SORT(cmdOk), QAccessible::PushButton, "Ok", false},
        Row{"chkRekursiv", SORT(chkRekursiv), QAccessible::CheckBox, "Rekursiv", true},
        Row{"optNormal", SORT(optNormal), QAccessible::RadioButton, "normal", true},
        Row{"optOptimiert", SORT(optOptimiert), QAccessible::RadioButton, "optimiert", true},
        Row{"optkurz", SORT(optkurz), QAccessible::RadioButton, "schnell", true},
        Row{"optlangsam", SORT(optlangsam), QAccessible::RadioButton, "langsam", true},
        Row{"optZufall", SORT(optZufall), QAccessible::RadioButton, "Zufallszahlen", false},
        Row{"optEingabe", SORT(optEingabe), QAccessible::RadioButton, "Eingabe", false},
        Row{"Frame3", SORT(Frame3), QAccessible::Grouping, "", true},
        Row{"Frame1", SORT(Frame1), QAccessible::Grouping, "Modus", true},
        Row{"Frame2", SORT(Frame2), QAccessible::Grouping, "Geschwindigkeit", true},
        Row{"fraEingabe", SORT(fraEingabe), QAccessible::Grouping, "Daten", false},
        Row{"lblInfo", SORT(lblInfo), QAccessible::StaticText, "Erkl\u00E4rung", true},
        Row{"lblTausch", SORT(lblTausch), QAccessible::StaticText, "Tauschanzeige", false},
        Row{"lblVergleich", SORT(lblVergleich), QAccessible::StaticText, "Vergleichswert", false},
        Row{"lblSortiert", SORT(lblSortiert), QAccessible::StaticText, "Sortiert", false},
        Row{"lblZaehler", SORT(lblZaehler), QAccessible::StaticText, "Z\u00E4hlerstand", true},
        Row{"lblId0", SORT(lblId(0)), QAccessible::StaticText, "Zahlenreigen \u00A9 2005", true},
        Row{"lblId1", SORT(lblId(1)), QAccessible::StaticText, "Zahlenreigen \u00A9 2005", true},
        Row{"lblEl1", SORT(lblEl(1)), QAccessible::StaticText, "Zelle 1", true},
        Row{"lblEl6", SORT(lblEl(6)), QAccessible::StaticText, "Zelle 6", true},
        Row{"txtEl1", SORT(txtEl(1)), QAccessible::EditableText, "Wert 1", false},
        Row{"txtEl6", SORT(txtEl(6)), QAccessible::EditableText, "Wert 6", false},
        Row{"menProgramm", SORT(menProgramm), QAccessible::MenuItem, "Programm", true},
        Row{"menProgrammBeenden", SORT(menProgrammBeenden), QAccessible::MenuItem, "Beenden",
            false},
        Row{"menDaten", SORT(menDaten), QAccessible::MenuItem, "Daten", true},
        Row{"menDatenNeu", SORT(menDatenNeu), QAccessible::MenuItem, "Neu", false},
        Row{"menDatenSortieren", SORT(menDatenSortieren), QAccessible::MenuItem, "Sortieren",
            false},
        Row{"menDatenSortmodus", SORT(menDatenSortmodus), QAccessible::MenuItem, "Sortier-Modus",
            false},
        Row{"menDatenSortmodusNormal", SORT(menDatenSortmodusNormal), QAccessible::MenuItem,
            "Normal", false},
        Row{"menDatenSortmodusOptimiert", SORT(menDatenSortmodusOptimiert), QAccessible::MenuItem,
            "Optimiert", false},
        Row{"menDatenSortmodusRekursiv", SORT(menDatenSortmodusRekursiv), QAccessible::MenuItem,
            "Rekursiv", false},
        Row{"mendatenGrafischSortieren", SORT(mendatenGrafischSortieren), QAccessible::MenuItem,
            "Grafisch sortieren", false},
        Row{"menHilfe", SORT(menHilfe), QAccessible::MenuItem, "Hilfe", true},
        Row{"menHilfeInhalt", SORT(menHilfeInhalt), QAccessible::MenuItem, "Inhaltsverzeichnis",
            false},
        Row{"menHilfeThemen", SORT(menHilfeThemen), QAccessible::MenuItem, "Hilfe-Themen", false},
        Row{"menHilfeBubblesort", SORT(menHilfeBubblesort), QAccessible::MenuItem,
            "Was ist Bubblesort?", false},
        Row{"menHilfeThemenProgramm", SORT(menHilfeThemenProgramm), QAccessible::MenuItem,
            "Das Programm", false},
        Row{"menHilfeUeber", SORT(menHilfeUeber), QAccessible::MenuItem, "\u00DCber", false}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.control); });

// The option buttons and the entries of the sort mode menu show the same choice, so both are asked
// before and after a click on just the button.
TEST_F(SortWindowTree, OptionsAndMenuEntriesSayWhetherTheyAreChecked) {
    EXPECT_TRUE(interfaceOf(form.optNormal)->state().checked);
    EXPECT_TRUE(interfaceOf(form.optNormal)->state().checkable);
    EXPECT_FALSE(interfaceOf(form.optOptimiert)->state().checked);
    EXPECT_TRUE(interfaceOf(form.menDatenSortmodusNormal)->state().checked);
    EXPECT_FALSE(interfaceOf(form.menDatenSortmodusOptimiert)->state().checked);

    // The click goes to the option alone; the menu entry checked below has to follow by itself.
    ui::deliverLearnerEvent([this] { form.optOptimiert.learnerClick(); });
    EXPECT_TRUE(interfaceOf(form.optOptimiert)->state().checked);
    EXPECT_FALSE(interfaceOf(form.optNormal)->state().checked);
    EXPECT_TRUE(interfaceOf(form.menDatenSortmodusOptimiert)->state().checked);

    // A screen reader's press is a learner's click.
    QAccessibleActionInterface* action = interfaceOf(form.optNormal)->actionInterface();
    // Stops here if the button offers no actions, as the next line would use a null pointer.
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    // Asked of the ui controls and not of Qt, so the press must have travelled from the widget
    // back into the program's own state.
    EXPECT_TRUE(form.optNormal.value());
    EXPECT_FALSE(form.optOptimiert.value());
}

// Restacking changes which control is drawn in front, but a reader walks the cells by number, so
// the order of the children must not follow the stacking.
TEST_F(SortWindowTree, TheCellsComeInRowOrderWithTheirValuesWhateverTheStacking) {
    // The marker slips behind cell 2 and cell 1 comes to the front, as in a pass.
    form.lblVergleich.zOrder(1);
    form.lblEl(1).zOrder(0);
    form.lblEl(4).zOrder(1);
    // Collected after the restacking, since the order found now is the one under test.
    const std::vector<QAccessibleInterface*> found = cells();
    // An assertion, because the loop below reads six places and would run past the end of a
    // shorter list.
    ASSERT_EQ(found.size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        // Cell numbers start at 1 and places in the list at 0: cell 4 is expected at found[3],
        // although it has just been restacked.
        QAccessibleInterface* cell = found[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(cell->text(QAccessible::Name), QString("Zelle %1").arg(i));
        EXPECT_EQ(cell->text(QAccessible::Description),
                  QString::fromStdString(form.lblEl(i).caption()));
        // A reader steps from a cell to its parent and back by index, so indexOfChild() and
        // child() have to agree on the order. The objects behind the interfaces are compared, not
        // the interface pointers.
        EXPECT_EQ(cell->parent()->child(cell->parent()->indexOfChild(cell))->object(),
                  cell->object());
        ASSERT_NE(cell->textInterface(), nullptr);
        // An end of -1 asks for the text up to its end, here the whole caption.
        EXPECT_EQ(cell->textInterface()->text(0, -1),
                  QString::fromStdString(form.lblEl(i).caption()));
    }
    form.lblEl(5).setAccessibleDescription("sortiert");
    // found[4] is cell 5. The value comes first and the added description after a comma: a caption
    // of 17 would read "17, sortiert". The interface fetched earlier has to give the new text.
    EXPECT_EQ(found[4]->text(QAccessible::Description),
              QString::fromStdString(form.lblEl(5).caption() + ", sortiert"));
}

// Adds a record of the accessibility events to the sorting window, for tests of what is sent and
// not just of what can be asked.
class SortWindowEvents : public SortWindowTree {
protected:
    std::vector<QString> heardOf(const ui::Component& component, QAccessible::Event type) const {
        return ear.of(ui::qtWidgetOf(component), type);
    }

    // As a member it is built before SetUp() shows the window. A test that counts events from a
    // certain point on therefore clears `heard` there.
    zrtest::Ear ear;
};

TEST_F(SortWindowEvents, AnExplanationIsSentAsItAppearsAndAnAddedLineByItself) {
    // The start matters: text put into an empty label counts as inserted, text that replaces
    // another as updated.
    ASSERT_EQ(form.lblInfo.caption(), "");
    form.lblInfo.setCaption("Vergleiche 12345 mit 54321");
    // The new caption begins with the old one, so just the added part is expected, with each CR LF
    // turned into a single "\n".
    form.lblInfo.setCaption(form.lblInfo.caption() +
                            "\r\n12345 liegt vor 54321\r\nTausch nicht notwendig");
    EXPECT_EQ(heardOf(form.lblInfo, QAccessible::TextInserted),
              (std::vector<QString>{"Vergleiche 12345 mit 54321",
                                    "\n12345 liegt vor 54321\nTausch nicht notwendig"}));
    // The description is one line: each line break of the caption becomes a blank.
    EXPECT_EQ(interfaceOf(form.lblInfo)->text(QAccessible::Description),
              "Vergleiche 12345 mit 54321 12345 liegt vor 54321 Tausch nicht notwendig");
    EXPECT_FALSE(heardOf(form.lblInfo, QAccessible::DescriptionChanged).empty());

    // The next comparison is heard whole.
    form.lblInfo.setCaption("Vergleiche 54321 mit 33333");
    // This caption does not continue the one before, so it is sent as an update with its full
    // text.
    EXPECT_EQ(heardOf(form.lblInfo, QAccessible::TextUpdated),
              std::vector<QString>{"Vergleiche 54321 mit 33333"});

    // The same text again is no news.
    ear.heard.clear();
    // The events of the steps above are cleared first; they would otherwise be found by the two
    // checks below.
    form.lblInfo.setCaption(form.lblInfo.caption());
    EXPECT_TRUE(heardOf(form.lblInfo, QAccessible::TextUpdated).empty());
    EXPECT_TRUE(heardOf(form.lblInfo, QAccessible::TextInserted).empty());
}

// A reader asks for parts of the explanation by offset, and puts an added line where the
// event says it went: after the text it had, in the UTF-16 units Qt counts.
TEST_F(SortWindowEvents, AnAddedLineGoesAfterTheOldTextAndEveryPartReadsAsShown) {
    form.lblInfo.setCaption("Vergleiche 54321 mit 12345");
    QAccessibleTextInterface* text = interfaceOf(form.lblInfo)->textInterface();
    ASSERT_NE(text, nullptr);
    // The offsets that follow rest on this length: "Vergleiche" fills 0 to 10, "54321" 11 to 16
    // and "12345" 21 to 26. The end offset is not part of the range, so 16 to 16 is empty.
    ASSERT_EQ(text->characterCount(), 26);
    EXPECT_EQ(text->text(0, 10), "Vergleiche");
    EXPECT_EQ(text->text(11, 16), "54321");
    EXPECT_EQ(text->text(21, 26), "12345");
    EXPECT_EQ(text->text(16, 16), "");

    ear.heard.clear();
    form.lblInfo.setCaption(form.lblInfo.caption() +
                            "\r\n54321 liegt hinter 12345\r\nalso: Tausch!");
    std::vector<zrtest::Ear::Heard> inserted;
    // Goes through the record itself, because heardOf() gives back the texts alone and the
    // position is needed here too.
    for (const zrtest::Ear::Heard& heard : ear.heard)
        if (heard.object == ui::qtWidgetOf(form.lblInfo) && heard.type == QAccessible::TextInserted)
            inserted.push_back(heard);
    // Two lines added in one caption make one event, not one for each line.
    ASSERT_EQ(inserted.size(), 1u);
    // The old text has 26 units, so the insertion starts at 26, with the line break as its first
    // unit.
    EXPECT_EQ(inserted[0].position, 26);
    EXPECT_EQ(inserted[0].text, "\n54321 liegt hinter 12345\nalso: Tausch!");

    text = interfaceOf(form.lblInfo)->textInterface();
    // 26 old units and 39 new ones. Each CR LF counts once; counted as two units each, the two
    // breaks would make 67, and the offsets below would no longer fit the text that was sent.
    ASSERT_EQ(text->characterCount(), 65);
    EXPECT_EQ(text->text(26, 32), "\n54321");
    EXPECT_EQ(text->text(58, 65), "Tausch!");
}

TEST_F(SortWindowEvents, TheSwapStateAndThePauseButtonSayTheirChanges) {
    ui::deliverLearnerEvent([this] { form.optOptimiert.learnerClick(); });
    // The label is hidden in the normal mode, and a hidden label sends nothing, so the checks
    // below need it visible first.
    ASSERT_TRUE(ui::qtWidgetOf(form.lblTausch)->isVisible());
    form.lblTausch.setCaption("Noch nicht\r\ngetauscht");
    // The ending is the same as before, but the old caption is not the beginning of the new one,
    // so this counts as an update and not as an insertion.
    form.lblTausch.setCaption("\r\ngetauscht");
    EXPECT_EQ(heardOf(form.lblTausch, QAccessible::TextInserted),
              std::vector<QString>{"Noch nicht\ngetauscht"});
    EXPECT_EQ(heardOf(form.lblTausch, QAccessible::TextUpdated),
              std::vector<QString>{"\ngetauscht"});
    // The event keeps the leading line break, while the description drops it and does not begin
    // with a blank.
    EXPECT_EQ(interfaceOf(form.lblTausch)->text(QAccessible::Description), "getauscht");
    EXPECT_FALSE(heardOf(form.lblTausch, QAccessible::DescriptionChanged).empty());

    // On a button the "&" marks the Alt letter and is left out of the name, unlike in a window
    // title.
    form.cmdPause.setCaption("&Weiter");
    EXPECT_FALSE(heardOf(form.cmdPause, QAccessible::NameChanged).empty());
    EXPECT_EQ(interfaceOf(form.cmdPause)->text(QAccessible::Name), "Weiter");

    // A hidden label's changes are not sent: it says its text when it shows again.
    ui::deliverLearnerEvent([this] { form.optNormal.learnerClick(); });
    // Going back to the normal mode hides the label again; without that the silence checked below
    // would prove nothing.
    ASSERT_FALSE(ui::qtWidgetOf(form.lblTausch)->isVisible());
    ear.heard.clear();
    form.lblTausch.setCaption("getauscht");
    EXPECT_TRUE(heardOf(form.lblTausch, QAccessible::TextUpdated).empty());
}

// A window's title has no Alt letter: its "&" is said as it stands, at the start and when
// the title changes.
TEST_F(SortWindowTree, AnAmpersandInAWindowTitleIsSaidAsItStands) {
    form.setCaption("Daten & Werte");
    EXPECT_EQ(interfaceOf(form)->text(QAccessible::Name), "Daten & Werte");
    // Neither a single "&" is taken out nor a doubled one made into one, as would happen in a
    // button's caption.
    form.setCaption("&Zahlen && Werte");
    EXPECT_EQ(interfaceOf(form)->text(QAccessible::Name), "&Zahlen && Werte");

    // The changes above reached a window already shown. Here the title is set before the first
    // show, which covers the name a window starts with.
    ui::Form window{"frmDaten"};
    window.setCaption("Daten & Werte");
    ui::deliverLearnerEvent([&window] { window.show(); });
    QApplication::processEvents();
    EXPECT_EQ(interfaceOf(window)->text(QAccessible::Name), "Daten & Werte");
}

// The graph window, shown from a sorting window of its own.
class GraphWindowTree : public zrtest::QtTest {
protected:
    // No prompt is answered here, unlike in the sorting window's SetUp().
    void SetUp() override {
        ui::deliverLearnerEvent([this] { graph.show(); });
        QApplication::processEvents();
    }

    // Declared before `graph`, which takes it in its constructor: members are built in this order
    // and destroyed in reverse, so it is there for as long as `graph` is. A plain Form is enough,
    // and it is not shown.
    ui::Form sortingWindow{"frmZahlenreigen"};
    frmGrafisch graph{sortingWindow};
};

class GraphWindowControls : public GraphWindowTree, public ::testing::WithParamInterface<Row> {};

TEST_P(GraphWindowControls, HaveTheirRoleAndGermanName) {
    expectRow(GetParam(), graph);
}

// All controls of this window are expected to be showing from the start, so no row has false at
// its end.
INSTANTIATE_TEST_SUITE_P(
    Every, GraphWindowControls,
    ::testing::Values(
        Row{"frmGrafisch", [](const ui::Form& f) -> const ui::Component& { return f; },
            QAccessible::Window, "Bubblesort grafisch", true},
        Row{"picAnzeige", GRAPH(picAnzeige), QAccessible::Graphic, "Balken", true},
        Row{"cmdNeu", GRAPH(cmdNeu), QAccessible::PushButton, "Neue Werte", true},
        Row{"cmdAlteWerte", GRAPH(cmdAlteWerte), QAccessible::PushButton, "Alte Werte", true},
        Row{"cmdSort", GRAPH(cmdSort), QAccessible::PushButton, "Original Bubblesort", true},
        Row{"cmdAlt1", GRAPH(cmdAlt1), QAccessible::PushButton, "Alternative 1", true},
        Row{"cmdAlt2", GRAPH(cmdAlt2), QAccessible::PushButton, "Alternative 2", true},
        Row{"cmdOk", GRAPH(cmdOk), QAccessible::PushButton, "Ok", true},
        Row{"lblZaehler", GRAPH(lblZaehler), QAccessible::StaticText, "Z\u00E4hlerstand", true}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.control); });

TEST_F(GraphWindowTree, ThePictureBoxDescribesTheBarsBeforeAndAfterASort) {
    // Ascending but for one pair: one exchange sorts it.
    for (int i = 1; i <= 100; ++i)
        graph.AltWert[i] = 500 + 50 * i;
    // The values run from 550 to 5500 in steps of 50. Places 30 and 31 now hold 2050 and 2000, the
    // one neighbouring pair in the wrong order.
    std::swap(graph.AltWert[30], graph.AltWert[31]);
    // Pressing the button from code makes the window take the values just written to AltWert.
    ui::deliverLearnerEvent([this] { graph.cmdAlteWerte.setValue(true); });
    QAccessibleInterface* bars = interfaceOf(graph.picAnzeige);
    EXPECT_EQ(bars->text(QAccessible::Description),
              "100 Balken, kleinster Wert 550, gr\u00F6\u00DFter Wert 5500, 1 Paar steht falsch "
              "herum");
    // Nothing waits between this click and the next check, so the sort has to be finished when the
    // call returns. The smallest and the largest value stay as they were; just the last part of
    // the description changes.
    ui::deliverLearnerEvent([this] { graph.cmdSort.learnerClick(); });
    EXPECT_EQ(bars->text(QAccessible::Description),
              "100 Balken, kleinster Wert 550, gr\u00F6\u00DFter Wert 5500, sortiert");
    // The picture box lists no controls of its own: the lines are drawn on it.
    EXPECT_EQ(bars->childCount(), 0);
}

} // namespace
