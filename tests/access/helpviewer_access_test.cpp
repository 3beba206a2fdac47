// The help viewer as a screen reader meets it: German names for the topic list, the search
// field and the text, and its messages sent as they appear.
#include "access/heard.h"
#include "programtexts.h"
#include "qt/qttestsupport.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace {

// Puts a viewer on a small two-topic help file before each test, then lets the test drive the real
// widgets and compare what Qt's accessibility layer reports for them. Tests that need other topics
// write their own file into the same folder and call show again on the same viewer. Where events
// matter, the listener is created just before the action under test, so it hears nothing of the
// setup.
class HelpViewerAccess : public zrtest::QtTest {
protected:
    void SetUp() override {
        const QString path = folder.filePath("Zahlenreigen.hlp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# Erstes {#100}\nBubblesort tauscht Nachbarn.\n# Zweites {#110}\nWarten.\n");
        // Closing writes out the buffered text, so the whole file is on disk before the viewer is
        // given its path.
        file.close();
        viewer.show(path.toStdString(), ui::kHelpFinder, 0);
    }

    // Qt keeps the returned interface in its own cache and frees it with the object, so callers
    // must not delete it.
    static QAccessibleInterface* of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    // Declared before the viewer and so destroyed after it: the directory with the help files is
    // removed only once the viewer is gone.
    QTemporaryDir folder;
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
};

TEST_F(HelpViewerAccess, TheTopicListTheSearchFieldAndTheTextHaveGermanNames) {
    EXPECT_EQ(of(viewer.window())->role(), QAccessible::Window);
    EXPECT_EQ(of(viewer.topicList())->role(), QAccessible::List);
    EXPECT_EQ(of(viewer.topicList())->text(QAccessible::Name), "Themen");
    EXPECT_EQ(of(viewer.searchField())->role(), QAccessible::EditableText);
    EXPECT_EQ(of(viewer.searchField())->text(QAccessible::Name), "Suchen");
    EXPECT_EQ(of(viewer.browser())->text(QAccessible::Name), "Hilfetext");
    EXPECT_EQ(of(viewer.statusLine())->text(QAccessible::Name), "Meldung");
    EXPECT_EQ(of(viewer.backButton())->text(QAccessible::Name), "Zur\u00FCck");
}

TEST_F(HelpViewerAccess, ASearchMessageIsSentAsItAppears) {
    zrtest::Ear ear;
    // Only the first topic's text contains this word, hence the count of 1 below; the next search
    // word occurs in neither topic.
    viewer.searchField()->setText("Nachbarn");
    viewer.searchField()->setText("Zank");
    // The first message comes as an insertion, the second, which replaces it, as an update. Each
    // list must hold exactly one text, so a message sent twice fails as well.
    EXPECT_EQ(ear.of(viewer.statusLine(), QAccessible::TextInserted),
              std::vector<QString>{"1 Thema enth\u00E4lt \u201ENachbarn\u201C."});
    EXPECT_EQ(ear.of(viewer.statusLine(), QAccessible::TextUpdated),
              std::vector<QString>{"Kein Thema enth\u00E4lt \u201EZank\u201C."});
    // The line's name stays "Meldung"; the current message is found in its description.
    EXPECT_EQ(of(viewer.statusLine())->text(QAccessible::Description),
              "Kein Thema enth\u00E4lt \u201EZank\u201C.");
}

TEST_F(HelpViewerAccess, AMessageInTheTextIsSentToo) {
    zrtest::Ear ear;
    // No test writes this file, so the viewer has to show its own message in place of a topic.
    viewer.show(folder.filePath("fehlt.hlp").toStdString(), ui::kHelpContext, 100);
    const std::vector<QString> texts = ear.of(viewer.browser(), QAccessible::TextUpdated);
    // Stops the test here when the count is wrong, because the next check reads the first element.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Die Hilfedatei wurde nicht gefunden"))
        << texts[0].toStdString();
}

} // namespace

