#include "help_bench.h"

#include "programtexts.h"
#include "report.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

namespace {

constexpr int kTopics = 220'000;

// Topics with a line of text each, filled up to the size limit; every 1000th holds the word
// searched for, every 10th has a context number.
QByteArray largestManual() {
    const QByteArray head = "Ein Handbuch an der Grenze: jede Zeile mit # beginnt ein Thema.\n";
    std::vector<QByteArray> topics(kTopics);
    qint64 size = head.size();
    for (int i = 0; i < kTopics; ++i) {
        topics[i] = "# T" + QByteArray::number(i) +
                    (i % 10 == 0 ? " {#" + QByteArray::number(i + 1) + "}" : QByteArray()) +
                    (i % 1000 == 7 ? "\nDie gr\xC3\xB6\xC3\x9F"
                                     "te Zahl"
                                   : "\nWort");
        size += topics[i].size() + 1;
    }
    const qint64 padding = (ui::HelpDocument::kMaximumBytes - size) / kTopics;
    QByteArray text = head;
    text.reserve(ui::HelpDocument::kMaximumBytes);
    for (QByteArray& topic : topics)
        text += topic + QByteArray(padding, ' ').replace("     ", " Wort") + '\n';
    // What the even share leaves goes to the last topic, in lines of words.
    while (text.size() + 80 <= ui::HelpDocument::kMaximumBytes)
        text += QByteArray(79, ' ').replace("     ", " Wort") + '\n';
    return text;
}

} // namespace

void measureHelpViewer(Report& report) {
    std::fprintf(stderr, "bench: the help viewer with the largest help file\n");
    QTemporaryDir folder;
    const QString path = folder.filePath("Zahlenreigen.hlp");
    const QByteArray manual = largestManual();
    QFile file(path);
    if (manual.size() > ui::HelpDocument::kMaximumBytes || !file.open(QIODevice::WriteOnly) ||
        file.write(manual) != manual.size()) {
        std::fprintf(stderr, "bench: the help file could not be written\n");
        std::exit(1);
    }
    file.close();

    ui::QtHelpViewer viewer(programTexts::helpViewer());
    QElapsedTimer clock;
    clock.start();
    viewer.show(path.toStdString(), ui::kHelpFinder, 0);
    QApplication::processEvents();
    viewer.window()->repaint();
    const double contentsMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const int listed = viewer.listedTopics()->rowCount();

    clock.restart();
    viewer.searchField()->setText(QStringLiteral("GR\u00D6SSTE"));
    QApplication::processEvents();
    viewer.window()->repaint();
    const double searchMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const int found = viewer.listedTopics()->rowCount();
    if (listed != kTopics || found != kTopics / 1000) {
        std::fprintf(stderr, "bench: the viewer listed %d topics and found %d\n", listed, found);
        std::exit(1);
    }

    report.line("");
    report.line(format("Help viewer, the largest help file: %d topics in %.2f MB", kTopics,
                       static_cast<double>(manual.size()) / (1024.0 * 1024.0)));
    report.line(format("contents page shown: %.0f ms; search for \"GR\u00D6SSTE\", %d topics "
                       "found: %.0f ms",
                       contentsMs, found, searchMs));
    report.figure("help_contents_ms", contentsMs, 0);
    report.figure("help_search_ms", searchMs, 0);
    viewer.window()->hide();
}

} // namespace bench
