// What goes out of the program on the Qt side: the clipboard, a file written whole or not at
// all, and a table printed into a PDF file whose text can be read back.
#include "qttestsupport.h"
#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/output/qtsavefile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class QtOutput : public zrtest::QtTest {
protected:
    std::string in(const QString& name) const { return (folder.path() + "/" + name).toStdString(); }
    static QByteArray read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

const ui::PrintedTable kTable{"Zahlenreigen \u2013 Protokoll",
                              {{"Vorgang", ui::Alignment::Left},
                               {"Werte", ui::Alignment::Left},
                               {"Vergleiche", ui::Alignment::Right}},
                              {{"Start, optimiert", "50000 42000 34000", ""},
                               {"Durchlauf 1", "42000 34000 50000", "2"},
                               {"<b>Summe</b>", "gr\u00F6\u00DFter Wert", "3"}}};

} // namespace

TEST_F(QtOutput, TheClipboardHoldsTheText) {
    platform.setClipboardText("Vorgang\tWerte\ngr\u00F6\u00DFer\t5\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Vorgang\tWerte\ngr\u00F6\u00DFer\t5\n"));
}

TEST_F(QtOutput, AFileIsWrittenWholeByteForByte) {
    const std::string path = in("Stunde.csv");
    const std::string bytes = "\xEF\xBB\xBFVorgang;Werte\r\nSumme;15\r\n";
    EXPECT_EQ(platform.writeFile(path, bytes), ui::WriteResult::Written);
    EXPECT_EQ(read(path), QByteArray::fromStdString(bytes));
    // Written again, it is the new text alone.
    EXPECT_EQ(platform.writeFile(path, "kurz"), ui::WriteResult::Written);
    EXPECT_EQ(read(path), "kurz");
}

TEST_F(QtOutput, AFileThatCannotBeWrittenSaysWhyAndLeavesWhatWasThere) {
    EXPECT_EQ(platform.writeFile(in("fehlt/Stunde.csv"), "x"), ui::WriteResult::NoSuchFolder);
    EXPECT_FALSE(QDir(folder.path() + "/fehlt").exists());

    // A folder of that name stands where the file would go.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Stunde.csv"));
    EXPECT_EQ(platform.writeFile(in("Stunde.csv"), "x"), ui::WriteResult::NotAllowed);
    EXPECT_TRUE(QDir(folder.path() + "/Stunde.csv").exists());
    // Nothing of the attempt is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

TEST_F(QtOutput, ATablePrintedIntoAPdfFileHoldsItsTextAsWritten) {
    const std::string pdf = in("Protokoll.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_EQ(ui::printTableOn(printer, kTable), ui::PrintResult::Printed);

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(10000)) << "pdftotext (poppler-utils) is missing";
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected :
         {"Zahlenreigen \u2013 Protokoll", "Vorgang", "Werte", "Vergleiche", "Start, optimiert",
          "50000 42000 34000", "Durchlauf 1", "42000 34000 50000", "gr\u00F6\u00DFter Wert"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    // A cell's text is text, never markup.
    EXPECT_TRUE(text.contains("<b>Summe</b>")) << text.toStdString();
}

TEST_F(QtOutput, APrintIntoAFileThatCannotBeWrittenFails) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(in("fehlt/Protokoll.pdf")));
    EXPECT_EQ(ui::printTableOn(printer, kTable), ui::PrintResult::Failed);
}
