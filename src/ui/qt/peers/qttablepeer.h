#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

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
    // Rows are only ever added at the end or all taken away: only the new ones are written.
    void showRows();

    Table& table_;
};

} // namespace ui
