// A help file reaches nothing beyond itself: whatever image or resource it names, by whatever
// scheme, kind or path, the viewer opens no file but the help file, shows the image as its alt
// text and keeps its memory. The opens are watched as strace would see them.
#include "openwatch/openwatch.h"
#include "programtexts.h"
#include "qttestsupport.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

// Shows the help viewer a manual that names an image or HTML resource and records the files opened
// while the pages are loaded, painted and searched. The fixture first puts real images and a FIFO
// on disk and paints a warm-up manual. The test then overwrites the same help file, notes the peak
// memory, arms the watch, visits both topics, searches and disarms. The expectations come after
// disarm, so files they open themselves stay out of the recorded list.
struct ImageCase {
    const char* name;
    // The manual; "%1" stands for the folder around the help file's folder.
    const char* text;
    // What the topic shows in place of the image.
    const char* alt;
};

// GoogleTest calls this to name a failing case; without it the struct would be printed as raw
// bytes.
void PrintTo(const ImageCase& given, std::ostream* out) {
    *out << given.name;
}

// The most memory the process has held, in KiB.
long peakKilobytes() {
    // VmHWM is the high-water mark of resident memory and does not fall when memory is freed, so a
    // buffer that is already gone still counts. From "VmHWM:   51200 kB" substr(6) drops the
    // label, and stol skips the blanks and stops at the unit: 51200.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Encodes a real PNG in memory, so the data: case carries an image that would decode if the viewer
// took it.
QString pngAsBase64() {
    QImage image(2, 2, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// QTextDocument keeps an image as a fragment with an image format, so the walk looks at formats
// and not at text. Table cells and list items are blocks of the same document and are passed on
// the way.
bool hasImage(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

class HelpFileNamingAResource : public zrtest::QtTest,
                                public ::testing::WithParamInterface<ImageCase> {
protected:
    // Two files named bild.png are needed: "bild.png" resolves inside hilfe, "../bild.png" one
    // folder above it.
    void SetUp() override {
        ASSERT_TRUE(QDir(folder.path()).mkdir("hilfe"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(folder.filePath("bild.png")));
        ASSERT_TRUE(image.save(folder.filePath("hilfe/bild.png")));
        // Opening a FIFO for reading blocks until a writer comes, so a viewer that opened it would
        // hang here.
        ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("rohr")).constData(), 0600), 0);
        // Fonts and styles are loaded once, before the watch.
        showFile(writeManual("# Warm {#100}\nText **fett** `Code` und [Verweis](#100).\n"));
        viewer.browser()->grab();
    }
    // Truncate lets the test replace the warm-up manual under the same path. The QFile closes on
    // return, so the content is written out before the viewer reads it.
    QString writeManual(const QString& content) {
        const QString path = folder.filePath("hilfe/Zahlenreigen.hlp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
        return path;
    }
    void showFile(const QString& path) { viewer.show(path.toStdString(), ui::kHelpFinder, 0); }

    // Declared before the viewer and so destroyed after it.
    QTemporaryDir folder;
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
};

TEST_P(HelpFileNamingAResource, OpensNoFileButTheHelpFileAndShowsTheAltText) {
    // replace() leaves a text without a marker as it is, so cases with and without a path share
    // this line.
    QString content = QString::fromUtf8(GetParam().text)
                          .replace("%1", folder.path())
                          .replace("%png", pngAsBase64());
    // The second topic gives #110, the target in ImageInALink, a place to lead to.
    content = "# Erstes {#100}\nVorher.\n" + content + "\nNachher.\n# Zweites {#110}\nEnde.\n";
    const QString path = writeManual(content);
    // Read before arm(), because the reading opens /proc/self/status.
    const long before = peakKilobytes();

    openwatch::arm({path.toStdString()});
    showFile(path);
    viewer.browser()->grab();
    QString shown;
    bool image = false;
    // Every page laid out and painted, as a learner would see it.
    for (int topic = 0; topic < 2; ++topic) {
        // "#thema-0" is the first topic by its place in the manual, "#thema-1" the second.
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("#thema-%1").arg(topic)));
        viewer.browser()->grab();
        shown += viewer.browser()->toPlainText();
        image = image || hasImage(*viewer.browser()->document());
    }
    // The search runs inside the watch too, and it filters the list that is checked below.
    viewer.searchField()->setText(QString::fromUtf8(GetParam().alt));
    viewer.window()->grab();
    // Queued events run before disarm, so an open put off to the event loop is still recorded.
    QCoreApplication::processEvents();
    const std::vector<std::string> opened = openwatch::disarm();

    std::string list;
    for (const std::string& outsidePath : opened)
        list += "\n  " + outsidePath;
    EXPECT_TRUE(opened.empty()) << "opened outside the help file:" << list;
    EXPECT_FALSE(image) << "an image reached the page";
    EXPECT_TRUE(shown.contains(QString::fromUtf8(GetParam().alt))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Nachher.")) << "the text after the image is there";
    // A case with an alt text must leave at least one topic in the filtered list. EmptyAltText has
    // nothing to search for and is exempt.
    EXPECT_FALSE(viewer.listedTopics()->rowCount() == 0 && *GetParam().alt != '\0')
        << "the search finds the alt text";
    // Both readings are in KiB, so the limit is 64 MiB of growth; reading /dev/zero without end
    // would pass it.
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "memory stays flat";
    EXPECT_TRUE(viewer.browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource,
                               QUrl::fromLocalFile(folder.filePath("bild.png")))
                    .isNull());
}

// The HTML cases expect their own tags, since HTML is shown as text. The cases with several images
// include the words between them: "Eins und Zwei und Drei" comes out right only if each
// replacement lands at its own place, although the alt texts differ in length from the markup they
// replace.
INSTANTIATE_TEST_SUITE_P(
    Images, HelpFileNamingAResource,
    ::testing::Values(
        ImageCase{"AbsolutePath", "![Passwortdatei](/etc/passwd)", "Passwortdatei"},
        ImageCase{"RelativePath", "![Bild daneben](bild.png)", "Bild daneben"},
        ImageCase{"ParentFolder", "![Bild darüber](../bild.png)", "Bild darüber"},
        ImageCase{"FileScheme", "![Bild per file](file://%1/bild.png)", "Bild per file"},
        ImageCase{"DataScheme", "![Rotes Bild](data:image/png;base64,%png)", "Rotes Bild"},
        ImageCase{"QrcScheme",
                  "![Qt-Bild](qrc:/qt-project.org/styles/commonstyle/images/file-16.png)",
                  "Qt-Bild"},
        ImageCase{"Fifo", "![Rohr](%1/rohr)", "Rohr"},
        ImageCase{"DevZero", "![Nullen](/dev/zero)", "Nullen"},
        ImageCase{"ReferenceStyle", "![Verweisbild][bild]\n\n[bild]: %1/bild.png", "Verweisbild"},
        ImageCase{"HtmlImage", "<img src=\"%1/bild.png\" alt=\"x\">", "<img src="},
        ImageCase{"HtmlPicture", "<picture><source srcset=\"/dev/zero\"></picture>", "<picture>"},
        ImageCase{"ImageInALink", "[![Verlinktes Bild](/dev/zero)](#110)", "Verlinktes Bild"},
        ImageCase{"ImageInATable", "| a |\n|---|\n| ![Tabellenbild](/dev/zero) |", "Tabellenbild"},
        ImageCase{"ImageInAList", "- ![Listenbild](%1/rohr)\n- zwei", "Listenbild"},
        ImageCase{"EmptyAltText", "![](/dev/zero)", ""},
        // Each image is replaced where it stands, whatever the others before it were replaced by.
        ImageCase{"TwoImagesInAParagraph",
                  "Vor ![Erstes Bild](/dev/zero) Mitte ![Zweites Bild](%1/rohr) Ende",
                  "Vor Erstes Bild Mitte Zweites Bild Ende"},
        ImageCase{"ImagesInAList",
                  "- ![Eins](/dev/zero) und ![Zwei](bild.png) und ![Drei](%1/rohr)\n"
                  "- ![Vier](/dev/zero)",
                  "Eins und Zwei und Drei"},
        ImageCase{"ImagesInATable",
                  "| ![Links](/dev/zero) | ![Rechts](%1/rohr) |\n|---|---|\n"
                  "| ![Unten](bild.png) und ![Mehr](/dev/zero) | x |",
                  "Unten und Mehr"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
