#pragma once

#include "ui/output.h"

class QPrinter;

namespace ui {

// The desktop's print dialog, printing to a printer or into a PDF file; then the sheet.
PrintResult askAndPrintSheet(const PrintedSheet& sheet);

// The sheet on pages of the printer, each of its pages begun on a new one, black on white in
// sizes a class reads on paper. Into a PDF file it goes whole or not at all, as the protocol
// does.
PrintResult printSheetOn(QPrinter& printer, const PrintedSheet& sheet);

} // namespace ui
