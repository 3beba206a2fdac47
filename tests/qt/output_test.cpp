// What goes out of the program on the Qt side: the clipboard, a file written whole or not at
// all and only where an ordinary file stands, and a table printed into a PDF file whose text
// can be read back.
#include "qttestsupport.h"
#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/output/qtsavefile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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
    // Larger than one write takes: each piece follows the one before.
    std::string large;
    for (int line = 0; large.size() < 3 * 1024 * 1024; ++line)
        large += "Durchlauf " + std::to_string(line) + ";1 2 3\n";
    EXPECT_EQ(platform.writeFile(path, large), ui::WriteResult::Written);
    EXPECT_TRUE(read(path) == QByteArray::fromStdString(large));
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

namespace {

// What stands at a path, seen without following a link.
mode_t kindAt(const std::string& path) {
    struct stat what {};
    return lstat(path.c_str(), &what) == 0 ? what.st_mode & S_IFMT : 0;
}

// What stands in a folder and in the folders under it, by path.
std::map<std::string, mode_t> kindsIn(const std::string& folder) {
    std::map<std::string, mode_t> kinds;
    for (const QString& name :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const std::string path = folder + "/" + name.toStdString();
        kinds[path] = kindAt(path);
        if (kinds[path] == S_IFDIR)
            kinds.merge(kindsIn(path));
    }
    return kinds;
}

struct NotAFile {
    const char* name;
    // Makes the thing at `path`, in `folder`; false where the system does not let it.
    std::function<bool(const std::string& path, const std::string& folder)> make;
};

class QtOutputNotAFile : public QtOutput, public ::testing::WithParamInterface<NotAFile> {};

} // namespace

