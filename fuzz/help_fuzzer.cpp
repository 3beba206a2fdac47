// Feeds the help viewer with any bytes as its help file: the reading, the contents page, every
// topic and the search. No file that the help file names is opened: the help file itself, and
// what the system's text libraries read for any text (fonts, libthai's dictionary), are all.
// Time and the heap grow with the file, not faster. Every finding becomes a case of the
// ordinary tests.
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
    // Generous for the sanitizers, but a square in the size of the file breaks it at once.
    const double sizeInKiB = static_cast<double>(size) / 1024.0;
    require(static_cast<double>(clock.elapsed()) < 2000.0 + 200.0 * sizeInKiB,
            "the time grows with the file");
    const double heapGrowthKiB = static_cast<double>(heapPeak.load() - heapBefore) / 1024.0;
    require(heapGrowthKiB < 65536.0 + 500.0 * sizeInKiB, "the memory grows with the file");
    return 0;
}
