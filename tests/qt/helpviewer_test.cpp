// The help viewer: the manual's topics by context number, the list of topics with its search,
// back and forward, links between topics, and a clear German message for every bad file.
#include "qttestsupport.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <sys/stat.h>

namespace {

const char* const kKleinesHandbuch = "So ist die Datei gebaut: Themen mit # und {#Nummer}.\n"
                                     "# Erstes {#100}\n"
                                     "Bubblesort tauscht Nachbarn. Siehe [Zweites](#110).\n"
                                     "```\n"
                                     "# kein Thema, nur Code\n"
                                     "```\n"
                                     "# Zweites {#110}\n"
                                     "Der Knopf **Warten** hält an. Zurück zu [Erstes](#100).\n"
                                     "[nach draußen](https://example.org/) ![Bild](bild.png)\n"
                                     "<b>kein HTML</b>\n"
                                     "# Ohne Nummer\n"
                                     "Ein Thema nur für die Liste, mit dem Wort Warten.\n";

class HelpViewerTest : public zrtest::QtTest {
protected:
    QString schreibe(const QByteArray& inhalt) {
        const QString pfad = ordner.filePath("Zahlenreigen.hlp");
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
        return pfad;
    }
    void zeige(const QString& pfad, int befehl, std::int32_t kontext) {
        viewer.show(pfad.toStdString(), befehl, kontext);
    }
    QString text() const { return viewer.browser()->toPlainText(); }
    QString titel() const { return viewer.window()->windowTitle(); }
    // Follows the link with this text, as a click on it does.
    void klickeVerweis(const QString& verweis) {
        QTextDocument* dokument = viewer.browser()->document();
        for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment stueck = it.fragment();
                if (stueck.charFormat().isAnchor() && stueck.text() == verweis) {
                    emit viewer.browser()->anchorClicked(QUrl(stueck.charFormat().anchorHref()));
                    return;
                }
            }
        ADD_FAILURE() << "no link " << verweis.toStdString();
    }
    QStringList sichtbareThemen() const {
        QStringList themen;
        const QAbstractItemModel* liste = viewer.topicList()->model();
        for (int row = 0; row < liste->rowCount(); ++row)
            themen << liste->index(row, 0).data().toString();
        return themen;
    }

    QTemporaryDir ordner;
    ui::QtHelpViewer viewer;
};

TEST_F(HelpViewerTest, OpensTheTopicOfTheContextNumberInAWindowThatDoesNotBlock) {
    const QString pfad = schreibe(kKleinesHandbuch);
    zeige(pfad, ui::kHelpContext, 110);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(titel().endsWith("Zweites"));
    EXPECT_TRUE(text().startsWith("Zweites\n")) << text().toStdString();
    EXPECT_TRUE(text().contains("hält an"));
    EXPECT_FALSE(text().contains("{#110}"));
    EXPECT_FALSE(text().contains("Bubblesort tauscht"));
    EXPECT_EQ(sichtbareThemen(), (QStringList{"Erstes", "Zweites", "Ohne Nummer"}))
        << "the heading inside the code block is no topic";

    // The same window again, for another topic.
    QWidget* fenster = viewer.window();
    zeige(pfad, ui::kHelpContext, 100);
    EXPECT_EQ(viewer.window(), fenster);
    EXPECT_TRUE(text().startsWith("Erstes\n"));
    EXPECT_TRUE(text().contains("# kein Thema, nur Code"));
}

TEST_F(HelpViewerTest, LinksLeadBetweenTopicsAndBackAndForwardRetraceThem) {
    zeige(schreibe(kKleinesHandbuch), ui::kHelpContext, 100);
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    klickeVerweis("Zweites");
    EXPECT_TRUE(titel().endsWith("Zweites"));
    klickeVerweis("Erstes");
    EXPECT_TRUE(titel().endsWith("Erstes"));

    viewer.backButton()->click();
    EXPECT_TRUE(titel().endsWith("Zweites"));
    viewer.backButton()->click();
    EXPECT_TRUE(titel().endsWith("Erstes"));
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    viewer.forwardButton()->click();
    EXPECT_TRUE(titel().endsWith("Zweites"));
    EXPECT_TRUE(viewer.forwardButton()->isEnabled());

    // A new way from the middle drops the old way forward.
    klickeVerweis("Erstes");
    EXPECT_FALSE(viewer.forwardButton()->isEnabled());

    // A topic opened from the program's menu goes on the same way; a changed file does not.
    const QString pfad = ordner.filePath("Zahlenreigen.hlp");
    zeige(pfad, ui::kHelpFinder, 100);
    viewer.backButton()->click();
    EXPECT_TRUE(titel().endsWith("Erstes"));
    schreibe(QByteArray(kKleinesHandbuch) + "# Neu {#300}\n");
    zeige(pfad, ui::kHelpContext, 300);
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

TEST_F(HelpViewerTest, FollowsNoLinkOutLoadsNoImageAndShowsHtmlAsText) {
    const QString pfad = schreibe(kKleinesHandbuch);
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(ordner.filePath("bild.png")));
    zeige(pfad, ui::kHelpContext, 110);

    klickeVerweis("nach draußen");
    EXPECT_TRUE(titel().endsWith("Zweites"));
    EXPECT_TRUE(viewer.statusLine()->text().contains("nicht ge\u00F6ffnet"));
    emit viewer.browser()->anchorClicked(QUrl::fromLocalFile(pfad));
    emit viewer.browser()->anchorClicked(QUrl("file:#100"));
    EXPECT_TRUE(titel().endsWith("Zweites"));

    EXPECT_TRUE(viewer.browser()
                    ->loadResource(QTextDocument::ImageResource,
                                   QUrl::fromLocalFile(ordner.filePath("bild.png")))
                    .isNull());
    EXPECT_TRUE(viewer.browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource, QUrl("bild.png"))
                    .isNull());
    EXPECT_TRUE(text().contains("<b>kein HTML</b>"));
}

