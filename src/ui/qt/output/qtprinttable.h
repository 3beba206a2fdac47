#pragma once

#include "ui/output.h"

class QPrinter;

namespace ui {

// The desktop's print dialog, printing to a printer or into a PDF file; then the table.
PrintResult askAndPrintTable(const PrintedTable& table);

// The table on pages of the printer: the title, then the table with its header row, broken
// over as many pages as it needs. Into a PDF file it goes whole or not at all, as
// writeWholeFile writes a file.
PrintResult printTableOn(QPrinter& printer, const PrintedTable& table);

} // namespace ui
