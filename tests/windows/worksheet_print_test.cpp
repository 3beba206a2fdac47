// The worksheet printed as a teacher prints it: Alt+D, A "&Arbeitsblatt drucken…", Qt's print
// dialog, "print to file" as PDF; the file holds the row on its first page and the solution on
// its second. A file that cannot be written gives the message, and the row stays.
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"
#include "windows/printdialog.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The prepared row "absteigend" of six cells, and the rows after the passes of its sort.
const char* const kDescending = "50000 42000 34000 26000 18000 10000";
const char* const kAfter1 = "42000 34000 26000 18000 10000 50000";
const char* const kAfter4 = "18000 10000 26000 34000 42000 50000";
const char* const kSorted = "10000 18000 26000 34000 42000 50000";

class WorksheetPrinted : public zrtest::QtTest {
protected:
    WorksheetPrinted() {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        window = ui::qtWidgetOf(form);
        QApplication::setActiveWindow(window);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        ui::deliverLearnerEvent([this] { form.menDatenBeispieleAbsteigend.learnerClick(); });
        ui::deliverLearnerEvent([this] { form.cmdOk.learnerClick(); });
    }

    // Alt+D, then the entry's Alt letter; the print dialog that comes is answered with
    // `pdf`.
    void printFromTheMenuInto(const QString& pdf) {
        QTest::keyClick(window->windowHandle(), Qt::Key_D, Qt::AltModifier);
        QTest::qWait(100);
        QMenu* daten = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(daten) << "Alt+D opens no menu";
        zrtest::whenPrintDialogIsUp(pdf, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->accept();
            }
        });
        QTest::keyClick(daten, Qt::Key_A);
    }

    frmZahlenreigen form;
    QWidget* window = nullptr;
    QTemporaryDir folder;
    QString message;
};

} // namespace

TEST_F(WorksheetPrinted, IntoAPdfFileOfTwoPagesTheRowAndItsSolution) {
    const QString pdf = folder.path() + "/Arbeitsblatt.pdf";
    printFromTheMenuInto(pdf);
    QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();

    const QString info = zrtest::outputOf("pdfinfo", {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is missing";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();

    const auto page = [&](int number) {
        return zrtest::outputOf("pdftotext", {"-layout", "-f", QString::number(number), "-l",
                                              QString::number(number), pdf, "-"});
    };
    const QString task = page(1);
    for (const char* expected :
         {"Zahlenreigen \u2013 Arbeitsblatt", kDescending,
          "Sortiere diese Reihe mit Bubblesort im Modus \u201Enormal\u201C:", "Durchlauf",
          "Reihe danach", "Vergleiche", "Vertauschungen", "Anfang", "zusammen"})
        EXPECT_TRUE(task.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << task.toStdString();
    EXPECT_FALSE(task.contains(QString::fromUtf8(kSorted))) << task.toStdString();

    const QString solution = page(2);
    for (const char* expected : {"L\u00F6sung", kAfter1, kAfter4, kSorted})
        EXPECT_TRUE(solution.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                    << solution.toStdString();
    // The totals of the descending row of six: 15 comparisons, 15 exchanges.
    EXPECT_TRUE(solution.contains(QRegularExpression("zusammen\\s+15\\s+15")))
        << solution.toStdString();
}

TEST_F(WorksheetPrinted, IntoAFileThatCannotBeWrittenSaysSoAndTheRowStays) {
    printFromTheMenuInto(folder.path() + "/fehlt/Arbeitsblatt.pdf");
    QTest::qWait(50);
    EXPECT_EQ(message, QString::fromUtf8("Das Arbeitsblatt konnte nicht gedruckt werden. "
                                         "Pr\u00FCfe den Drucker oder den Namen der PDF-Datei."));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(form.lblEl(1).caption(), "50000");
    EXPECT_TRUE(form.menDatenArbeitsblatt.enabled());
}
