#pragma once

#include "control.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// A table of text a learner reads but does not edit: a header over each column and rows that
// are added at the end, taken away or written anew in their place. A screen reader walks it by rows
// and columns and names each cell's column by its header.
class Table : public Control {
public:
    using Row = std::vector<std::string>;

    Table(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::Table; }
    bool canTakeFocus() const override { return true; }

    const std::vector<TableColumn>& columns() const { return columns_; }
    void setColumns(std::vector<TableColumn> columns);
    const std::vector<Row>& rows() const { return rows_; }
    // A row has a cell for each column: cells beyond the columns are dropped, missing ones
    // stay empty.
    void addRow(Row cells);
    // Writes the row at `place` anew, cells as addRow makes them; a place past the last row
    // changes nothing, nor do the cells the row holds already.
    void setRow(std::size_t place, Row cells);
    void clearRows();
    // Takes the rows at these places away; the rows after them move up.
    void removeRows(std::vector<std::size_t> places);

    const Font& font() const { return font_; }
    void setFont(Font font) {
        font_ = std::move(font);
        changed(Property::Font);
    }

private:
    std::vector<TableColumn> columns_;
    std::vector<Row> rows_;
    Font font_ = defaultFont();
};

} // namespace ui