// Only an ordinary file is ever written or replaced: a pipe is never opened (that would wait
// for a reader), a device stays a device, and a link that leads nowhere puts no file into
// another folder.
TEST_P(QtOutputNotAFile, IsRefusedAndStaysWhatItWas) {
    const std::string path = in("Stunde.csv");
    if (!GetParam().make(path, folder.path().toStdString()))
        GTEST_SKIP() << GetParam().name << " cannot be made here: " << std::strerror(errno);
    const std::map<std::string, mode_t> before = kindsIn(folder.path().toStdString());

    EXPECT_EQ(platform.writeFile(path, "Vorgang;Werte\r\n"), ui::WriteResult::NotAllowed);
    // Every entry is what it was, and there is none more, here or where a link leads.
    EXPECT_EQ(kindsIn(folder.path().toStdString()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, QtOutputNotAFile,
    ::testing::Values(
        NotAFile{"Pipe", [](const std::string& path,
                            const std::string&) { return mkfifo(path.c_str(), 0644) == 0; }},
        NotAFile{"DeviceNode",
                 [](const std::string& path, const std::string&) {
                     return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                 }},
        // A link to a node of its own, never to the system's: a writer that follows the link
        // and replaces what it finds must not take /dev/full with it.
        NotAFile{"LinkToADeviceNode",
                 [](const std::string& path, const std::string& folder) {
                     const std::string node = folder + "/voll";
                     return mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 &&
                            symlink(node.c_str(), path.c_str()) == 0;
                 }},
        NotAFile{"LinkToNothing",
                 [](const std::string& path, const std::string& folder) {
                     return mkdir((folder + "/anderswo").c_str(), 0755) == 0 &&
                            symlink((folder + "/anderswo/Stunde.csv").c_str(), path.c_str()) == 0;
                 }},
        NotAFile{"LinkToAFolder",
                 [](const std::string& path, const std::string& folder) {
                     return mkdir((folder + "/anderswo").c_str(), 0755) == 0 &&
                            symlink((folder + "/anderswo").c_str(), path.c_str()) == 0;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtOutput, ALinkToAFileWritesThatFileAndStaysALink) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("Schule"));
    const std::string file = in("Schule/Stunde.csv");
    ASSERT_EQ(platform.writeFile(file, "alt"), ui::WriteResult::Written);
    const std::string link = in("Stunde.csv");
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);

    EXPECT_EQ(platform.writeFile(link, "Vorgang;Werte\r\n"), ui::WriteResult::Written);
    EXPECT_EQ(kindAt(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(read(file), "Vorgang;Werte\r\n");
    EXPECT_EQ(QDir(folder.path() + "/Schule").entryList(QDir::Files | QDir::Hidden),
              QStringList{"Stunde.csv"});
}

TEST_F(QtOutput, AReplacedFileKeepsItsPermissionsAndANewOneTakesTheUmasks) {
    const std::string kept = in("Stunde.csv");
    ASSERT_EQ(platform.writeFile(kept, "alt"), ui::WriteResult::Written);
    ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
    EXPECT_EQ(platform.writeFile(kept, "neu"), ui::WriteResult::Written);
    struct stat after {};
    ASSERT_EQ(stat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    const mode_t before = umask(022);
    EXPECT_EQ(platform.writeFile(in("Neu.csv"), "neu"), ui::WriteResult::Written);
    umask(before);
    ASSERT_EQ(stat(in("Neu.csv").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
}

// The file system takes names of up to 255 bytes; the file beside the target that is written
// first must not need a longer one.
TEST_F(QtOutput, ANameAsLongAsTheFileSystemTakesIsWrittenALongerOneIsTooLong) {
    const std::string longest = in(QString(251, QLatin1Char('p')) + ".csv");
    EXPECT_EQ(platform.writeFile(longest, "Vorgang\r\n"), ui::WriteResult::Written);
    EXPECT_EQ(read(longest), "Vorgang\r\n");

    EXPECT_EQ(platform.writeFile(in(QString(252, QLatin1Char('p')) + ".csv"), "Vorgang\r\n"),
              ui::WriteResult::NameTooLong);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Ended by a signal while it renders a long protocol (some seconds), the program leaves the old
// file as it was and nothing beside it: the PDF is made in memory and written only when whole.
TEST_F(QtOutput, ASignalInTheMiddleOfPrintingLeavesNoBrokenPdf) {
    const QString pdf = folder.path() + "/Protokoll.pdf";
    const std::string old = "%PDF-1.4 die alte Datei\n%%EOF\n";
    ASSERT_EQ(platform.writeFile(pdf.toStdString(), old), ui::WriteResult::Written);

    QProcess child;
    child.start(ZR_PRINT_CHILD, {pdf, "1502"});
    ASSERT_TRUE(child.waitForReadyRead(10000)) << "the printing child did not start";
    ASSERT_EQ(child.readLine().trimmed(), "printing");
    QThread::msleep(400);
    child.terminate();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(child.readAllStandardOutput().contains("printed"))
        << "the printing was over before the signal came";

    EXPECT_EQ(read(pdf.toStdString()), QByteArray::fromStdString(old));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"Protokoll.pdf"});
}

namespace {

struct Typed {
    const char* typed;
    const char* chosen;
};

class QtSaveDialogName : public QtOutput, public ::testing::WithParamInterface<Typed> {};

} // namespace

// The dialog adds the chosen kind's extension to a name without a dot, and asks nothing about a
// file that stands there: the window asks about the name it writes, which may be longer.
TEST_P(QtSaveDialogName, GivesTheNameTypedWithoutAQuestion) {
    for (const char* there : {"x.dat", "y.", "a.csv"})
        ASSERT_EQ(platform.writeFile(in(there), "alt"), ui::WriteResult::Written);
    const QString typed = folder.path() + "/" + GetParam().typed;
    QTimer::singleShot(0, [typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name) {
            ADD_FAILURE() << "no save dialog with a name to type is up";
            if (dialog)
                dialog->reject();
            return;
        }
        name->setText(typed);
        // A question of the dialog's own would come up inside the key press; the check goes
        // with the dialog when it closes without one.
        QTimer::singleShot(0, dialog, [] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the dialog asked: " << question->text().toStdString();
                question->accept();
            }
        });
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto choice = platform.chooseFileToSave(
        "Protokoll speichern", "Protokoll.csv",
        {{"CSV-Datei, durch Semikolon getrennt", "csv"}, {"Textdatei", "txt"}});
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->path, in(GetParam().chosen));
    EXPECT_EQ(choice->type, 0u);
}

INSTANTIATE_TEST_SUITE_P(Names, QtSaveDialogName,
                         ::testing::Values(Typed{"x.dat", "x.dat"}, Typed{"y.", "y."},
                                           Typed{"a", "a.csv"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });
