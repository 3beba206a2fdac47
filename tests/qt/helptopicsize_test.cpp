// A long topic as a learner meets it: its beginning at once, the rest part by part, the word
// searched for marked in the part that holds it, and nothing of its text lost on the way.
// Laid out whole, such a topic cost Qt the square of its length, and the program froze.
#include "programtexts.h"
#include "qttestsupport.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <ostream>

namespace {

// As long as the topics that froze the viewer for seconds to minutes.
constexpr qsizetype kTopicBytes = 256 * 1024;
// The most the viewer's text holds at once: a part, far less than any of these topics.
constexpr int kMostCharactersShown = 70'000;

// A topic of one shape: a piece written again and again, then a last piece with the word the
// learner searches for.
struct Gestalt {
    const char* name;
    bool inHeading;   // the pieces make up the heading, not the text below it
    const char* head; // the lines before the pieces
    const char* headShown;
    const char* piece;
    const char* pieceShown; // what a learner reads of a piece, blanks left out
    const char* last;
    const char* lastShown;
};

void PrintTo(const Gestalt& gestalt, std::ostream* out) {
    *out << gestalt.name;
}

QString withoutBlanks(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept;
}

// Whether every character of the text comes in the other in its order: what a part repeats
// (the head of a table) may come between, nothing may be missing.
bool holdsInOrder(const QString& whole, const QString& text) {
    qsizetype at = 0;
    for (const QChar c : text) {
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

class LongTopic : public zrtest::QtTest, public ::testing::WithParamInterface<Gestalt> {
protected:
    void SetUp() override {
        const Gestalt& gestalt = GetParam();
        QByteArray pieces;
        while (pieces.size() + qstrlen(gestalt.piece) < kTopicBytes) {
            pieces += gestalt.piece;
            ++count;
        }
        const QByteArray topic = "# " + (gestalt.inHeading ? pieces : QByteArray("Lang")) +
                                 " {#100}\n" + gestalt.head +
                                 (gestalt.inHeading ? QByteArray() : pieces) + gestalt.last +
                                 "\n# Kurz {#110}\nNur ein Satz.\n";
        path = folder.filePath("Zahlenreigen.hlp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(topic);
    }
    // The learner's text of the whole topic, blanks left out.
    QString wholeText() const {
        const Gestalt& gestalt = GetParam();
        QString text = gestalt.inHeading ? QString() : QStringLiteral("Lang");
        text += QString::fromUtf8(gestalt.headShown);
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf8(gestalt.pieceShown);
        return text + QString::fromUtf8(gestalt.lastShown);
    }
    QString shown() const { return viewer.browser()->toPlainText(); }
    QString partLine() const { return viewer.partLine()->text(); }

    QTemporaryDir folder;
    QString path;
    int count = 0; // pieces in the topic
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
};

TEST_P(LongTopic, ShowsItsBeginningAtOnceAndTheRestPartByPartWithNothingLost) {
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    const QString whole = withoutBlanks(wholeText());
    EXPECT_TRUE(whole.startsWith(withoutBlanks(shown()).left(2000)))
        << shown().left(200).toStdString();
    EXPECT_LE(viewer.browser()->document()->characterCount(), kMostCharactersShown);
    ASSERT_TRUE(viewer.partBar()->isVisible());
    const QRegularExpression line(QStringLiteral("^Teil (\\d+) von (\\d+)$"));
    const QRegularExpressionMatch first = line.match(partLine());
    ASSERT_TRUE(first.hasMatch()) << partLine().toStdString();
    EXPECT_EQ(first.captured(1), "1");
    const int parts = first.captured(2).toInt();
    EXPECT_FALSE(viewer.partBeforeButton()->isEnabled());

    QString all = withoutBlanks(shown());
    QStringList texts{shown()};
    for (int part = 2; part <= parts; ++part) {
        ASSERT_TRUE(viewer.partAfterButton()->isEnabled()) << part;
        viewer.partAfterButton()->click();
        EXPECT_EQ(partLine(), QStringLiteral("Teil %1 von %2").arg(part).arg(parts));
        EXPECT_LE(viewer.browser()->document()->characterCount(), kMostCharactersShown) << part;
        texts << shown();
        all += withoutBlanks(shown());
    }
    EXPECT_FALSE(viewer.partAfterButton()->isEnabled());
    EXPECT_TRUE(viewer.partBeforeButton()->isEnabled());
    EXPECT_TRUE(holdsInOrder(all, whole)) << "the parts lose text";
    EXPECT_TRUE(viewer.window()->windowTitle().contains(GetParam().inHeading ? "Wort" : "Lang"));

    // The way back leads through the parts again.
    viewer.partBeforeButton()->click();
    EXPECT_EQ(partLine(), QStringLiteral("Teil %1 von %2").arg(parts - 1).arg(parts));
    viewer.backButton()->click();
    EXPECT_EQ(partLine(), QStringLiteral("Teil %1 von %2").arg(parts).arg(parts));

    // Opened from the search, the topic opens at the part that holds the word, marked there.
    QTest::keyClicks(viewer.searchField(), "zielwort");
    QTest::keyClick(viewer.searchField(), Qt::Key_Return);
    const auto holding = std::find_if(
        texts.begin(), texts.end(), [](const QString& text) { return text.contains("Zielwort"); });
    ASSERT_NE(holding, texts.end());
    const auto part = holding - texts.begin() + 1;
    EXPECT_GT(part, 1);
    EXPECT_EQ(partLine(), QStringLiteral("Teil %1 von %2").arg(part).arg(parts));
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "Zielwort");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LongTopic,
    ::testing::Values(
        Gestalt{"Paragraphs", false, "", "",
                "Bubblesort vergleicht zwei Nachbarn und tauscht sie, wenn der linke "
                "gr\xC3\xB6\xC3\x9F"
                "er ist.\n\n",
                "BubblesortvergleichtzweiNachbarnundtauschtsie,wennderlinkegr\xC3\xB6\xC3\x9F"
                "erist.",
                "Am Ende das Zielwort.", "AmEndedasZielwort."},
        Gestalt{"OneLongWord", false, "", "", "Bubblesort", "Bubblesort", " Zielwort", "Zielwort"},
        Gestalt{"Links", false, "", "", "[Verweis](#110) ", "Verweis", "[Zielwort](#110)",
                "Zielwort"},
        Gestalt{"TableRows", false, "| Zelle | Wert |\n|---|---|\n", "ZelleWert",
                "| Zelle | 12345 |\n", "Zelle12345", "| Zielwort | 0 |", "Zielwort0"},
        Gestalt{"Images", false, "", "", "![Ein Bild der Reihe](bild.png) ", "EinBildderReihe",
                "![Zielwort](bild.png)", "Zielwort"},
        Gestalt{"LongHeading", true, "", "", "Wort ", "Wort", "Zielwort am Ende.",
                "ZielwortamEnde."},
        Gestalt{"List", false, "", "", "- Ein Punkt der Liste\n", "EinPunktderListe", "- Zielwort",
                "Zielwort"},
        Gestalt{"Marks", false, "", "", "*a* **b** `c` ", "abc", "**Zielwort**", "Zielwort"},
        // A word cut between parts keeps each character and entity whole.
        Gestalt{"WordOfEntities", false, "", "", "&auml;", "\xC3\xA4", " Zielwort", "Zielwort"},
        Gestalt{"WordOfCharactersInTwoHalves", false, "x", "x", "\xF0\x9D\x94\xB8",
                "\xF0\x9D\x94\xB8", " Zielwort", "Zielwort"}),
    [](const auto& info) { return std::string(info.param.name); });

// A part that begins inside a block of code or a table opens it again: what follows stays
// code, or cells of the table under its head. One that begins inside a line goes on with it
// as the line began: as code, or as text whatever its first word would begin at the start of
// a line.
struct Block {
    const char* name;
    const char* opening;
    const char* line;
    // Whether the first text of a part after the first is in the block.
    bool (*continues)(const QTextBlock& first);
};

void PrintTo(const Block& block, std::ostream* out) {
    *out << block.name;
}

class LongBlock : public zrtest::QtTest, public ::testing::WithParamInterface<Block> {};

TEST_P(LongBlock, GoesOnInTheNextPartAsTheSameBlock) {
    QByteArray topic = QByteArray("# Lang {#100}\n") + GetParam().opening;
    for (int i = 0; topic.size() < kTopicBytes; ++i)
        topic += QByteArray(GetParam().line).replace("%1", QByteArray::number(i));
    QTemporaryDir folder;
    const QString path = folder.filePath("Zahlenreigen.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(topic);
    file.close();

    ui::QtHelpViewer viewer{programTexts::helpViewer()};
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    ASSERT_TRUE(viewer.partBar()->isVisible());
    viewer.partAfterButton()->click();
    ASSERT_EQ(viewer.partLine()->text().left(7), "Teil 2 ");
    QTextBlock first = viewer.browser()->document()->begin();
    while (first.isValid() && first.text().isEmpty())
        first = first.next();
    ASSERT_TRUE(first.isValid());
    EXPECT_TRUE(GetParam().continues(first)) << first.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, LongBlock,
    ::testing::Values(
        Block{"Code", "```\n", "for (int i = 0; i < %1; ++i) tausche(a[i], a[i + 1]);\n",
              [](const QTextBlock& first) {
                  return first.blockFormat().hasProperty(QTextFormat::BlockCodeFence) &&
                         first.text().startsWith("for (int i = 0; i < ");
              }},
        Block{"Table", "| Zelle | Wert |\n|---|---|\n", "| Zelle %1 | %1 |\n",
              [](const QTextBlock& first) {
                  const QTextTable* table = QTextCursor(first).currentTable();
                  return table && table->columns() == 2 &&
                         table->cellAt(0, 0).firstCursorPosition().block().text() == "Zelle" &&
                         table->cellAt(0, 1).firstCursorPosition().block().text() == "Wert" &&
                         table->cellAt(1, 0).firstCursorPosition().block().text().startsWith(
                             "Zelle ");
              }},
        Block{"LineOfCode", "\n    ", "x = %1; ",
              [](const QTextBlock& first) {
                  return first.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage) &&
                         first.text().contains("; x = ");
              }},
        Block{"LineOfText", "Anfang ", "1. ",
              [](const QTextBlock& first) {
                  return !first.textList() &&
                         !first.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage) &&
                         first.text().contains("1. 1. 1. ");
              }}),
    [](const auto& info) { return std::string(info.param.name); });

class OrdinaryTopic : public zrtest::QtTest {};

// A topic of an ordinary manual is one part: shown whole, without the row of parts.
TEST_F(OrdinaryTopic, IsShownWholeWithoutTheRowOfParts) {
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
    viewer.show(ZR_MANUAL, ui::kHelpFinder, 0);
    const QAbstractItemModel* list = viewer.topicList()->model();
    ASSERT_GT(list->rowCount(), 5);
    for (int row = 0; row < list->rowCount(); ++row) {
        emit viewer.topicList()->activated(list->index(row, 0));
        EXPECT_TRUE(viewer.window()->windowTitle().endsWith(list->index(row, 0).data().toString()));
        EXPECT_FALSE(viewer.partBar()->isVisible()) << row;
    }
}

} // namespace
