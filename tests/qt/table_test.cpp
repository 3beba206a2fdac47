// The table as Qt shows it: a read-only table widget with column headers, new rows at the end
// and scrolled into view; a screen reader meets a table whose cells name their column.
#include "qttestsupport.h"
#include "ui/form.h"
#include "ui/qt/peers/qtlookup.h"
#include "ui/table.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Checks ui::Table by the QTableWidget that ui::qtWidgetOf() gives for it: changes go in through
// the ui classes, and the tests look at what Qt then holds. The fixture shows a form with two
// columns, the second aligned right, and one row, so each test starts with "Start" in row 0. Tests
// of fonts, scrolling and focus let QApplication::processEvents() run before they look.
class QtTable : public zrtest::QtTest {
protected:
    QtTable() {
        form.setClientSize(6000, 3000);
        grdTabelle.place(60, 60, 5000, 1500);
        grdTabelle.setAccessibleName("Protokoll");
        grdTabelle.setColumns({{"Vorgang", ui::Alignment::Left}, {"Zahl", ui::Alignment::Right}});
        grdTabelle.addRow({"Start", ""});
        form.show();
    }

    QTableWidget& widget() const {
        // The cast to a reference throws std::bad_cast for any other kind of widget, so no caller
        // has to test for null.
        return dynamic_cast<QTableWidget&>(*ui::qtWidgetOf(grdTabelle));
    }

    // Has to stay before the table, which takes the form in its constructor; members are destroyed
    // in reverse order, so the table goes first.
    ui::Form form{"frmTabelle"};
    ui::Table grdTabelle{form, "grdTabelle"};
};

} // namespace

TEST_F(QtTable, ShowsTheHeadersAndTheRowsReadOnly) {
    QTableWidget& table = widget();
    ASSERT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), "Vorgang");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Zahl");
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), "Start");
    // Two separate barriers: the view starts no editing, and the item itself does not allow it.
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(table.item(0, 0)->flags() & Qt::ItemIsEditable);

    grdTabelle.addRow({"Durchlauf 1", "5"});
    grdTabelle.addRow({"Gr\u00F6\u00DFe", "12"});
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(2, 0)->text(), QString::fromUtf8("Gr\u00F6\u00DFe"));
    EXPECT_EQ(table.item(1, 1)->text(), "5");
    // The row was added without any alignment, so this one comes from the column.
    EXPECT_TRUE(table.item(1, 1)->textAlignment() & Qt::AlignRight);

    // A row written anew in its place keeps its place and alignment.
    grdTabelle.setRow(1, {"Durchlauf 1", "6"});
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.item(1, 1)->text(), "6");
    EXPECT_TRUE(table.item(1, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(table.item(2, 1)->text(), "12");

    grdTabelle.clearRows();
    EXPECT_EQ(table.rowCount(), 0);
    // After clearing, counting starts again: the new row must be row 0.
    grdTabelle.addRow({"Neu", "1"});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), "Neu");
}

// A window with a size of its own, as the protocol beside a larger sorting window.
TEST_F(QtTable, ItsTextAndHeadersGrowWithTheWindow) {
    grdTabelle.setFont(ui::sansSerif(9.75));
    // The size is measured and not assumed, as the comparison needs only the ratio: at 250
    // percent, 9.75 points would become 24.375.
    const double normal = widget().font().pointSizeF();
    form.setViewPercent(250);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(widget().font().pointSizeF(), 2.5 * normal);
    EXPECT_DOUBLE_EQ(widget().horizontalHeader()->font().pointSizeF(), 2.5 * normal);
}

TEST_F(QtTable, KeepsTheNewestRowInView) {
    for (int i = 1; i <= 60; ++i)
        grdTabelle.addRow({"Durchlauf " + std::to_string(i), std::to_string(i)});
    QApplication::processEvents();
    QScrollBar* bar = widget().verticalScrollBar();
    // Makes sure that the rows do not all fit. With nothing to scroll, value and maximum would
    // both be 0, and the next check would hold without any scrolling.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(QtTable, IsATableToAScreenReaderWithItsNameAndColumnHeaders) {
    grdTabelle.addRow({"Durchlauf 1", "5"});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&widget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Protokoll");
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 2);
    // Counted from 0 and without the header row: row 1 is the one added here, column 1 is "Zahl".
    QAccessibleInterface* cell = grid->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "5");
    QAccessibleTableCellInterface* inTable = cell->tableCellInterface();
    ASSERT_NE(inTable, nullptr);
    const QList<QAccessibleInterface*> headers = inTable->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.first()->text(QAccessible::Name), "Zahl");
    // Qt 6.4 makes the header cells anew for each question and leaves them to the asker.
    for (QAccessibleInterface* header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
}

TEST_F(QtTable, IsAStopOfTheTabKeyAndTellsTheWindowItHasTheKeyboard) {
    // Qt gives the keyboard focus only within the active window; otherwise setFocus() would take
    // effect only once the window became active.
    QApplication::setActiveWindow(ui::qtWidgetOf(form));
    widget().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form.activeControl(), &grdTabelle);
    EXPECT_EQ(widget().focusPolicy(), Qt::StrongFocus);
}
