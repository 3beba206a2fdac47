// The protocol printed as a teacher prints it: "&Drucken…", Qt's print dialog, "print to
// file" as PDF; the file holds the protocol's text.
#include "protocolwindow/frmprotokoll.h"
#include "qt/qttestsupport.h"
#include "ui/events.h"
#include "ui/qt/peers/qtlookup.h"
#include "windows/printdialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class ProtocolPrinted : public zrtest::QtTest {
protected:
    // Enters four rows: a start without counts, two passes with them, and a long text with
    // umlauts.
    ProtocolPrinted() {
        ui::deliverLearnerEvent([this] { nachbar.show(); });
        record.Eintragen({"Start, optimiert", "50000 42000 34000", std::nullopt, std::nullopt});
        record.Eintragen({"Durchlauf 1", "42000 34000 50000", 2, 2});
        record.Eintragen({"Durchlauf 2, ohne Tausch: Ende", "34000 42000 50000", 1, 0});
        record.Eintragen({"Alternative 2",
                          "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 1 "
                          "Paar steht falsch herum",
                          198, 1});
        ui::deliverLearnerEvent([this] { record.show(); });
    }

    // Must stand above record, which is built with it.
    ui::Form nachbar{"frmNachbar"};
    frmProtokoll record{nachbar};
    QTemporaryDir folder;
};

} // namespace

TEST_F(ProtocolPrinted, IntoAPdfFileThatHoldsTheProtocolsText) {
    const QString pdf = folder.path() + "/Protokoll.pdf";
    zrtest::whenPrintDialogIsUp(pdf);
    ui::deliverLearnerEvent([this] { record.cmdDrucken.learnerClick(); });
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess pdftotext;
    // With -layout the cells of a row stay side by side as on the page, and "-" sends the text to
    // standard output, where it is read below.
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    // False if the program could not be started, and also if it takes longer than ten seconds.
    ASSERT_TRUE(pdftotext.waitForFinished(10000)) << "pdftotext (poppler-utils) is missing";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The long entry is looked up by a short piece, "kleinster Wert 500", and not as a whole, so a
    // line break elsewhere in its cell does no harm.
    for (const char* expected :
         {"Zahlenreigen \u2013 Protokoll", "Vorgang", "Werte", "Vergleiche", "Vertauschungen",
          "Start, optimiert", "50000 42000 34000", "Durchlauf 2, ohne Tausch: Ende",
          "34000 42000 50000", "Alternative 2", "kleinster Wert 500", "198"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

// The empty path makes the helper reject the dialog instead of filling in a file name.
TEST_F(ProtocolPrinted, ACancelledDialogPrintsNothingAndSaysNothing) {
    zrtest::whenPrintDialogIsUp({});
    ui::deliverLearnerEvent([this] { record.cmdDrucken.learnerClick(); });
    // No modal window is left once the click returns, neither the dialog nor a message.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    // Cancelling leaves the four entries of the fixture in the table.
    EXPECT_EQ(record.grdProtokoll.rows().size(), 4u);
}
