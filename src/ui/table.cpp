/*
 * Keeps each row as wide as the column list by resizing cells when the columns change and before a
 * row is stored or compared. Changes are reported with changed() once the data is in place.
 */
#include "table.h"

#include <algorithm>
#include <functional>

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

void Table::setRow(std::size_t place, Row cells) {
    if (place >= rows_.size())
        return;
    cells.resize(columns_.size());
    if (rows_[place] == cells)
        return;
    rows_[place] = std::move(cells);
    changed(Property::Rows);
}

void Table::removeRows(std::vector<std::size_t> places) {
    // Erasing from the highest place down keeps the lower places valid: {1, 3, 3} becomes {3, 1}.
    // A duplicate left in would take the row that had just moved up.
    std::sort(places.begin(), places.end(), std::greater<>());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    bool removed = false;
    for (std::size_t place : places)
        if (place < rows_.size()) {
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(place));
            removed = true;
        }
    if (removed)
        changed(Property::Rows);
}

void Table::clearRows() {
    rows_.clear();
    changed(Property::Rows);
}

} // namespace ui
