#include "help_bench.h"

#include "process.h"
#include "programtexts.h"
#include "report.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>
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

// A topic of one shape, the whole help file as large as the viewer accepts.
struct TopicShape {
    const char* name;
    QByteArray head;  // its heading and what comes before the repeated lines
    QByteArray piece; // repeated up to the size limit
};

std::vector<TopicShape> longTopics() {
    // A heading is a topic's only as long as the pattern for headings reads it whole.
    QByteArray longHeading = "# ";
    while (longHeading.size() < 1024 * 1024)
        longHeading += "Wort ";
    return {
        {"paragraphs", "# Lang {#100}\n",
         "Bubblesort vergleicht zwei Nachbarn und tauscht sie, wenn der linke gr\xC3\xB6\xC3\x9F"
         "er ist.\n\n"},
        {"one word", "# Lang {#100}\n", "Bubblesort"},
        {"links", "# Lang {#100}\n", "[Verweis](#100) "},
        {"table rows", "# Lang {#100}\n| Zelle | Wert |\n|---|---|\n", "| Zelle | 12345 |\n"},
        {"images", "# Lang {#100}\n", "![Bild](bild.png) "},
        {"long heading", longHeading + "{#100}\n", "Wort "},
        {"list", "# Lang {#100}\n", "- Punkt der Liste\n"},
        {"emphasis", "# Lang {#100}\n", "*a* **b** "}};
}

void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    if (text.size() > ui::HelpDocument::kMaximumBytes || !file.open(QIODevice::WriteOnly) ||
        file.write(text) != text.size()) {
        std::fprintf(stderr, "bench: the help file could not be written\n");
        std::exit(1);
    }
}

// The time from the help call to the topic painted and the text shown laid out to its end.
double showTopic(ui::QtHelpViewer& viewer, const QString& path) {
    QElapsedTimer clock;
    clock.start();
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    QApplication::processEvents();
    viewer.window()->repaint();
    QTextDocument* shown = viewer.browser()->document();
    shown->documentLayout()->blockBoundingRect(shown->lastBlock());
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Every shape of a long topic at the size limit, each in a help file of its own.
void measureLongTopics(ui::QtHelpViewer& viewer, const QString& path, Report& report) {
    report.line("");
    report.line("Help viewer, one topic as long as the help file may be");
    report.line("topic           size MB  parts  shown chars  shown ms");
    double worst = 0;
    for (const TopicShape& shape : longTopics()) {
        std::fprintf(stderr, "bench: the help viewer with a long topic: %s\n", shape.name);
        QByteArray text = shape.head;
        text.reserve(ui::HelpDocument::kMaximumBytes);
        while (text.size() + shape.piece.size() <= ui::HelpDocument::kMaximumBytes)
            text += shape.piece;
        write(path, text);
        const double ms = showTopic(viewer, path);
        const QString line = viewer.partLine()->text();
        const int parts = viewer.partBar()->isVisible() ? line.section(' ', -1).toInt() : 1;
        if (!viewer.window()->windowTitle().endsWith(shape.name == QByteArray("long heading")
                                                         ? QStringLiteral("\u2026")
                                                         : QStringLiteral("Lang"))) {
            std::fprintf(stderr, "bench: the viewer did not show the topic of %s\n", shape.name);
            std::exit(1);
        }
        report.line(format("%-14s %8.2f %6d %12d %9.0f", shape.name,
                           static_cast<double>(text.size()) / (1024.0 * 1024.0), parts,
                           viewer.browser()->document()->characterCount(), ms));
        worst = std::max(worst, ms);
    }
    report.line(format("the slowest shown: %.0f ms; peak resident memory: %.1f MB", worst,
                       peakResidentMegabytes()));
    report.figure("help_topic_ms", worst, 0);
}

} // namespace

void measureHelpViewer(Report& report) {
    std::fprintf(stderr, "bench: the help viewer with the largest help file\n");
    QTemporaryDir folder;
    const QString path = folder.filePath("Zahlenreigen.hlp");
    const QByteArray manual = largestManual();
    write(path, manual);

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

    // F1 of a window opens at a heading: the last topic's, found through all the others.
    const QString lastHeading = QStringLiteral("T%1").arg(kTopics - 1);
    clock.restart();
    viewer.show(path.toStdString(), ui::kHelpKey, 0, lastHeading.toStdString());
    QApplication::processEvents();
    viewer.window()->repaint();
    const double headingMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!viewer.window()->windowTitle().endsWith(lastHeading)) {
        std::fprintf(stderr, "bench: the viewer did not open the topic of the last heading\n");
        std::exit(1);
    }

    report.line("");
    report.line(format("Help viewer, the largest help file: %d topics in %.2f MB", kTopics,
                       static_cast<double>(manual.size()) / (1024.0 * 1024.0)));
    const double manualMb = peakResidentMegabytes();
    report.line(format("contents page shown: %.0f ms; search for \"GR\u00D6SSTE\", %d topics "
                       "found: %.0f ms; peak resident memory: %.1f MB",
                       contentsMs, found, searchMs, manualMb));
    report.figure("help_contents_ms", contentsMs, 0);
    report.figure("help_search_ms", searchMs, 0);
    report.line(format("the last topic opened by its heading: %.0f ms", headingMs));
    report.figure("help_heading_ms", headingMs, 0);
    report.figure("help_rss_mb", manualMb, 1);
    measureLongTopics(viewer, path, report);
    viewer.window()->hide();
}

} // namespace bench
