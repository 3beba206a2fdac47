#include "ui/qt/output/qtprintsheet.h"

#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/qttext.h"

#include <QApplication>
#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>

namespace ui {

namespace {

constexpr double kTextPoints = 12;
constexpr double kHeadingPoints = 16;
constexpr double kLargePoints = 20;
// The room above and below the text of a row to be filled in by hand, in points of the page.
constexpr double kHandwritingPadding = 9;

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

// Built by the cursor, not from HTML, so that whatever a line or a cell holds stays its text.
void fill(QTextDocument& document, const PrintedSheet& sheet) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPoints);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    bool first = true;
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        bool pageBegins = page > 0;
        for (const PrintedPart& part : sheet.pages[page].parts) {
            // Every part but the first of the document begins a block of its own.
            if (!first)
                cursor.insertBlock();
            first = false;
            QTextBlockFormat block;
            block.setBottomMargin(part.kind == PrintedPart::Kind::Heading ? 12 : 6);
            if (pageBegins)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageBegins = false;
            cursor.setBlockFormat(block);
            const bool table = part.kind == PrintedPart::Kind::Table ||
                               part.kind == PrintedPart::Kind::TableToFillIn;
            if (!table) {
                cursor.insertText(toQString(part.text), charactersOf(part.kind));
                continue;
            }
            if (!part.table.title.empty()) {
                QTextCharFormat title = charactersOf(PrintedPart::Kind::Line);
                title.setFontWeight(QFont::Bold);
                cursor.insertText(toQString(part.table.title), title);
                cursor.insertBlock();
            }
            insertPrintedTable(cursor, part.table,
                               part.kind == PrintedPart::Kind::TableToFillIn ? kHandwritingPadding
                                                                             : 2,
                               part.columnPercents);
            first = true;
        }
    }
}

} // namespace

PrintResult printSheetOn(QPrinter& printer, const PrintedSheet& sheet) {
    QTextDocument document;
    fill(document, sheet);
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
