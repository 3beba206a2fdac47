// A program that prints a long protocol into a PDF file as the real one does, with its signal
// watch and deadlines, for a test that ends it from outside in the middle of printing.
//   zr_print_child FILE.pdf ROWS
// Says "printing" on stdout as the printing begins and "printed" once it is over; then waits
// in the event loop for the end.
#include "programtexts.h"
#include "ui/output.h"
#include "ui/qt/lifecycle/qtdeadline.h"
#include "ui/qt/lifecycle/qtsignalwatch.h"
#include "ui/qt/output/qtprinttable.h"
#include "ui/qt/platform/qtplatform.h"

#include <QApplication>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::prepareTheDeadlines();
    ui::QtSignalWatch signalWatch;
    QApplication application(argc, argv);
    ui::QtPlatform platform(programTexts::qtPlatform());
    signalWatch.listen();

    ui::PrintedTable table{"Zahlenreigen \u2013 Protokoll",
                           {{"Vorgang", ui::Alignment::Left},
                            {"Werte", ui::Alignment::Left},
                            {"Vergleiche", ui::Alignment::Right},
                            {"Vertauschungen", ui::Alignment::Right}},
                           {}};
    const long rows = std::strtol(argv[2], nullptr, 10);
    for (long row = 1; row <= rows; ++row)
        table.rows.push_back({"Durchlauf " + std::to_string(row),
                              "50000 42000 34000 26000 18000 10000 51000 43000 35000 27000",
                              std::to_string(row), std::to_string(row / 2)});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    std::puts("printing");
    std::fflush(stdout);
    const ui::PrintResult result = ui::printTableOn(printer, table);
    std::puts(result == ui::PrintResult::Printed ? "printed" : "failed");
    std::fflush(stdout);
    return QApplication::exec();
}
