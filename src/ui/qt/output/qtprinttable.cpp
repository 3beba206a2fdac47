/*
 * Lays out a table in a text document and sends the document to a printer or into a PDF file. The
 * grid is built by insertPrintedTable, which works at the cursor of whatever document it is given,
 * so other sheets can hold tables too. printDocumentOn then picks the way out: for PDF output with
 * a file name the pages are made in memory and handed to writeWholeFile, otherwise the printer
 * paints them itself. The dialog runs before the layout, because the pages depend on the printer
 * it has set up.
 */
#include "ui/qt/output/qtprinttable.h"

#include "ui/qt/output/qtwholefile.h"
#include "ui/qt/qttext.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextTable>
#include <QTextTableFormat>

namespace ui {

namespace {

Qt::Alignment alignmentOf(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

void putCell(QTextTable& grid, int row, int column, const std::string& text, Alignment alignment,
             bool header) {
    QTextCursor cell = grid.cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block = cell.blockFormat();
    block.setAlignment(alignmentOf(alignment));
    cell.setBlockFormat(block);
    // Only the weight is set here; family and size come from the document's default font, so a
    // caller sizes the cells by setting that font first.
    QTextCharFormat characters;
    if (header)
        characters.setFontWeight(QFont::Bold);
    // Inserted as plain text: nothing in a cell is read as markup.
    cell.insertText(toQString(text), characters);
}

// Built by the cursor, not from HTML, so that whatever a cell holds stays its text.
void fill(QTextDocument& document, const PrintedTable& table) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    QTextCharFormat title;
    title.setFontPointSize(14);
    title.setFontWeight(QFont::Bold);
    cursor.insertText(toQString(table.title), title);
    cursor.insertBlock();
    insertPrintedTable(cursor, table);
}

// The PDF in memory, laid out as the printer would have laid it out.
QByteArray pdfFor(QTextDocument& document, const QPrinter& printer) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // In a scope of its own, so that the writer is gone before the buffer it writes into is
        // closed. The printer's settings are copied before print begins, since the writer starts
        // with defaults of its own.
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPageRanges(printer.pageRanges());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        document.print(&writer);
        // The trailer is written as the painter ends, inside print.
    }
    buffer.close();
    return pdf;
}

} // namespace

// Gives null and leaves the cursor where it was for a table without columns. Otherwise it gives
// the grid, which belongs to the document, so that a caller can still change its format.
QTextTable* insertPrintedTable(QTextCursor& cursor, const PrintedTable& table,
                               const std::vector<int>& columnPercents) {
    if (table.columns.empty())
        return nullptr;
    QTextTableFormat format;
    // Qt repeats the header row on each page the table runs on to.
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    const int columns = static_cast<int>(table.columns.size());
    // Shares count only when there is one for each column; a list of another length, such as the
    // empty default, leaves the widths to Qt.
    if (columnPercents.size() == table.columns.size()) {
        QList<QTextLength> widths;
        for (const int percent : columnPercents)
            widths.append(QTextLength(QTextLength::PercentageLength, percent));
        format.setColumnWidthConstraints(widths);
    }
    // One row more than the data, for the header: three data rows make a grid of four, and data
    // row 0 stands in grid row 1.
    QTextTable* grid = cursor.insertTable(static_cast<int>(table.rows.size()) + 1, columns, format);
    for (int c = 0; c < columns; ++c) {
        const TableColumn& column = table.columns[static_cast<std::size_t>(c)];
        putCell(*grid, 0, c, column.header, column.alignment, true);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& row = table.rows[r];
            const auto at = static_cast<std::size_t>(c);
            // A short row is filled up with empty cells and a long one is cut: with three columns,
            // a row of two values gets one empty cell, and a row of five shows its first three.
            putCell(*grid, static_cast<int>(r) + 1, c, at < row.size() ? row[at] : std::string(),
                    table.columns[at].alignment, false);
        }
    // The block after the last cell is the one behind the table, so what the caller inserts next
    // lands outside the grid.
    cursor = grid->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    return grid;
}

PrintResult printTableOn(QPrinter& printer, const PrintedTable& table) {
    QTextDocument document;
    fill(document, table);
    return printDocumentOn(printer, document);
}

PrintResult printDocumentOn(QPrinter& printer, QTextDocument& document) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Written whole as a protocol file is, or not at all: an interrupted or failed print
        // leaves no broken PDF and whatever stood there.
        const QByteArray pdf = pdfFor(document, printer);
        // Empty when the buffer could not be opened; the target file has not been touched by then.
        if (pdf.isEmpty())
            return PrintResult::Failed;
        return writeWholeFile(toStdString(printer.outputFileName()), pdf.toStdString()) ==
                       WriteResult::Written
                   ? PrintResult::Printed
                   : PrintResult::Failed;
    }
    document.print(&printer);
    // print returns nothing, so a failure shows only in the printer's state afterwards.
    return printer.printerState() == QPrinter::Error ? PrintResult::Failed : PrintResult::Printed;
}

PrintResult askAndPrintTable(const PrintedTable& table) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(table.title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    return printTableOn(printer, table);
}

} // namespace ui
