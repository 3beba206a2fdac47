// The help viewer: the manual's topics by context number, the list of topics with its search,
// back and forward, links between topics, and a clear German message for every bad file.
#include "programtexts.h"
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

// Drives the help viewer through its own widgets and checks what a learner sees: page text, window
// title, topic list, status line, buttons and caret. Most tests write a manual into a temporary
// folder, open it with a command and a context number, then click, type or follow links; the
// parameterized suites reuse that fixture with varied input. A test has one viewer that keeps its
// page, search and history, so the order of its steps matters. The manual below has two numbered
// topics that link to each other and one without a number.
const char* const kSmallManual = "So ist die Datei gebaut: Themen mit # und {#Nummer}.\n"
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

// GoogleTest builds a new fixture for each test, so the folder, the viewer's history and its
// search start afresh.
class HelpViewerTest : public zrtest::QtTest {
protected:
    // Writes the bytes as given, so a test can put in a NUL or a decomposed umlaut. The path stays
    // the same and Truncate replaces the old content, which lets a test change a manual the viewer
    // has already read.
    QString writeManual(const QByteArray& content) {
        const QString path = folder.filePath("Zahlenreigen.hlp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    void showHelp(const QString& path, int command, std::int32_t context) {
        viewer.show(path.toStdString(), command, context);
    }
    QString text() const { return viewer.browser()->toPlainText(); }
    QString title() const { return viewer.window()->windowTitle(); }
    // Follows the link with this text, as a click on it does.
    void clickLink(const QString& link) {
        // Finds the link by its shown text and emits the signal with its target, so the link need
        // not be in view. The text must be that of a whole fragment: a link partly in bold would
        // be split into several and not be found.
        QTextDocument* document = viewer.browser()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().isAnchor() && fragment.text() == link) {
                    emit viewer.browser()->anchorClicked(QUrl(fragment.charFormat().anchorHref()));
                    // Leaves the loop at once, because following the link can replace the document
                    // the iterators walk through.
                    return;
                }
            }
        // Records a failure without ending the test, so the checks after the call still report
        // what page is there.
        ADD_FAILURE() << "no link " << link.toStdString();
    }
    // Reads the view's own model, so the result is the list as the search field has filtered it,
    // in the order shown.
    QStringList topicsInTheList() const {
        QStringList topics;
        const QAbstractItemModel* list = viewer.topicList()->model();
        for (int row = 0; row < list->rowCount(); ++row)
            topics << list->index(row, 0).data().toString();
        return topics;
    }

    // Must stay above the viewer: members are destroyed in reverse order, so the files outlive it.
    QTemporaryDir folder;
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
};

// The text checks pin down where a topic begins and ends. It starts with its heading, without the
// {#110}, and holds nothing of the topic before it.
TEST_F(HelpViewerTest, OpensTheTopicOfTheContextNumberInAWindowThatDoesNotBlock) {
    const QString path = writeManual(kSmallManual);
    showHelp(path, ui::kHelpContext, 110);
    EXPECT_TRUE(viewer.window()->isVisible());
    // No modal widget means the program's other windows still take input while the help is open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_TRUE(text().startsWith("Zweites\n")) << text().toStdString();
    EXPECT_TRUE(text().contains("hält an"));
    EXPECT_FALSE(text().contains("{#110}"));
    EXPECT_FALSE(text().contains("Bubblesort tauscht"));
    EXPECT_EQ(topicsInTheList(), (QStringList{"Erstes", "Zweites", "Ohne Nummer"}))
        << "the heading inside the code block is no topic";

    // The same window again, for another topic.
    QWidget* window = viewer.window();
    showHelp(path, ui::kHelpContext, 100);
    EXPECT_EQ(viewer.window(), window);
    EXPECT_TRUE(text().startsWith("Erstes\n"));
    // The "# " line inside the code fence belongs to "Erstes", so the topic runs on past it to the
    // next real heading.
    EXPECT_TRUE(text().contains("# kein Thema, nur Code"));
}

