// Feeds the help viewer with any bytes as its help file: the reading, the contents page, every
// topic and the search; then the bytes written again and again as one long topic, for a topic
// whose showing grows with the square of its length is slow only when it is long, and the
// inputs are short. No file that the help file names is opened: the help file itself, and what
// the system's text libraries read for any text (fonts, libthai's dictionary), are all. Time and
// the heap grow with the file, not faster. Every finding becomes a case of the ordinary tests.
#include "openwatch/openwatch.h"
#include "programtexts.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sanitizer/allocator_interface.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

QApplication* application = nullptr;
ui::QtHelpViewer* viewer = nullptr;
QString helpFile;

void require(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// The heap in use and its peak, as the allocator hands blocks out and takes them back. Not the
// resident memory: AddressSanitizer keeps freed blocks back for a while to catch a use after
// the free, and the process holds them as if they were in use.
std::atomic<std::int64_t> heapInUse = 0;
std::atomic<std::int64_t> heapPeak = 0;

void onAllocation(const volatile void*, std::size_t size) {
    const std::int64_t now =
        heapInUse.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
    std::int64_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

void onFree(const volatile void* block) {
    heapInUse.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(block)));
}

void write(const std::uint8_t* data, std::size_t size) {
    QFile file(helpFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// One topic of the bytes again and again, each time where the last left off (a last line
// without its end goes on in the next), up to a length at which a square shows; a line that
// would begin another topic is moved in by a blank, which leaves it a heading inside the topic.
constexpr qsizetype kLongTopicBytes = 128 * 1024;
QByteArray oneLongTopic(const QByteArray& bytes) {
    QByteArray lines = bytes;
    lines.replace("\n#", "\n #").replace("\r#", "\r #");
    if (lines.startsWith('#'))
        lines.prepend(' ');
    QByteArray topic = "# Lang {#1}\n";
    topic.reserve(kLongTopicBytes + lines.size());
    do
        topic += lines;
    while (!lines.isEmpty() && topic.size() < kLongTopicBytes);
    return topic;
}

// Drawing a character of another style or script loads another font, and breaking a line of
// Thai loads libthai's dictionary: that is the text libraries' doing for any text, not the help
// file's.
std::vector<std::string> textLibraryFolders() {
    const std::string home = QDir::homePath().toStdString();
    return {"/usr/share/libthai/",  "/usr/share/fonts/",           "/usr/local/share/fonts/",
            "/etc/fonts/",          "/var/cache/fontconfig/",      home + "/.cache/fontconfig/",
            home + "/.fontconfig/", home + "/.local/share/fonts/", home + "/.fonts/"};
}

// The contents page, then every topic the list holds (at most a few), then a search for a word
// of the file and the topic it finds.
void readAsALearner(const std::uint8_t* data, std::size_t size) {
    viewer->show(helpFile.toStdString(), ui::kHelpFinder, 0);
    viewer->window()->grab();
    const int topics = std::min(viewer->listedTopics()->rowCount(), 8);
    for (int topic = 0; topic < topics; ++topic) {
        emit viewer->browser()->anchorClicked(QUrl(QStringLiteral("#thema-%1").arg(topic)));
        viewer->browser()->grab();
    }
    const std::size_t wordLength = std::min<std::size_t>(size, 1 + (size > 0 ? data[0] % 8 : 0));
    viewer->searchField()->setText(
        QString::fromUtf8(reinterpret_cast<const char*>(data) + size - wordLength,
                          static_cast<qsizetype>(wordLength)));
    emit viewer->searchField()->returnPressed();
    viewer->window()->grab();
    QCoreApplication::processEvents();
}

// Reads the help file as a learner does and holds the viewer to the file's size: the time (the
// toolkit's steady costs, then so much for each KiB; generous for the sanitizers, but far below
// a square) and the memory.
void readWithin(const QByteArray& text, const char* what, double steadyMs, double msPerKiB) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.constData());
    const auto size = static_cast<std::size_t>(text.size());
    write(data, size);
    const std::int64_t heapBefore = heapInUse.load();
    heapPeak = heapBefore;
    QElapsedTimer clock;
    clock.start();
    openwatch::arm({helpFile.toStdString()}, textLibraryFolders());
    readAsALearner(data, size);
    const std::vector<std::string> outside = openwatch::disarm();
    for (const std::string& path : outside)
        std::fprintf(stderr, "opened beyond the help file: %s\n", path.c_str());
    require(outside.empty(), "nothing but the help file is opened");
    const double sizeInKiB = static_cast<double>(text.size()) / 1024.0;
    if (static_cast<double>(clock.elapsed()) >= steadyMs + msPerKiB * sizeInKiB) {
        std::fprintf(stderr, "%s: %lld ms for %.1f KiB\n", what, clock.elapsed(), sizeInKiB);
        require(false, "the time grows with the file");
    }
    const double heapGrowthKiB = static_cast<double>(heapPeak.load() - heapBefore) / 1024.0;
    require(heapGrowthKiB < 65536.0 + 500.0 * sizeInKiB, "the memory grows with the file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "zr_help_fuzzer";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    static const QString folder = QDir::temp().filePath(
        QStringLiteral("zr_help_fuzzer.%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(folder);
    helpFile = QDir(folder).filePath(QStringLiteral("Zahlenreigen.hlp"));
    viewer = new ui::QtHelpViewer(programTexts::helpViewer());
    // Fonts, styles and plugins load once, before the watch.
    const std::string warm = "# Warm {#100}\nText **fett** `Code` [Verweis](#100).\n";
    write(reinterpret_cast<const std::uint8_t*>(warm.data()), warm.size());
    readAsALearner(reinterpret_cast<const std::uint8_t*>(warm.data()), warm.size());
    // As narrow as it goes, so that a text takes many lines: what the layout costs for each line
    // shows early.
    viewer->window()->resize(viewer->window()->minimumSizeHint());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Up to eight topics and the contents: under ASan at most about 250 ms at 8 KiB.
    readWithin(bytes, "the help file", 600.0, 10.0);
    // One topic of 128 KiB, a part at a time: under ASan at most about 400 ms. Laid out whole,
    // a long word took 0.7 s, a long list 2.3 s, a table 8 s, a paragraph of marks minutes.
    readWithin(oneLongTopic(bytes), "one topic of it again and again", 350.0, 3.0);
    return 0;
}
