// A help file reaches nothing beyond itself: whatever image or resource it names, by whatever
// scheme, kind or path, the viewer opens no file but the help file, shows the image as its alt
// text and keeps its memory. The opens are watched as strace would see them.
#include "openwatch/openwatch.h"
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

struct Bildfall {
    const char* name;
    // The manual; "%1" stands for the folder around the help file's folder.
    const char* text;
    // What the topic shows in place of the image.
    const char* alt;
};

void PrintTo(const Bildfall& fall, std::ostream* out) {
    *out << fall.name;
}

// The most memory the process has held, in KiB.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

QString pngAsBase64() {
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

bool hasImage(const QTextDocument& dokument) {
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

class HelpFileNamingAResource : public zrtest::QtTest,
                                public ::testing::WithParamInterface<Bildfall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(ordner.path()).mkdir("hilfe"));
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        ASSERT_TRUE(bild.save(ordner.filePath("bild.png")));
        ASSERT_TRUE(bild.save(ordner.filePath("hilfe/bild.png")));
        ASSERT_EQ(mkfifo(QFile::encodeName(ordner.filePath("rohr")).constData(), 0600), 0);
        // Fonts and styles are loaded once, before the watch.
        zeige(schreibe("# Warm {#100}\nText **fett** `Code` und [Verweis](#100).\n"));
        viewer.browser()->grab();
    }
    QString schreibe(const QString& inhalt) {
        const QString pfad = ordner.filePath("hilfe/Zahlenreigen.hlp");
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt.toUtf8());
        return pfad;
    }
    void zeige(const QString& pfad) { viewer.show(pfad.toStdString(), ui::kHelpFinder, 0); }

    QTemporaryDir ordner;
    ui::QtHelpViewer viewer;
};

TEST_P(HelpFileNamingAResource, OpensNoFileButTheHelpFileAndShowsTheAltText) {
    QString inhalt = QString::fromUtf8(GetParam().text)
                         .replace("%1", ordner.path())
                         .replace("%png", pngAsBase64());
    inhalt = "# Erstes {#100}\nVorher.\n" + inhalt + "\nNachher.\n# Zweites {#110}\nEnde.\n";
    const QString pfad = schreibe(inhalt);
    const long vorher = peakKilobytes();

    openwatch::arm({pfad.toStdString()});
    zeige(pfad);
    viewer.browser()->grab();
    QString gezeigt;
    bool bild = false;
    // Every page laid out and painted, as a learner would see it.
    for (int thema = 0; thema < 2; ++thema) {
        emit viewer.browser()->anchorClicked(QUrl(QStringLiteral("#thema-%1").arg(thema)));
        viewer.browser()->grab();
        gezeigt += viewer.browser()->toPlainText();
        bild = bild || hasImage(*viewer.browser()->document());
    }
    viewer.searchField()->setText(QString::fromUtf8(GetParam().alt));
    viewer.window()->grab();
    QCoreApplication::processEvents();
    const std::vector<std::string> geoeffnet = openwatch::disarm();

    std::string liste;
    for (const std::string& pfadDraussen : geoeffnet)
        liste += "\n  " + pfadDraussen;
    EXPECT_TRUE(geoeffnet.empty()) << "opened outside the help file:" << liste;
    EXPECT_FALSE(bild) << "an image reached the page";
    EXPECT_TRUE(gezeigt.contains(QString::fromUtf8(GetParam().alt))) << gezeigt.toStdString();
    EXPECT_TRUE(gezeigt.contains("Nachher.")) << "the text after the image is there";
    EXPECT_FALSE(viewer.listedTopics()->rowCount() == 0 && *GetParam().alt != '\0')
        << "the search finds the alt text";
    EXPECT_LT(peakKilobytes() - vorher, 64 * 1024) << "memory stays flat";
    EXPECT_TRUE(viewer.browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource,
                               QUrl::fromLocalFile(ordner.filePath("bild.png")))
                    .isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Images, HelpFileNamingAResource,
    ::testing::Values(
        Bildfall{"AbsolutePath", "![Passwortdatei](/etc/passwd)", "Passwortdatei"},
        Bildfall{"RelativePath", "![Bild daneben](bild.png)", "Bild daneben"},
        Bildfall{"ParentFolder", "![Bild darüber](../bild.png)", "Bild darüber"},
        Bildfall{"FileScheme", "![Bild per file](file://%1/bild.png)", "Bild per file"},
        Bildfall{"DataScheme", "![Rotes Bild](data:image/png;base64,%png)", "Rotes Bild"},
        Bildfall{"QrcScheme",
                 "![Qt-Bild](qrc:/qt-project.org/styles/commonstyle/images/file-16.png)",
                 "Qt-Bild"},
        Bildfall{"Fifo", "![Rohr](%1/rohr)", "Rohr"},
        Bildfall{"DevZero", "![Nullen](/dev/zero)", "Nullen"},
        Bildfall{"ReferenceStyle", "![Verweisbild][bild]\n\n[bild]: %1/bild.png", "Verweisbild"},
        Bildfall{"HtmlImage", "<img src=\"%1/bild.png\" alt=\"x\">", "<img src="},
        Bildfall{"HtmlPicture", "<picture><source srcset=\"/dev/zero\"></picture>", "<picture>"},
        Bildfall{"ImageInALink", "[![Verlinktes Bild](/dev/zero)](#110)", "Verlinktes Bild"},
        Bildfall{"ImageInATable", "| a |\n|---|\n| ![Tabellenbild](/dev/zero) |", "Tabellenbild"},
        Bildfall{"ImageInAList", "- ![Listenbild](%1/rohr)\n- zwei", "Listenbild"},
        Bildfall{"EmptyAltText", "![](/dev/zero)", ""},
        // Each image is replaced where it stands, whatever the others before it were replaced by.
        Bildfall{"TwoImagesInAParagraph",
                 "Vor ![Erstes Bild](/dev/zero) Mitte ![Zweites Bild](%1/rohr) Ende",
                 "Vor Erstes Bild Mitte Zweites Bild Ende"},
        Bildfall{"ImagesInAList",
                 "- ![Eins](/dev/zero) und ![Zwei](bild.png) und ![Drei](%1/rohr)\n"
                 "- ![Vier](/dev/zero)",
                 "Eins und Zwei und Drei"},
        Bildfall{"ImagesInATable",
                 "| ![Links](/dev/zero) | ![Rechts](%1/rohr) |\n|---|---|\n"
                 "| ![Unten](bild.png) und ![Mehr](/dev/zero) | x |",
                 "Unten und Mehr"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
