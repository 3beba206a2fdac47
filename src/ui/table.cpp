#include "table.h"

namespace ui {

void Table::setColumns(std::vector<TableColumn> columns) {
    columns_ = std::move(columns);
    for (Row& row : rows_)
        row.resize(columns_.size());
    changed(Property::Columns);
}

void Table::addRow(Row cells) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
    changed(Property::Rows);
}

void Table::clearRows() {
    rows_.clear();
    changed(Property::Rows);
}

} // namespace ui