// The history works like a browser's. The links make it Erstes, Zweites, Erstes; two steps back
// reach its start, where the back button is disabled, and one step forward stands on Zweites with
// one page still ahead.
TEST_F(HelpViewerTest, LinksLeadBetweenTopicsAndBackAndForwardRetraceThem) {
    showHelp(writeManual(kSmallManual), ui::kHelpContext, 100);
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    clickLink("Zweites");
    EXPECT_TRUE(title().endsWith("Zweites"));
    clickLink("Erstes");
    EXPECT_TRUE(title().endsWith("Erstes"));

    viewer.backButton()->click();
    EXPECT_TRUE(title().endsWith("Zweites"));
    viewer.backButton()->click();
    EXPECT_TRUE(title().endsWith("Erstes"));
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    viewer.forwardButton()->click();
    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_TRUE(viewer.forwardButton()->isEnabled());

    // A new way from the middle drops the old way forward.
    clickLink("Erstes");
    EXPECT_FALSE(viewer.forwardButton()->isEnabled());

    // A topic opened from the program's menu goes on the same way; a changed file does not.
    const QString path = folder.filePath("Zahlenreigen.hlp");
    // The contents page is added to the history, so one step back from it returns to "Erstes". The
    // 100 passed along does not choose a page for this command.
    showHelp(path, ui::kHelpFinder, 100);
    viewer.backButton()->click();
    EXPECT_TRUE(title().endsWith("Erstes"));
    // The added topic changes the file under the same path. The next call has to read it anew, and
    // the history starts over with it: the disabled back button shows that no page of the earlier
    // reading is left.
    writeManual(QByteArray(kSmallManual) + "# Neu {#300}\n");
    showHelp(path, ui::kHelpContext, 300);
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

// Tries several ways out of the manual: a web link, a file URL, a file URL with a topic number
// behind it, and direct requests for the image. bild.png really lies beside the manual, so a null
// result is a refusal and not a missing file.
TEST_F(HelpViewerTest, FollowsNoLinkOutLoadsNoImageAndShowsHtmlAsText) {
    const QString path = writeManual(kSmallManual);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.filePath("bild.png")));
    showHelp(path, ui::kHelpContext, 110);

    clickLink("nach draußen");
    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_TRUE(viewer.statusLine()->text().contains("nicht ge\u00F6ffnet"));
    emit viewer.browser()->anchorClicked(QUrl::fromLocalFile(path));
    // The number behind the # is that of "Erstes". The title staying at "Zweites" shows that a URL
    // with a scheme is not taken for a link between topics, even when its fragment would fit one.
    emit viewer.browser()->anchorClicked(QUrl("file:#100"));
    EXPECT_TRUE(title().endsWith("Zweites"));

    // The image is asked for in two ways: from the browser, whose loadResource Qt calls for what a
    // page names, and from the document, whose resource() also returns what was stored there
    // earlier.
    EXPECT_TRUE(viewer.browser()
                    ->loadResource(QTextDocument::ImageResource,
                                   QUrl::fromLocalFile(folder.filePath("bild.png")))
                    .isNull());
    EXPECT_TRUE(viewer.browser()
                    ->document()
                    ->resource(QTextDocument::ImageResource, QUrl("bild.png"))
                    .isNull());
    EXPECT_TRUE(text().contains("<b>kein HTML</b>"));
}

// The search filters the list, and Return in the field opens the first match with the word
// selected. Pages opened by Return and by a click on the list both enter the history, as the steps
// back at the end show: Ohne Nummer, Zweites, contents.
TEST_F(HelpViewerTest, TheTopicListSearchesEveryTopicsTextAndOpensATopic) {
    showHelp(writeManual(kSmallManual), ui::kHelpFinder, 100);
    EXPECT_TRUE(title().endsWith("Inhaltsverzeichnis"));
    EXPECT_TRUE(text().contains("Erstes"));
    EXPECT_TRUE(text().contains("Ohne Nummer"));

    // Found in the text as shown, whatever the case, and not in the markup around it.
    QTest::keyClicks(viewer.searchField(), "warten");
    // "Zweites" has the word in bold and "Ohne Nummer" has it plain. "Erstes" lacks it and drops
    // out.
    EXPECT_EQ(topicsInTheList(), (QStringList{"Zweites", "Ohne Nummer"}));
    EXPECT_EQ(viewer.statusLine()->text(), "2 Themen enthalten \u201Ewarten\u201C.");
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "Warten");

    // The asterisks stand in the file around "Warten" but not in the text as shown, so they match
    // no topic.
    viewer.searchField()->setText("**");
    EXPECT_TRUE(topicsInTheList().isEmpty());
    EXPECT_EQ(viewer.statusLine()->text(), "Kein Thema enth\u00E4lt \u201E**\u201C.");
    viewer.searchField()->clear();
    EXPECT_EQ(topicsInTheList().size(), 3);

    // A topic without a number opens from the list.
    QListView* list = viewer.topicList();
    // Row 2 is the third topic again because the field has just been cleared; under a filter the
    // rows would count matches instead. The click goes to the viewport, since visualRect() gives
    // its coordinates there.
    const QModelIndex withoutNumber = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(withoutNumber).center());
    EXPECT_TRUE(title().endsWith("Ohne Nummer"));
    viewer.backButton()->click();
    EXPECT_TRUE(title().endsWith("Zweites"));
    viewer.backButton()->click();
    EXPECT_TRUE(title().endsWith("Inhaltsverzeichnis"));
}

// One call that must end in a message. The file is made by a function because the cases are built
// when the suite is registered, before a test has its folder. In the message "%1" stands for the
// file's path.
struct BadFileCase {
    const char* name;
    // Makes the bad file in the folder and gives its path.
    std::function<QString(QTemporaryDir&)> make;
    int command;
    std::int32_t context;
    const char* message; // what the viewer says, as a pattern
    bool showsTopicList; // and shows the list of topics below it
};

