#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

#include <cstddef>

namespace ui {

class Table;
class QtContainerPeer;

// A table as Qt's table widget, read only: a screen reader meets it as a table with column
// headers. New rows come in at the end and are scrolled into view; the columns are as wide as
// their widest text.
class QtTablePeer : public QtControlPeer {
public:
    QtTablePeer(Table& table, QtContainerPeer& container, const TwipsScale& scale);

private:
    void updateContent(Property property) override;
    void showColumns();
    // Rows are added at the end, taken away or written anew in their place: only the new and
    // the changed ones are written.
    void showRows();
    // Row `r`'s cells; an item that stands already only takes its new text.
    void showRow(std::size_t r, bool isNew);

    Table& table_;
};

} // namespace ui
