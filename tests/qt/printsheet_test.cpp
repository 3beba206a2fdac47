// A sheet of several pages printed into a PDF file on the Qt side: each page of the sheet on a
// page of its own, its headings, lines and tables as text that can be read back, a cell's
// text never read as markup; into a file that cannot be written, nothing.
#include "qttestsupport.h"
#include "ui/qt/output/qtprintsheet.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using Part = ui::PrintedPart;

// For the kinds that are text alone; table and columnPercents keep their defaults.
Part part(Part::Kind kind, std::string text) {
    Part made;
    made.kind = kind;
    made.text = std::move(text);
    return made;
}

// Both tables share these three columns, so each row passed in holds three cells, with an empty
// string for a cell left blank. The percentages belong to the columns in order and add up to 100.
Part table(Part::Kind kind, std::vector<std::vector<std::string>> rows) {
    Part made;
    made.kind = kind;
    made.table.columns = {{"Durchlauf", ui::Alignment::Left},
                          {"Reihe danach", ui::Alignment::Left},
                          {"Vergleiche", ui::Alignment::Right}};
    made.table.rows = std::move(rows);
    made.columnPercents = {20, 60, 20};
    return made;
}

// The sorted row "10 20 30" stands only on the second page, so finding it on the first would show
// that the pages ran together. The tags in one cell and in the last line are there to be printed
// as they stand.
ui::PrintedSheet sheet() {
    ui::PrintedPage task{{part(Part::Kind::Heading, "Zahlenreigen \u2013 Arbeitsblatt"),
                          part(Part::Kind::LargeLine, "30 10 20"),
                          part(Part::Kind::Line, "Sortiere diese Reihe"),
                          table(Part::Kind::TableToFillIn,
                                {{"Anfang", "30 10 20", ""}, {"1", "", ""}, {"2", "", ""}})}};
    ui::PrintedPage solution{
        {part(Part::Kind::Heading, "L\u00F6sung"),
         table(Part::Kind::Table,
               {{"Anfang", "30 10 20", ""}, {"1", "10 20 30", "2"}, {"<b>2</b>", "10 20 30", "1"}}),
         part(Part::Kind::Line, "gr\u00F6\u00DFter Wert <i>hinten</i>")}};
    return {"Zahlenreigen \u2013 Arbeitsblatt", {task, solution}};
}

class QtPrintSheet : public zrtest::QtTest {
protected:
    // A path inside the fixture's temporary folder, which goes with everything in it when the
    // test's fixture is destroyed.
    std::string in(const QString& name) const { return (folder.path() + "/" + name).toStdString(); }
    QTemporaryDir folder;
};

} // namespace

// The finished file is read back with the poppler tools, so the test judges what a reader of the
// PDF gets and not what was handed to the printer.
TEST_F(QtPrintSheet, EachPageOfTheSheetComesOnAPageOfItsOwnAsText) {
    const QString pdf = QString::fromStdString(in("Arbeitsblatt.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_EQ(ui::printSheetOn(printer, sheet()), ui::PrintResult::Printed);

    // outputOf gives an empty text when the tool is missing or fails. Stopping here keeps that
    // from looking like a wrongly printed sheet.
    const QString info = zrtest::outputOf("pdfinfo", {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is missing";
    // The line end in the pattern makes the count exact: "2" matches, "20" does not.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << info.toStdString();

    // Equal values for -f and -l limit the output to one page, -layout keeps a row's cells side by
    // side, and the final "-" sends the text to standard output, where outputOf reads it.
    const auto page = [&](int number) {
        return zrtest::outputOf("pdftotext", {"-layout", "-f", QString::number(number), "-l",
                                              QString::number(number), pdf, "-"});
    };
    const QString first = page(1);
    for (const char* expected : {"Zahlenreigen \u2013 Arbeitsblatt", "30 10 20",
                                 "Sortiere diese Reihe", "Durchlauf", "Reihe danach", "Anfang"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << first.toStdString();
    // The solution is overleaf only.
    EXPECT_FALSE(first.contains("10 20 30")) << first.toStdString();
    const QString second = page(2);
    // Had the cell or the line been taken as markup, the tags would be missing from the text and
    // these two searches would fail.
    for (const char* expected : {"L\u00F6sung", "Reihe danach", "10 20 30", "<b>2</b>",
                                 "gr\u00F6\u00DFter Wert <i>hinten</i>"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << second.toStdString();
}

// The folder "fehlt" is not created beforehand, so the printer cannot open its file. The folder
// must still be empty afterwards, which rules out a half-written file as well as a directory made
// along the way.
TEST_F(QtPrintSheet, IntoAFileThatCannotBeWrittenFailsAndLeavesNothing) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(in("fehlt/Arbeitsblatt.pdf")));
    EXPECT_EQ(ui::printSheetOn(printer, sheet()), ui::PrintResult::Failed);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}
