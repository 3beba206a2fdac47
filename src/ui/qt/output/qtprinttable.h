#pragma once

#include "ui/output.h"

#include <vector>

class QPrinter;
class QTextCursor;
class QTextDocument;
class QTextTable;

namespace ui {

// The desktop's print dialog, printing to a printer or into a PDF file; then the table.
PrintResult askAndPrintTable(const PrintedTable& table);

// The table on pages of the printer: the title, then the table with its header row, broken
// over as many pages as it needs. Into a PDF file it goes whole or not at all, as
// writeWholeFile writes a file.
PrintResult printTableOn(QPrinter& printer, const PrintedTable& table);

// The table's header row and rows at the cursor, a cell's text taken as plain text; the
// cursor stands after the table. `columnPercents`, where given, the share of the width of each
// column.
QTextTable* insertPrintedTable(QTextCursor& cursor, const PrintedTable& table,
                               const std::vector<int>& columnPercents = {});

// A document on the printer's pages, where a PDF file goes whole or not at all.
PrintResult printDocumentOn(QPrinter& printer, QTextDocument& document);

} // namespace ui