TEST_F(HelpViewerTest, TheTopicListSearchesEveryTopicsTextAndOpensATopic) {
    zeige(schreibe(kKleinesHandbuch), ui::kHelpFinder, 100);
    EXPECT_TRUE(titel().endsWith("Inhaltsverzeichnis"));
    EXPECT_TRUE(text().contains("Erstes"));
    EXPECT_TRUE(text().contains("Ohne Nummer"));

    // Found in the text as shown, whatever the case, and not in the markup around it.
    QTest::keyClicks(viewer.searchField(), "warten");
    EXPECT_EQ(sichtbareThemen(), (QStringList{"Zweites", "Ohne Nummer"}));
    EXPECT_EQ(viewer.statusLine()->text(), "2 Themen enthalten \u201Ewarten\u201C.");
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    EXPECT_TRUE(titel().endsWith("Zweites"));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "Warten");

    viewer.searchField()->setText("**");
    EXPECT_TRUE(sichtbareThemen().isEmpty());
    EXPECT_EQ(viewer.statusLine()->text(), "Kein Thema enth\u00E4lt \u201E**\u201C.");
    viewer.searchField()->clear();
    EXPECT_EQ(sichtbareThemen().size(), 3);

    // A topic without a number opens from the list.
    QListView* liste = viewer.topicList();
    const QModelIndex ohne = liste->model()->index(2, 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(ohne).center());
    EXPECT_TRUE(titel().endsWith("Ohne Nummer"));
    viewer.backButton()->click();
    EXPECT_TRUE(titel().endsWith("Zweites"));
    viewer.backButton()->click();
    EXPECT_TRUE(titel().endsWith("Inhaltsverzeichnis"));
}

struct Fehlerfall {
    const char* name;
    // Makes the bad file in the folder and gives its path.
    std::function<QString(QTemporaryDir&)> mache;
    int befehl;
    std::int32_t kontext;
    const char* meldung; // what the viewer says, as a pattern
    bool themenliste;    // and shows the list of topics below it
};

void PrintTo(const Fehlerfall& fall, std::ostream* out) {
    *out << fall.name;
}

QString datei(QTemporaryDir& ordner, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath("Zahlenreigen.hlp");
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}

class BadHelpInput : public HelpViewerTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(BadHelpInput, SaysWhatIsWrongInGermanInsideTheViewer) {
    const Fehlerfall& fall = GetParam();
    const QString pfad = fall.mache(ordner);
    if (QFileInfo(pfad).isFile() && QFile(pfad).open(QIODevice::ReadOnly) &&
        std::string(fall.name) == "Unreadable")
        GTEST_SKIP() << "whoever runs the tests may read any file";
    zeige(pfad, fall.befehl, fall.kontext);

