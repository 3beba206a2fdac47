#include "ui/qt/output/qtprintsheet.h"

#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/qttext.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrameFormat>
#include <QTextTable>
#include <QTextTableCell>
#include <QTextTableCellFormat>
#include <QTextTableFormat>

namespace ui {

namespace {

constexpr double kTextPoints = 12;
constexpr double kHeadingPoints = 16;
constexpr double kLargePoints = 20;
// A table's text, a little smaller, so that a row of six five-digit values fits on one line.
constexpr double kTablePoints = 11;
// Room around a cell's text, in points; a line to be filled in by hand gets about a centimetre.
constexpr double kCellPadding = 3;
constexpr double kHandwritingPadding = 9;
constexpr double kLinePoints = 0.75;

QTextCharFormat charactersOf(PrintedPart::Kind kind) {
    QTextCharFormat characters;
    characters.setForeground(Qt::black);
    switch (kind) {
    case PrintedPart::Kind::Heading:
        characters.setFontPointSize(kHeadingPoints);
        characters.setFontWeight(QFont::Bold);
        break;
    case PrintedPart::Kind::LargeLine:
        characters.setFontPointSize(kLargePoints);
        characters.setFontWeight(QFont::Bold);
        break;
    default:
        characters.setFontPointSize(kTextPoints);
        break;
    }
    return characters;
}

// Lengths in a document are the screen's pixels, which printing scales to the printer's:
// `pixelsPerPoint` turns the sheet's measures into them.
void fill(QTextDocument& document, const PrintedSheet& sheet, double pixelsPerPoint) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // The tables take the document's font; every line sets its own size.
    font.setPointSizeF(kTablePoints);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    // The cursor stands in an empty block: the document's first, or the one after a table.
    bool inEmptyBlock = true;
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        bool pageBegins = page > 0;
        for (const PrintedPart& part : sheet.pages[page].parts) {
            if (!inEmptyBlock)
                cursor.insertBlock();
            inEmptyBlock = false;
            QTextBlockFormat block;
            block.setBottomMargin((part.kind == PrintedPart::Kind::Heading ? 12 : 6) *
                                  pixelsPerPoint);
            if (pageBegins)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageBegins = false;
            cursor.setBlockFormat(block);
            const bool toFillIn = part.kind == PrintedPart::Kind::TableToFillIn;
            if (part.kind != PrintedPart::Kind::Table && !toFillIn) {
                cursor.insertText(toQString(part.text), charactersOf(part.kind));
                continue;
            }
            if (!part.table.title.empty()) {
                QTextCharFormat title = charactersOf(PrintedPart::Kind::Line);
                title.setFontWeight(QFont::Bold);
                cursor.insertText(toQString(part.table.title), title);
                cursor.insertBlock();
            }
            if (QTextTable* grid = insertPrintedTable(cursor, part.table, part.columnPercents)) {
                // Black lines a pen can follow.
                QTextTableFormat format = grid->format();
                format.setBorder(kLinePoints * pixelsPerPoint);
                format.setBorderBrush(Qt::black);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setCellPadding(kCellPadding * pixelsPerPoint);
                grid->setFormat(format);
                // Room to write in above and below, none taken from the columns' width.
                if (toFillIn)
                    for (int row = 1; row < grid->rows(); ++row)
                        for (int column = 0; column < grid->columns(); ++column) {
                            QTextTableCell cell = grid->cellAt(row, column);
                            QTextTableCellFormat room = cell.format().toTableCellFormat();
                            room.setTopPadding(kHandwritingPadding * pixelsPerPoint);
                            room.setBottomPadding(kHandwritingPadding * pixelsPerPoint);
                            cell.setFormat(room);
                        }
            }
            inEmptyBlock = true;
        }
    }
}

} // namespace

PrintResult printSheetOn(QPrinter& printer, const PrintedSheet& sheet) {
    QTextDocument document;
    const QScreen* screen = QGuiApplication::primaryScreen();
    fill(document, sheet, (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0);
    return printDocumentOn(printer, document);
}

PrintResult askAndPrintSheet(const PrintedSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(sheet.title));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    return printSheetOn(printer, sheet);
}

} // namespace ui