void PrintTo(const BadFileCase& given, std::ostream* out) {
    *out << given.name;
}

// A free function, since the cases' lambdas are given the folder alone and have no fixture to call
// writeManual on.
QString manualIn(QTemporaryDir& folder, const QByteArray& content) {
    const QString path = folder.filePath("Zahlenreigen.hlp");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

class BadHelpInput : public HelpViewerTest, public ::testing::WithParamInterface<BadFileCase> {};

// The message is the page itself, in a visible window, with no earlier page to go back to. A file
// that cannot be used gives the message alone; a readable manual asked for something it lacks
// gives the list of topics as well.
TEST_P(BadHelpInput, SaysWhatIsWrongInGermanInsideTheViewer) {
    const BadFileCase& given = GetParam();
    const QString path = given.make(folder);
    // Taking the permissions away does not stop root from reading, so the file is tried and the
    // case skipped if it opens. isFile() must come first: it is false for the FIFO and for
    // /dev/zero, and && then keeps this line from opening them, which for the FIFO would block.
    if (QFileInfo(path).isFile() && QFile(path).open(QIODevice::ReadOnly) &&
        std::string(given.name) == "Unreadable")
        GTEST_SKIP() << "whoever runs the tests may read any file";
    showHelp(path, given.command, given.context);

    EXPECT_TRUE(viewer.window()->isVisible());
    // The path is escaped because its dots would otherwise match any character. A pattern ending
    // in "\\n%1$" wants the path on a line of its own at the end of the page.
    const QRegularExpression message(
        QString::fromUtf8(given.message).replace("%1", QRegularExpression::escape(path)));
    EXPECT_TRUE(message.match(text()).hasMatch()) << text().toStdString();
    // Compared with the flag, so a list that appears where none belongs fails as well as one that
    // is missing.
    EXPECT_EQ(text().contains("Inhaltsverzeichnis"), given.showsTopicList) << text().toStdString();
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

// Down to TooLarge the file itself is at fault. The last three hand over a good manual with the
// number 200, the number -1 or the command 3. In NoHeading the "##" line is a heading, but one of
// the second level, which begins no topic.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHelpInput,
    ::testing::Values(
        BadFileCase{"Missing",
                    [](QTemporaryDir& o) { return o.filePath("fehlt/Zahlenreigen.hlp"); },
                    ui::kHelpContext, 100, "nicht gefunden:\\n%1\\n", false},
        BadFileCase{"AFolder",
                    [](QTemporaryDir& o) {
                        // Something of that name exists, so the answer must be that it cannot be
                        // read, not that it was not found.
                        QDir(o.path()).mkdir("Zahlenreigen.hlp");
                        return o.filePath("Zahlenreigen.hlp");
                    },
                    ui::kHelpFinder, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        // Opened, either would block or never end.
        BadFileCase{"AFifo",
                    [](QTemporaryDir& o) {
                        const QString path = o.filePath("Zahlenreigen.hlp");
                        mkfifo(QFile::encodeName(path).constData(), 0600);
                        return path;
                    },
                    ui::kHelpFinder, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        BadFileCase{"DevZero", [](QTemporaryDir&) { return QStringLiteral("/dev/zero"); },
                    ui::kHelpContext, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        BadFileCase{"Unreadable",
                    [](QTemporaryDir& o) {
                        const QString path = manualIn(o, "# Erstes {#100}\n");
                        // An empty set takes the right to read from the owner too.
                        QFile::setPermissions(path, QFileDevice::Permissions{});
                        return path;
                    },
                    ui::kHelpContext, 100, "l\u00E4sst sich nicht lesen:\\n%1$", false},
        BadFileCase{"Empty", [](QTemporaryDir& o) { return manualIn(o, ""); }, ui::kHelpContext,
                    100, "kein einziges Thema:\\n%1$", false},
        BadFileCase{
            "NoHeading",
            [](QTemporaryDir& o) { return manualIn(o, "Nur Text,\n## und keine Themen\n"); },
            ui::kHelpFinder, 0, "kein einziges Thema:\\n%1$", false},
        BadFileCase{"TooLarge",
                    [](QTemporaryDir& o) {
                        // The filler alone is as long as the limit, and the heading's 16 bytes put
                        // the file just over it. The heading is a valid one, so the size is the
                        // one thing left to complain about.
                        return manualIn(o, QByteArray("# Riesig {#100}\n") +
                                               QByteArray(ui::HelpDocument::kMaximumBytes, 'x'));
                    },
                    ui::kHelpContext, 100, "zu gro\u00DF f\u00FCr eine Hilfedatei:\\n%1$", false},
        BadFileCase{"NoTopicOfThatNumber",
                    [](QTemporaryDir& o) { return manualIn(o, kSmallManual); }, ui::kHelpContext,
                    200, "^Zur Nummer 200 gibt es in der Hilfedatei kein Thema", true},
        BadFileCase{"NegativeNumber", [](QTemporaryDir& o) { return manualIn(o, kSmallManual); },
                    ui::kHelpContext, -1, "^Zur Nummer -1 gibt es", true},
        BadFileCase{"UnknownCommand", [](QTemporaryDir& o) { return manualIn(o, kSmallManual); }, 3,
                    100, "^Diesen Hilfebefehl \\(3\\) kennt die Hilfe nicht", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The manual that lies beside the program: every topic of the menu is there, and every link
// of it leads to a topic.
TEST_F(HelpViewerTest, TheManualHasTheTopicsOfTheMenuAndNoDeadLink) {
    // Reads the manual without a window, to get at its topics and their Markdown. The status is
    // asserted first, because after a failed reading there would be no topics for the loop to
    // check.
    const ui::HelpDocument manual = ui::HelpDocument::read(ZR_MANUAL);
    ASSERT_EQ(manual.status(), ui::HelpDocument::Status::Read);
    for (std::int32_t context : {100, 110, 200})
        EXPECT_TRUE(manual.indexOf(context)) << context;
    // Captures what stands between "](" and ")". For "[Zweites](#110)" that is "#110", and mid(1)
    // leaves 110 to look up. A target without the # fails at once, so a web address in the manual
    // counts as a dead link here.
    const QRegularExpression link(QStringLiteral("\\]\\(([^)]*)\\)"));
    int links = 0;
    for (int i = 0; i < manual.topics().size(); ++i) {
        const ui::HelpTopic& topic = manual.topics()[i];
        EXPECT_NE(topic.context, 0) << topic.title.toStdString();
        const QString markdown = manual.markdown(i);
        for (auto it = link.globalMatch(markdown); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(target.startsWith('#') && manual.indexOf(target.mid(1).toInt()))
                << topic.title.toStdString() << ": " << target.toStdString();
        }
    }
    // Guards the loop above: had the pattern matched nothing, the checks inside it would not have
    // run and the test would pass unnoticed.
    EXPECT_GT(links, 5);

    // Then the same manual goes through the viewer, to see that 110 and 200 lead to pages with the
    // words expected there.
    showHelp(ZR_MANUAL, ui::kHelpContext, 110);
    EXPECT_TRUE(title().endsWith("Das Programm"));
    for (const char* word : {"Grafikfenster", "Alternative 1", "Alternative 2", "Alte Werte",
                             "langsam", "Warten", "Eingabe", "166749"})
        EXPECT_TRUE(text().contains(word)) << word;
    showHelp(ZR_MANUAL, ui::kHelpContext, 200);
    EXPECT_TRUE(text().contains("2005"));
    EXPECT_TRUE(text().contains("Version"));
}

// A manual of many topics: the list holds them all, the contents page links the first ones
// and says where the rest are, so the page is made at once whatever the length.
TEST_F(HelpViewerTest, TheContentsOfALongManualLinkTheFirstTopicsAndTheListHoldsAll) {
    // The topics run from "Thema 0" to "Thema 1199" and have no number in braces, so the links of
    // the contents have to reach them by their place.
    QByteArray manual;
    for (int i = 0; i < 1200; ++i)
        manual += "# Thema " + QByteArray::number(i) + "\nText.\n";
    showHelp(writeManual(manual), ui::kHelpFinder, 0);
    EXPECT_EQ(viewer.topicList()->model()->rowCount(), 1200);
    EXPECT_TRUE(text().contains("Alle 1200 Themen stehen links in der Liste, hier die ersten 500:"))
        << text().left(200).toStdString();
    // Counting from 0, the 500th and last link is "Thema 499".
    EXPECT_TRUE(text().endsWith("Thema 499"));
    // The note at the top says "die ersten 500" and not "Thema 500", so it does not disturb this
    // check.
    EXPECT_FALSE(text().contains("Thema 500"));
    clickLink("Thema 499");
    EXPECT_TRUE(title().endsWith("Thema 499"));
    // The topic lies past the links of the contents page and its words stand in its heading alone:
    // the search covers the whole manual, headings included.
    QTest::keyClicks(viewer.searchField(), "Thema 1199");
    EXPECT_EQ(topicsInTheList(), (QStringList{"Thema 1199"}));
}

// A null note means that the links follow directly below the page's heading.
struct ContentsCase {
    int topics;
    const char* note; // the note above the links, or none
};

void PrintTo(const ContentsCase& given, std::ostream* out) {
    *out << given.topics << " topics";
}

class ContentsNote : public HelpViewerTest, public ::testing::WithParamInterface<ContentsCase> {};

// The note that the list holds more stands only where the page links fewer topics than there are.
TEST_P(ContentsNote, StandsOnlyWhenThePageLinksFewerTopicsThanTheListHolds) {
    QByteArray manual;
    for (int i = 0; i < GetParam().topics; ++i)
        manual += "# Thema " + QByteArray::number(i) + "\nText.\n";
    showHelp(writeManual(manual), ui::kHelpFinder, 0);
    if (GetParam().note) {
        // Comparing from the start of the page fixes the place of the note: right below the
        // heading and on a line of its own. Without a note the first link must stand there.
        EXPECT_TRUE(
            text().startsWith(QStringLiteral("Inhaltsverzeichnis\n") + GetParam().note + "\n"))
            << text().left(200).toStdString();
    } else {
        EXPECT_TRUE(text().startsWith("Inhaltsverzeichnis\nThema 0"))
            << text().left(200).toStdString();
        EXPECT_FALSE(text().contains("Alle ")) << text().left(200).toStdString();
    }
}

// 500 and 501 lie on either side of the limit. With 500 topics the page links them all and needs
// no note; with 501 "Thema 500" is left to the list, and the note appears.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ContentsNote,
    ::testing::Values(ContentsCase{1, nullptr}, ContentsCase{3, nullptr},
                      ContentsCase{500, nullptr},
                      ContentsCase{
                          501, "Alle 501 Themen stehen links in der Liste, hier die ersten 500:"}),
    [](const auto& info) { return std::to_string(info.param.topics) + "Topics"; });

struct DeadLink {
    const char* name;
    const char* target;
    const char* message;
};

void PrintTo(const DeadLink& given, std::ostream* out) {
    *out << given.name;
}

class LinkToNoTopic : public HelpViewerTest, public ::testing::WithParamInterface<DeadLink> {};

// A link inside the manual to a topic it lacks does not lead out of the manual.
TEST_P(LinkToNoTopic, SaysTheManualHasNoSuchTopic) {
    // The viewer starts on a topic, so there is a page to stay on. The unchanged title and the
    // disabled back button show that a dead link neither leaves the page nor enters the history.
    showHelp(writeManual(kSmallManual), ui::kHelpContext, 110);
    emit viewer.browser()->anchorClicked(QUrl(QString::fromUtf8(GetParam().target)));
    EXPECT_EQ(viewer.statusLine()->text(), QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

// 4294967396 is 2^32 + 100: cut to 32 bits it would be 100 and open "Erstes", so the message must
// name the number in full. "#thema-99" is a place in the list and is reported by its number, while
// "#bubblesort" is neither a number nor a place and is quoted as it stands.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkToNoTopic,
    ::testing::Values(
        DeadLink{"UnknownNumber", "#999", "Das Handbuch hat kein Thema 999."},
        DeadLink{"Zero", "#0", "Das Handbuch hat kein Thema 0."},
        DeadLink{"Negative", "#-5", "Das Handbuch hat kein Thema -5."},
        DeadLink{"BeyondInt32", "#4294967396", "Das Handbuch hat kein Thema 4294967396."},
        DeadLink{"PlaceBeyondTheList", "#thema-99", "Das Handbuch hat kein Thema 99."},
        DeadLink{"NamedAnchor", "#bubblesort",
                 "Das Handbuch hat kein Thema \u201Ebubblesort\u201C."}),
    [](const auto& info) { return std::string(info.param.name); });

// Esc puts the viewer away, wherever the focus is in it; the next help call brings it back.
TEST_F(HelpViewerTest, EscClosesTheViewer) {
    // The targets are functions, so each widget is asked for inside the loop, after the viewer has
    // been shown.
    const QString path = writeManual(kSmallManual);
    const std::vector<std::function<QWidget*()>> targets{
        [&] { return static_cast<QWidget*>(viewer.searchField()); },
        [&] { return static_cast<QWidget*>(viewer.browser()); },
        [&] { return static_cast<QWidget*>(viewer.topicList()); }};
    for (const auto& target : targets) {
        showHelp(path, ui::kHelpFinder, 0);
        ASSERT_TRUE(viewer.window()->isVisible());
        // setFocus() takes effect in an active window; in another it would be put off until that
        // window becomes active.
        QApplication::setActiveWindow(viewer.window());
        target()->setFocus();
        QTest::keyClick(target(), Qt::Key_Escape);
        EXPECT_FALSE(viewer.window()->isVisible()) << target()->metaObject()->className();
    }
    // Closing must leave the viewer usable: after three rounds of Esc a new call shows the window
    // again, at the topic this call names.
    showHelp(path, ui::kHelpContext, 110);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(title().endsWith("Zweites"));
}

// Nobody else hands the keyboard back where no window manager runs: the window the manual was
// opened from takes it again, so the next key goes where the learner left off.
TEST_F(HelpViewerTest, EscGivesTheKeyboardBackToTheWindowItWasOpenedFrom) {
    QWidget window;
    window.show();
    window.activateWindow();
    // Activation arrives through the event loop, so each change of window is awaited before the
    // next step. Without this wait the viewer could open before this window counts as the active
    // one, and there would be none to give the keyboard back to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    showHelp(writeManual(kSmallManual), ui::kHelpFinder, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    QTest::keyClick(viewer.searchField(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

// The search of the list finds the word the German way and marks it in the topic it opens.
TEST_F(HelpViewerTest, TheSearchFindsGroessteForGROESSTEAndMarksIt) {
    // The search ignores case and takes ß and SS as the same, so the seven letters typed match the
    // six of the topic. The selection has to cover the topic's six, neither losing the last one
    // nor taking in the blank behind it.
    showHelp(writeManual("# Eins {#100}\nNichts.\n# Zwei {#110}\nDie gr\u00F6\u00DFte Zahl.\n"),
             ui::kHelpFinder, 0);
    QTest::keyClicks(viewer.searchField(), "GR\u00D6SSTE");
    EXPECT_EQ(topicsInTheList(), (QStringList{"Zwei"}));
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    EXPECT_TRUE(title().endsWith("Zwei"));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "gr\u00F6\u00DFte");
}

// One word of the letter x, which stands nowhere in the manual, so the message has to quote it in
// full.
struct LongSearchCase {
    int length;
    bool typed; // or pasted in one go
};

void PrintTo(const LongSearchCase& given, std::ostream* out) {
    *out << given.length << (given.typed ? " typed" : " pasted");
}

class LongSearch : public HelpViewerTest, public ::testing::WithParamInterface<LongSearchCase> {};

// The status line says as much of a long word as fits: the window keeps its size while the word
// is typed and after the field is cleared, and the whole message is there for a screen reader.
TEST_P(LongSearch, LeavesTheWindowAsWideAsItWas) {
    showHelp(writeManual(kSmallManual), ui::kHelpFinder, 0);
    // The first layout must be finished before the size is noted. Events run again after each
    // change to the field, because a resize asked for by a longer message would not happen until
    // then.
    QCoreApplication::processEvents();
    const int width = viewer.window()->width();
    const int height = viewer.window()->height();
    const QString word(GetParam().length, QLatin1Char('x'));

    if (GetParam().typed)
        QTest::keyClicks(viewer.searchField(), word);
    else
        viewer.searchField()->setText(word);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.window()->width(), width);
    EXPECT_EQ(viewer.window()->height(), height);
    // text() must give the message uncut even where the line on the screen has room for just a
    // part of it.
    EXPECT_EQ(viewer.statusLine()->text(),
              QStringLiteral("Kein Thema enth\u00E4lt \u201E%1\u201C.").arg(word));
    // The line itself is measured too: it could run past the window's edge while the window keeps
    // its size.
    EXPECT_LE(viewer.statusLine()->geometry().right(), viewer.window()->width());

    viewer.searchField()->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.window()->width(), width);
    EXPECT_EQ(viewer.window()->height(), height);
}

// The longest word is pasted, so the field changes once; typed, it would change 10000 times.
INSTANTIATE_TEST_SUITE_P(Lengths, LongSearch,
                         ::testing::Values(LongSearchCase{125, true}, LongSearchCase{170, true},
                                           LongSearchCase{10000, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.length) +
                                    (info.param.typed ? "LettersTyped" : "LettersPasted");
                         });

// The searched and the marked word can differ in case, in spelling and in length, so both are
// given.
struct MarkCase {
    const char* name;
    const char* text; // of the topic
    const char* word;
    const char* marked;
};

void PrintTo(const MarkCase& given, std::ostream* out) {
    *out << given.name;
}

class MarkedUmlaut : public HelpViewerTest, public ::testing::WithParamInterface<MarkCase> {};

// The word is marked in the topic as it is written there, however the umlaut of the text or of
// the word is written.
TEST_P(MarkedUmlaut, MarksTheWordAsTheTopicWritesIt) {
    // The word stands between others, so a selection that starts or ends at the wrong place would
    // show a neighbour or lose a letter. The first topic lacks the word and must drop out of the
    // list.
    showHelp(writeManual(QByteArray("# Eins {#100}\nNichts.\n# Zwei {#110}\nDie ") +
                         GetParam().text + " Zahl.\n"),
             ui::kHelpFinder, 0);
    // As an input method hands over a combining mark: typed keys know none.
    viewer.searchField()->setText(QString::fromUtf8(GetParam().word));
    EXPECT_EQ(topicsInTheList(), (QStringList{"Zwei"}));
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    EXPECT_TRUE(title().endsWith("Zwei"));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), QString::fromUtf8(GetParam().marked));
}

// Written as o and U+0308 the umlaut takes two characters, composed it takes one. The decomposed
// word in the text is thus seven characters long, the composed one six, and a length taken from
// the search word would not fit either reliably. UmlautAtTheEnd needs the mark after the last
// letter to be selected with it.
INSTANTIATE_TEST_SUITE_P(
    Umlauts, MarkedUmlaut,
    ::testing::Values(
        MarkCase{"DecomposedText", "gro\u0308\u00DFte", "GR\u00D6SSTE", "gro\u0308\u00DFte"},
        MarkCase{"DecomposedWord", "gr\u00F6\u00DFte", "GRO\u0308SSTE", "gr\u00F6\u00DFte"},
        MarkCase{"BothDecomposed", "gro\u0308\u00DFte", "gro\u0308sste", "gro\u0308\u00DFte"},
        MarkCase{"UmlautAtTheEnd", "Gro\u0308", "gr\u00F6", "Gro\u0308"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    // A QByteArray because the Nul case has a zero byte in its middle, where a C string would end.
    // Its length is given as 14: five letters, the zero byte and eight more characters.
    QByteArray heading; // the heading, after "# "
    const char* title;  // as the topic shows it
};

void PrintTo(const TitleCase& given, std::ostream* out) {
    *out << given.name;
}

class TopicTitle : public HelpViewerTest, public ::testing::WithParamInterface<TitleCase> {};

// The contents, the list and the window's title name a topic as its heading shows: the text a
// learner reads, no markup and no number.
TEST_P(TopicTitle, IsTheHeadingAsTheTopicShowsIt) {
    const QString expected = QString::fromUtf8(GetParam().title);
    showHelp(writeManual("# " + GetParam().heading + "\nText.\n"), ui::kHelpFinder, 0);
    // The same title is expected in four places: the list, the contents page, the window's title
    // and the first line of the topic.
    EXPECT_EQ(topicsInTheList(), QStringList{expected});
    EXPECT_TRUE(text().endsWith("\n" + expected)) << "the contents: " << text().toStdString();

    // Goes by place, as several of the headings carry no number to link to.
    emit viewer.browser()->anchorClicked(QUrl("#thema-0"));
    EXPECT_EQ(title(), "Zahlenreigen \u2013 Hilfe: " + expected);
    EXPECT_TRUE(text().startsWith(expected + "\n")) << "the topic: " << text().toStdString();
}

// Markup, entities and escapes are resolved, while HTML stays as written and a NUL shows as
// U+FFFD. The last # of "C# und F#" belongs to the title, having no blank before it; "Ende {#100}
// ##" loses both the closing hashes and the number before them. A number too large for 32 bits is
// still left out of the title.
INSTANTIATE_TEST_SUITE_P(
    Headings, TopicTitle,
    ::testing::Values(
        TitleCase{"Plain", "Erstes {#100}", "Erstes"},
        TitleCase{"Image", "![TITELBILD](/etc/issue) Titel mit Bild", "TITELBILD Titel mit Bild"},
        TitleCase{"EmphasisAndCode", "Der **Tausch** und `Code` {#100}", "Der Tausch und Code"},
        TitleCase{"Link", "[Verweis](#110) im Titel", "Verweis im Titel"},
        TitleCase{"Entities", "Gr&ouml;&szlig;te &amp; mehr", "Gr\u00F6\u00DFte & mehr"},
        TitleCase{"Escapes", "3 \\* 4 \\# 5", "3 * 4 # 5"},
        TitleCase{"HtmlStaysText", "<b>fett</b>", "<b>fett</b>"},
        TitleCase{"Nul", QByteArray("Titel\0mit Null", 14), "Titel\uFFFDmit Null"},
        TitleCase{"HashInTheTitle", "C# und F#", "C# und F#"},
        TitleCase{"TenDigitNumber", "Fern {#1234567890}", "Fern"},
        TitleCase{"NumberBeyondInt32", "Zu fern {#4294967396}", "Zu fern"},
        TitleCase{"ClosingHashes", "Ende {#100} ##", "Ende"}),
    [](const auto& info) { return std::string(info.param.name); });

// A heading's number is read as a link's: what a link reaches, the heading can give.
TEST_F(HelpViewerTest, AHeadingsNumberIsReadAsALinksNumber) {
    // 1234567890 is below 2147483647, the largest 32-bit number, and works in the heading, the
    // link and the call. 4294967396 is beyond it, so the heading that carries it cannot be reached
    // by number, and the link to it gets the message for a missing topic.
    const QString path =
        writeManual("# Fern {#1234567890}\nZu [weit](#4294967396).\n"
                    "# Zu fern {#4294967396}\nZur\u00FCck nach [fern](#1234567890).\n");
    showHelp(path, ui::kHelpContext, 1234567890);
    EXPECT_EQ(title(), "Zahlenreigen \u2013 Hilfe: Fern");
    clickLink("weit");
    EXPECT_EQ(viewer.statusLine()->text(), "Das Handbuch hat kein Thema 4294967396.");
    // Without a usable number the second topic is opened by its place, counted from 0.
    emit viewer.browser()->anchorClicked(QUrl("#thema-1"));
    clickLink("fern");
    EXPECT_EQ(title(), "Zahlenreigen \u2013 Hilfe: Fern");
}

// The program's end closes the viewer with every other window.
TEST_F(HelpViewerTest, ClosesWhenTheProgramEnds) {
    showHelp(writeManual(kSmallManual), ui::kHelpContext, 100);
    ASSERT_TRUE(viewer.window()->isVisible());
    // Queued before exec(), which does not return until the loop ends. The viewer object is still
    // alive after that, so its window must have been closed by the end of the loop and not by the
    // destructor.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_FALSE(viewer.window()->isVisible());
}

} // namespace

// Follows a link by keyboard alone. Tab selects the first link of the page, as QTextBrowser does,
// and Return opens it; the focus has to stay in the text, so that reading can go on with the arrow
// keys.
TEST_F(HelpViewerTest, ReturnOnALinkKeepsTheKeyboardInTheTextAtTheTopicItLeadsTo) {
    showHelp(writeManual(kSmallManual), ui::kHelpContext, 100);
    QApplication::setActiveWindow(viewer.window());
    viewer.browser()->setFocus();
    QTest::keyClick(viewer.browser(), Qt::Key_Tab);
    ASSERT_EQ(viewer.browser()->textCursor().selectedText(), "Zweites");
    QTest::keyClick(viewer.browser(), Qt::Key_Return);

    EXPECT_TRUE(title().endsWith("Zweites"));
    EXPECT_EQ(QApplication::focusWidget(), viewer.browser());
    const QTextCursor caret = viewer.browser()->textCursor();
    // The caret must start at the top of the new topic with nothing selected, not where the link
    // stood on the page before.
    EXPECT_EQ(caret.position(), 0);
    EXPECT_FALSE(caret.hasSelection());
    // Down reads on, from the heading to the topic's first line.
    QTest::keyClick(viewer.browser(), Qt::Key_Down);
    EXPECT_TRUE(viewer.browser()->textCursor().block().text().startsWith("Der Knopf Warten"));
}

// A help call by heading: the topic that holds the heading, the caret on the heading.
struct HeadingCall {
    const char* name;
    // Null stands for the manual beside the program.
    const char* manual;
    const char* key;
    // The window's title ends so, and the caret's line reads so; empty: the contents.
    const char* title;
    const char* caretLine;
};

void PrintTo(const HeadingCall& given, std::ostream* out) {
    *out << given.name;
}

// "Zweites" is here twice, first as a subheading of "Erstes" and then as a topic, so a search by
// heading has to choose. "## Im Code" looks like a heading but stands inside a code block, and
// "### Das Fenster ###" has closing hashes that are not part of its words.
const char* const kManualWithHeadings = "# Erstes {#100}\n"
                                        "Text.\n"
                                        "## Zweites\n"
                                        "Kein Thema, nur eine Überschrift im ersten.\n"
                                        "# Zweites {#110}\n"
                                        "Erste Zeile.\n"
                                        "```\n"
                                        "## Im Code\n"
                                        "```\n"
                                        "### Das Fenster ###\n"
                                        "Vom Fenster.\n";

class HelpByHeading : public HelpViewerTest, public ::testing::WithParamInterface<HeadingCall> {};

TEST_P(HelpByHeading, OpensTheTopicThatHoldsItWithTheCaretOnTheHeading) {
    const HeadingCall& given = GetParam();
    // Without a manual of its own, the program's.
    const QString path = given.manual ? writeManual(given.manual) : QString(ZR_MANUAL);
    // This command finds its place by the words in the last argument and not by the number, which
    // is 0 here.
    viewer.show(path.toStdString(), ui::kHelpKey, 0, given.key);
    EXPECT_TRUE(title().endsWith(QString::fromUtf8(given.title))) << title().toStdString();
    // The caret's line tells which heading was hit, and position 0 that the caret stands at its
    // beginning. For a heading that is not found the caret stands on the message at the top of the
    // contents page.
    const QTextCursor caret = viewer.browser()->textCursor();
    EXPECT_EQ(caret.block().text(), QString::fromUtf8(given.caretLine));
    EXPECT_EQ(caret.positionInBlock(), 0);
}

// In SubHeading the title "Erstes" proves that the subheading was taken and not the later topic
// "Zweites". InsideCode must get the same answer as a heading that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Calls, HelpByHeading,
    ::testing::Values(
        // The first heading of the words, at whatever level, even before a topic of that title.
        HeadingCall{"SubHeading", kManualWithHeadings, "Zweites", "Erstes", "Zweites"},
        HeadingCall{"ClosingHashes", kManualWithHeadings, "Das Fenster", "Zweites", "Das Fenster"},
        HeadingCall{"TopicHeading", kManualWithHeadings, "Erstes", "Erstes", "Erstes"},
        HeadingCall{"InsideCode", kManualWithHeadings, "Im Code", "Inhaltsverzeichnis",
                    "Eine \u00DCberschrift \u201EIm Code\u201C gibt es in der Hilfedatei "
                    "nicht. Hier sind alle Themen:"},
        HeadingCall{"Unknown", kSmallManual, "Gibt es nicht", "Inhaltsverzeichnis",
                    "Eine \u00DCberschrift \u201EGibt es nicht\u201C gibt es in der Hilfedatei "
                    "nicht. Hier sind alle Themen:"},
        // The headings the graph window and the protocol ask for.
        HeadingCall{"GraphWindow", nullptr, "Das Grafikfenster", "Das Programm",
                    "Das Grafikfenster"},
        HeadingCall{"Protocol", nullptr, "Das Protokoll", "Das Programm", "Das Protokoll"}),
    [](const auto& info) { return std::string(info.param.name); });