    EXPECT_TRUE(viewer.window()->isVisible());
    const QRegularExpression meldung(
        QString::fromUtf8(fall.meldung).replace("%1", QRegularExpression::escape(pfad)));
    EXPECT_TRUE(meldung.match(text()).hasMatch()) << text().toStdString();
    EXPECT_EQ(text().contains("Inhaltsverzeichnis"), fall.themenliste) << text().toStdString();
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadHelpInput,
    ::testing::Values(
        Fehlerfall{"Missing", [](QTemporaryDir& o) { return o.filePath("fehlt/Zahlenreigen.hlp"); },
                   ui::kHelpContext, 100, "nicht gefunden:\\n%1\\n", false},
        Fehlerfall{"AFolder",
                   [](QTemporaryDir& o) {
                       QDir(o.path()).mkdir("Zahlenreigen.hlp");
                       return o.filePath("Zahlenreigen.hlp");
                   },
                   ui::kHelpFinder, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        // Opened, either would block or never end.
        Fehlerfall{"AFifo",
                   [](QTemporaryDir& o) {
                       const QString pfad = o.filePath("Zahlenreigen.hlp");
                       mkfifo(QFile::encodeName(pfad).constData(), 0600);
                       return pfad;
                   },
                   ui::kHelpFinder, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        Fehlerfall{"DevZero", [](QTemporaryDir&) { return QStringLiteral("/dev/zero"); },
                   ui::kHelpContext, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        Fehlerfall{"Unreadable",
                   [](QTemporaryDir& o) {
                       const QString pfad = datei(o, "# Erstes {#100}\n");
                       QFile::setPermissions(pfad, QFileDevice::Permissions{});
                       return pfad;
                   },
                   ui::kHelpContext, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        Fehlerfall{"Empty", [](QTemporaryDir& o) { return datei(o, ""); }, ui::kHelpContext, 100,
                   "kein einziges Thema:\\n%1$", false},
        Fehlerfall{"NoHeading",
                   [](QTemporaryDir& o) { return datei(o, "Nur Text,\n## und keine Themen\n"); },
                   ui::kHelpFinder, 0, "kein einziges Thema:\\n%1$", false},
        Fehlerfall{"TooLarge",
                   [](QTemporaryDir& o) {
                       return datei(o, QByteArray("# Riesig {#100}\n") +
                                           QByteArray(ui::HelpDocument::kMaximumBytes, 'x'));
                   },
                   ui::kHelpContext, 100, "zu gro\u00DF f\u00FCr eine Hilfedatei:\\n%1$", false},
        Fehlerfall{"NoTopicOfThatNumber",
                   [](QTemporaryDir& o) { return datei(o, kKleinesHandbuch); }, ui::kHelpContext,
                   200, "^Zur Nummer 200 gibt es in der Hilfedatei kein Thema", true},
        Fehlerfall{"NegativeNumber", [](QTemporaryDir& o) { return datei(o, kKleinesHandbuch); },
                   ui::kHelpContext, -1, "^Zur Nummer -1 gibt es", true},
        Fehlerfall{"UnknownCommand", [](QTemporaryDir& o) { return datei(o, kKleinesHandbuch); }, 3,
                   100, "^Diesen Hilfebefehl \\(3\\) kennt die Hilfe nicht", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The manual that lies beside the program: every topic of the menu is there, and every link
// of it leads to a topic.
TEST_F(HelpViewerTest, TheManualHasTheTopicsOfTheMenuAndNoDeadLink) {
    const ui::HelpDocument handbuch = ui::HelpDocument::read(ZR_MANUAL);
    ASSERT_EQ(handbuch.status(), ui::HelpDocument::Status::Read);
    for (std::int32_t kontext : {100, 110, 200})
        EXPECT_TRUE(handbuch.indexOf(kontext)) << kontext;
    const QRegularExpression verweis(QStringLiteral("\\]\\(([^)]*)\\)"));
    int verweise = 0;
    for (int i = 0; i < handbuch.topics().size(); ++i) {
        const ui::HelpTopic& thema = handbuch.topics()[i];
        EXPECT_NE(thema.context, 0) << thema.title.toStdString();
        const QString markdown = handbuch.markdown(i);
        for (auto it = verweis.globalMatch(markdown); it.hasNext(); ++verweise) {
            const QString ziel = it.next().captured(1);
            EXPECT_TRUE(ziel.startsWith('#') && handbuch.indexOf(ziel.mid(1).toInt()))
                << thema.title.toStdString() << ": " << ziel.toStdString();
        }
    }
    EXPECT_GT(verweise, 5);

    zeige(ZR_MANUAL, ui::kHelpContext, 110);
    EXPECT_TRUE(titel().endsWith("Das Programm"));
    for (const char* wort : {"Grafikfenster", "Alternative 1", "Alternative 2", "Alte Werte",
                             "langsam", "Warten", "Eingabe", "166749"})
        EXPECT_TRUE(text().contains(wort)) << wort;
    zeige(ZR_MANUAL, ui::kHelpContext, 200);
    EXPECT_TRUE(text().contains("2005"));
    EXPECT_TRUE(text().contains("Version"));
}

// A manual of many topics: the list holds them all, the contents page links the first ones
// and says where the rest are, so the page is made at once whatever the length.
TEST_F(HelpViewerTest, TheContentsOfALongManualLinkTheFirstTopicsAndTheListHoldsAll) {
    QByteArray handbuch;
    for (int i = 0; i < 1200; ++i)
        handbuch += "# Thema " + QByteArray::number(i) + "\nText.\n";
    zeige(schreibe(handbuch), ui::kHelpFinder, 0);
    EXPECT_EQ(viewer.topicList()->model()->rowCount(), 1200);
    EXPECT_TRUE(text().contains("Alle 1200 Themen stehen links in der Liste, hier die ersten 500:"))
        << text().left(200).toStdString();
    EXPECT_TRUE(text().endsWith("Thema 499"));
    EXPECT_FALSE(text().contains("Thema 500"));
    klickeVerweis("Thema 499");
    EXPECT_TRUE(titel().endsWith("Thema 499"));
    QTest::keyClicks(viewer.searchField(), "Thema 1199");
    EXPECT_EQ(sichtbareThemen(), (QStringList{"Thema 1199"}));
}

struct ToterVerweis {
    const char* name;
    const char* ziel;
    const char* meldung;
};

void PrintTo(const ToterVerweis& fall, std::ostream* out) {
    *out << fall.name;
}

class LinkToNoTopic : public HelpViewerTest, public ::testing::WithParamInterface<ToterVerweis> {};

// A link inside the manual to a topic it lacks does not lead out of the manual.
TEST_P(LinkToNoTopic, SaysTheManualHasNoSuchTopic) {
    zeige(schreibe(kKleinesHandbuch), ui::kHelpContext, 110);
    emit viewer.browser()->anchorClicked(QUrl(QString::fromUtf8(GetParam().ziel)));
    EXPECT_EQ(viewer.statusLine()->text(), QString::fromUtf8(GetParam().meldung));
    EXPECT_TRUE(titel().endsWith("Zweites"));
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkToNoTopic,
    ::testing::Values(
        ToterVerweis{"UnknownNumber", "#999", "Das Handbuch hat kein Thema 999."},
        ToterVerweis{"Zero", "#0", "Das Handbuch hat kein Thema 0."},
        ToterVerweis{"Negative", "#-5", "Das Handbuch hat kein Thema -5."},
        ToterVerweis{"BeyondInt32", "#4294967396", "Das Handbuch hat kein Thema 4294967396."},
        ToterVerweis{"PlaceBeyondTheList", "#thema-99", "Das Handbuch hat kein Thema 99."},
        ToterVerweis{"NamedAnchor", "#bubblesort",
                     "Das Handbuch hat kein Thema \u201Ebubblesort\u201C."}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc puts the viewer away, wherever the focus is in it; the next help call brings it back.
TEST_F(HelpViewerTest, EscClosesTheViewer) {
    const QString pfad = schreibe(kKleinesHandbuch);
    const std::vector<std::function<QWidget*()>> ziele{
        [&] { return static_cast<QWidget*>(viewer.searchField()); },
        [&] { return static_cast<QWidget*>(viewer.browser()); },
        [&] { return static_cast<QWidget*>(viewer.topicList()); }};
    for (const auto& ziel : ziele) {
        zeige(pfad, ui::kHelpFinder, 0);
        ASSERT_TRUE(viewer.window()->isVisible());
        QApplication::setActiveWindow(viewer.window());
        ziel()->setFocus();
        QTest::keyClick(ziel(), Qt::Key_Escape);
        EXPECT_FALSE(viewer.window()->isVisible()) << ziel()->metaObject()->className();
    }
    zeige(pfad, ui::kHelpContext, 110);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(titel().endsWith("Zweites"));
}

// Nobody else hands the keyboard back where no window manager runs: the window the manual was
// opened from takes it again, so the next key goes where the learner left off.
TEST_F(HelpViewerTest, EscGivesTheKeyboardBackToTheWindowItWasOpenedFrom) {
    QWidget fenster;
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    zeige(schreibe(kKleinesHandbuch), ui::kHelpFinder, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    QTest::keyClick(viewer.searchField(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_EQ(QApplication::activeWindow(), &fenster);
}

// The search of the list finds the word the German way and marks it in the topic it opens.
TEST_F(HelpViewerTest, TheSearchFindsGroessteForGROESSTEAndMarksIt) {
    zeige(schreibe("# Eins {#100}\nNichts.\n# Zwei {#110}\nDie gr\u00F6\u00DFte Zahl.\n"),
          ui::kHelpFinder, 0);
    QTest::keyClicks(viewer.searchField(), "GR\u00D6SSTE");
    EXPECT_EQ(sichtbareThemen(), (QStringList{"Zwei"}));
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    EXPECT_TRUE(titel().endsWith("Zwei"));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "gr\u00F6\u00DFte");
}

// The program's end closes the viewer with every other window.
TEST_F(HelpViewerTest, ClosesWhenTheProgramEnds) {
    zeige(schreibe(kKleinesHandbuch), ui::kHelpContext, 100);
    ASSERT_TRUE(viewer.window()->isVisible());
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_FALSE(viewer.window()->isVisible());
}

} // namespace
