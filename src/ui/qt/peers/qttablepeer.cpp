/*
 * Copies the model's columns and rows into a read-only QTableWidget. Columns are shown before
 * rows, because the cells need the widget's columns to stand in. showRows compares the widget's
 * row count with the model's to choose between rebuilding, rewriting and appending, and showRow
 * then writes the cells; that count is the peer's only record of what is already shown.
 */
#include "ui/qt/peers/qttablepeer.h"

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qttext.h"
#include "ui/table.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace ui {

namespace {

using TableWidget = Focusing<QTableWidget>;

TableWidget* makeWidget(QtContainerPeer& container) {
    auto* widget = new TableWidget(container.surface());
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionBehavior(QAbstractItemView::SelectRows);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    // The Tab key leaves the table for the next control instead of walking through its cells.
    widget->setTabKeyNavigation(false);
    widget->setWordWrap(false);
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->verticalHeader()->hide();
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    widget->horizontalHeader()->setHighlightSections(false);
    return widget;
}

// A row as high as a line of its font, with a little air.
void fitRows(QTableWidget& widget) {
    // Lifts the style's minimum, which could keep rows higher than the size set next; a font 16
    // pixels high gives rows of 22.
    widget.verticalHeader()->setMinimumSectionSize(0);
    widget.verticalHeader()->setDefaultSectionSize(widget.fontMetrics().height() + 6);
}

Qt::Alignment alignmentOf(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

QtTablePeer::QtTablePeer(Table& table, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(table, scale, makeWidget(container)), table_(table) {
    auto& widget = static_cast<TableWidget&>(*this->widget());
    widget.setFont(shownFont(table.font()));
    fitRows(widget);
    relayFocus(widget);
    showColumns();
    showRows();
}

void QtTablePeer::updateContent(Property property) {
    auto& widget = static_cast<QTableWidget&>(*this->widget());
    switch (property) {
    case Property::Columns:
        showColumns();
        // Discards the old items. With an unchanged row count showRows would only renew their
        // texts, and they would keep the alignment of the former columns.
        widget.setRowCount(0);
        showRows();
        break;
    case Property::Rows:
        showRows();
        break;
    case Property::Font:
        widget.setFont(shownFont(table_.font()));
        // Comes after setFont, since it measures the widget's current font.
        fitRows(widget);
        break;
    default:
        break;
    }
}

void QtTablePeer::showColumns() {
    auto& widget = static_cast<QTableWidget&>(*this->widget());
    const auto& columns = table_.columns();
    widget.setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const TableColumn& column : columns)
        headers << toQString(column.header);
    widget.setHorizontalHeaderLabels(headers);
    for (int c = 0; c < widget.columnCount(); ++c)
        if (QTableWidgetItem* header = widget.horizontalHeaderItem(c))
            header->setTextAlignment(alignmentOf(columns[static_cast<std::size_t>(c)].alignment));
}

void QtTablePeer::showRows() {
    auto& widget = static_cast<QTableWidget&>(*this->widget());
    const auto& rows = table_.rows();
    const int shown = widget.rowCount();
    // Nothing tells which rows went, so all are built anew. With 5 shown and 3 in the model, the
    // count drops to 0 and the second call appends 3; it can't recurse again, as 0 is never
    // greater than the model's count.
    if (static_cast<std::size_t>(shown) > rows.size()) {
        widget.setRowCount(0);
        showRows();
        return;
    }
    // Equal counts don't tell which row changed, so each is compared; an empty table ends here
    // too.
    if (static_cast<std::size_t>(shown) == rows.size()) {
        // A row written anew in its place.
        for (std::size_t r = 0; r < rows.size(); ++r)
            showRow(r, false);
        return;
    }
    // With 3 rows shown and 5 in the model, only rows 3 and 4 are written; the earlier ones are
    // taken as unchanged.
    widget.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = static_cast<std::size_t>(shown); r < rows.size(); ++r)
        showRow(r, true);
    widget.scrollToBottom();
}

void QtTablePeer::showRow(std::size_t r, bool isNew) {
    auto& widget = static_cast<QTableWidget&>(*this->widget());
    const auto& row = table_.rows()[r];
    const auto& columns = table_.columns();
    // A row shorter than the columns leaves its last cells without items, and cells beyond the
    // columns are not shown.
    for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
        const QString text = toQString(row[c]);
        QTableWidgetItem* item =
            isNew ? nullptr : widget.item(static_cast<int>(r), static_cast<int>(c));
        // A standing row may still lack an item here if it was shorter before; such a cell gets a
        // new one below.
        if (item) {
            if (item->text() != text)
                item->setText(text);
            continue;
        }
        item = new QTableWidgetItem(text);
        item->setTextAlignment(alignmentOf(columns[c].alignment));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The table takes ownership of the item and deletes it when its row is removed.
        widget.setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
}

} // namespace ui