namespace {

struct Heading {
    QString name;
    QString level;
    // Lets EXPECT_EQ compare whole vectors of headings, order included.
    bool operator==(const Heading&) const = default;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Heading; failures
// then print as "Erstes / Überschrift Ebene 1".
void PrintTo(const Heading& heading, std::ostream* out) {
    *out << heading.name.toStdString() << " / " << heading.level.toStdString();
}

// The heading objects among the text's children, as a reader lists them.
std::vector<Heading> headingsOf(QAccessibleInterface* text) {
    std::vector<Heading> found;
    for (int i = 0; i < text->childCount(); ++i) {
        QAccessibleInterface* child = text->child(i);
        if (!child || child->role() != QAccessible::Heading)
            continue;
        // Parent and index must lead back to the same place. The index counts every child,
        // including those skipped above, so it is compared with i and not with the number of
        // headings found.
        EXPECT_EQ(child->parent(), text);
        EXPECT_EQ(text->indexOfChild(child), i);
        found.push_back({child->text(QAccessible::Name), child->text(QAccessible::Description)});
    }
    return found;
}

} // namespace

TEST_F(HelpViewerAccess, TheTopicsHeadingsAreHeadingObjectsWithTheirLevel) {
    const QString path = folder.filePath("Ueberschriften.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The "## Code" line stands between code fences, so it is text and must not appear among the
    // headings: topic 100 yields three, not four.
    file.write("# Erstes {#100}\nText.\n## Die Idee\nMehr.\n### Genauer\n```\n## Code\n```\n"
               "# Zweites {#110}\nNur Text.\n## Am Ende\n");
    file.close();

    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    // Fetched once and used again after each later show, so the same interface has to report the
    // children of the page now displayed.
    QAccessibleInterface* text = of(viewer.browser());
    EXPECT_EQ(headingsOf(text), (std::vector<Heading>{{"Erstes", "\u00DCberschrift Ebene 1"},
                                                      {"Die Idee", "\u00DCberschrift Ebene 2"},
                                                      {"Genauer", "\u00DCberschrift Ebene 3"}}));

    // Another topic brings its own headings, and none of the one before.
    viewer.show(path.toStdString(), ui::kHelpContext, 110);
    EXPECT_EQ(headingsOf(text), (std::vector<Heading>{{"Zweites", "\u00DCberschrift Ebene 1"},
                                                      {"Am Ende", "\u00DCberschrift Ebene 2"}}));
    // The contents page has its heading too.
    viewer.show(path.toStdString(), ui::kHelpFinder, 0);
    EXPECT_EQ(headingsOf(text),
              (std::vector<Heading>{{"Inhaltsverzeichnis", "\u00DCberschrift Ebene 1"}}));
}

// A link followed by Return: the reader stays in the text, at the topic it leads to, and the
// list marks the topic without taking the reader there; on Tab into the list it is the current
// item.
TEST_F(HelpViewerAccess, ALinkFollowedByReturnLeavesTheReaderInTheText) {
    const QString path = folder.filePath("Verweise.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Erstes {#100}\nSiehe [Zweites](#110).\n# Zweites {#110}\nDort.\n");
    file.close();
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    // Qt reports a focus widget only in the active window, so this comes before the focus is set
    // and checked.
    QApplication::setActiveWindow(viewer.window());
    viewer.browser()->setFocus();
    // Tab inside the text selects the next link. Return follows the selected link, so the test
    // goes no further unless "Zweites" is selected.
    QTest::keyClick(viewer.browser(), Qt::Key_Tab);
    ASSERT_EQ(viewer.browser()->textCursor().selectedText(), "Zweites");

    zrtest::Ear ear;
    QTest::keyClick(viewer.browser(), Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_TRUE(viewer.window()->windowTitle().endsWith("Zweites"));
    EXPECT_EQ(QApplication::focusWidget(), viewer.browser());
    EXPECT_TRUE(ear.of(viewer.topicList(), QAccessible::Focus).empty());
    const QModelIndexList selected = viewer.topicList()->selectionModel()->selectedIndexes();
    // Guards the call to front() below, which needs a non-empty list.
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().data().toString(), "Zweites");

    // Selected row and current item are separate states in Qt's views, so the marked topic alone
    // would not prove that the keyboard lands on it.
    viewer.topicList()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(viewer.topicList()->currentIndex().data().toString(), "Zweites");
}

// H and Shift+H in the text go from heading to heading, as a reader does in a document, and
// say each heading's words and level.
TEST_F(HelpViewerAccess, HAndShiftHGoFromHeadingToHeadingAndSayItsLevel) {
    const QString path = folder.filePath("Ueberschriften.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Erstes {#100}\nText.\n## Die Idee\nMehr.\n### Genauer\nEnde.\n");
    file.close();
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    QApplication::setActiveWindow(viewer.window());
    viewer.browser()->setFocus();
    // Declared before the listener, whose callback holds a reference to it, so it outlives the
    // listener.
    std::vector<QString> said;
    zrtest::Ear ear{[&said](QAccessibleEvent* event) {
        // Announcements are picked out as shown objects with the notification role; the interface
        // is tested for null before its role is read.
        if (event->type() == QAccessible::ObjectShow && event->accessibleInterface() &&
            event->accessibleInterface()->role() == QAccessible::Notification)
            said.push_back(event->accessibleInterface()->text(QAccessible::Name));
    }};

    // The rows build on each other, each press starting where the last one left the caret. From
    // "Erstes", two presses reach "Genauer"; the third finds no further heading, so the caret
    // stays and only the message is spoken; Shift+H then walks back up to "Erstes". Reordering
    // rows changes the expected results.
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* line;
        const char* spoken;
    } presses[] = {
        {Qt::NoModifier, "Die Idee", "Die Idee, \u00DCberschrift Ebene 2"},
        {Qt::NoModifier, "Genauer", "Genauer, \u00DCberschrift Ebene 3"},
        {Qt::NoModifier, "Genauer", "Keine weitere \u00DCberschrift."},
        {Qt::ShiftModifier, "Die Idee", "Die Idee, \u00DCberschrift Ebene 2"},
        {Qt::ShiftModifier, "Erstes", "Erstes, \u00DCberschrift Ebene 1"},
    };
    for (const auto& press : presses) {
        // Emptied before each press, so the comparison below demands exactly one announcement per
        // key.
        said.clear();
        QTest::keyClick(viewer.browser(), Qt::Key_H, press.modifiers);
        EXPECT_EQ(viewer.browser()->textCursor().block().text(), QString::fromUtf8(press.line));
        EXPECT_EQ(viewer.browser()->textCursor().positionInBlock(), 0);
        EXPECT_EQ(said, std::vector<QString>{QString::fromUtf8(press.spoken)});
    }
}
