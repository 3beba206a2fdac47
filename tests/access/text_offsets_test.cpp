// Every text a screen reader can ask for answers at once: each text-bearing object of both
// windows, the count prompt and the help viewer, asked for characters, words, sentences,
// paragraphs and lines at the ends of its text and beyond, and where its characters stand.
// A question that runs on forever ends the binary with the object it was asked of.
#include "access/watchdog.h"
#include "graphwindow/frmgrafisch.h"
#include "programtexts.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/platform.h"
#include "ui/qt/access/qttextboundaries.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Every object under `root` that offers a text, hidden ones included.
void collectTexts(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found,
                  int depth = 0) {
    if (!root || depth > 12)
        return;
    if (root->textInterface())
        found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i)
        collectTexts(root->child(i), found, depth + 1);
}

std::string nameOf(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name).toStdString() + " (" +
           iface->object()->metaObject()->className() + ")";
}

const std::vector<std::pair<QAccessible::TextBoundaryType, const char*>> kBoundaries{
    {QAccessible::CharBoundary, "character"},    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "whole text"}};

// Asks every question of every object, each within 100 ms; the answers are pieces of the text.
void askEverything(const std::vector<QAccessibleInterface*>& texts) {
    zrtest::Watchdog watchdog(100ms);
    for (QAccessibleInterface* iface : texts) {
        QAccessibleTextInterface* text = iface->textInterface();
        const int length = text->characterCount();
        const QString all = text->text(0, length);
        ASSERT_EQ(all.size(), length) << nameOf(iface);
        const std::set<int> offsets{0, 1, length - 1, length, length + 1};
        for (int offset : offsets) {
            for (const auto& [type, kind] : kBoundaries) {
                using Lookup = QString (QAccessibleTextInterface::*)(
                    int, QAccessible::TextBoundaryType, int*, int*) const;
                for (const auto& [lookup, which] :
                     {std::pair<Lookup, const char*>{&QAccessibleTextInterface::textAtOffset, "at"},
                      {&QAccessibleTextInterface::textBeforeOffset, "before"},
                      {&QAccessibleTextInterface::textAfterOffset, "after"}}) {
                    const std::string question = std::string("the ") + kind + " " + which +
                                                 " offset " + std::to_string(offset) + " of " +
                                                 nameOf(iface);
                    int start = -1, end = -1;
                    const QString piece = watchdog.ask(question, [&, lookup = lookup, type = type] {
                        return (text->*lookup)(offset, type, &start, &end);
                    });
                    if (piece.isEmpty())
                        continue;
                    ASSERT_LE(0, start) << question;
                    ASSERT_LE(start, end) << question;
                    ASSERT_LE(end, length) << question;
                    EXPECT_EQ(piece, all.mid(start, end - start)) << question;
                    // A reader moving back or on never hears the piece it stands in again.
                    if (std::string(which) == "before") {
                        EXPECT_LE(end, offset) << question;
                    } else if (std::string(which) == "after") {
                        EXPECT_GT(start, offset) << question;
                    }
                }
            }
            watchdog.ask("the place of character " + std::to_string(offset) + " of " +
                             nameOf(iface),
                         [&] { return text->characterRect(offset); });
        }
    }
}

// A shown label's characters stand inside it, one after the other, and are found again there.
void expectCharactersInPlace(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    const QRect shown = iface->rect();
    for (int i = 0; i < text->characterCount(); ++i) {
        if (text->text(i, i + 1).trimmed().isEmpty())
            continue;
        const QRect place = text->characterRect(i);
        ASSERT_FALSE(place.isEmpty()) << nameOf(iface) << " character " << i;
        EXPECT_TRUE(shown.contains(place.center())) << nameOf(iface) << " character " << i;
        EXPECT_EQ(text->offsetAtPoint(place.center()), i) << nameOf(iface) << " character " << i;
    }
}

using QtTexts = zrtest::QtTest;

class TextsOfTheSortingWindow : public zrtest::QtTest {
protected:
    void SetUp() override {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        ui::deliverLearnerEvent([this] { form.optOptimiert.learnerClick(); });
        form.lblInfo.setCaption("Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch "
                                "nicht notwendig");
        form.lblTausch.setCaption("Noch nicht\r\ngetauscht");
        QApplication::processEvents();
    }

    frmZahlenreigen form;
};

TEST_F(TextsOfTheSortingWindow, AnswerEveryQuestionAtEveryEndAtOnce) {
    std::vector<QAccessibleInterface*> texts;
    collectTexts(QAccessible::queryAccessibleInterface(ui::qtWidgetOf(form)), texts);
    // Six cells, six boxes, the explanation, the swap state, the marker, the banner, the credit.
    EXPECT_GE(texts.size(), 17u);
    askEverything(texts);
}

TEST_F(TextsOfTheSortingWindow, CellsAndTheExplanationShowEachCharacterWhereItStands) {
    for (int i = 1; i <= 6; ++i)
        expectCharactersInPlace(
            QAccessible::queryAccessibleInterface(ui::qtWidgetOf(form.lblEl(i))));
    QAccessibleInterface* explanation =
        QAccessible::queryAccessibleInterface(ui::qtWidgetOf(form.lblInfo));
    expectCharactersInPlace(explanation);
    // Flat review reads the explanation as the three lines it shows.
    QAccessibleTextInterface* text = explanation->textInterface();
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
              "Vergleiche 12345 mit 54321\n");
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end),
              "Tausch nicht notwendig");
    EXPECT_GT(text->characterRect(start).top(), text->characterRect(0).bottom());
}

TEST_F(QtTexts, TheGraphWindowsTextsAnswerAtOnce) {
    ui::Form sortingWindow{"frmZahlenreigen"};
    frmGrafisch graph{sortingWindow};
    ui::deliverLearnerEvent([&] { graph.show(); });
    QApplication::processEvents();
    std::vector<QAccessibleInterface*> texts;
    collectTexts(QAccessible::queryAccessibleInterface(ui::qtWidgetOf(graph)), texts);
    askEverything(texts);
}

TEST_F(QtTexts, TheCountPromptsQuestionAndBoxAnswerAtOnce) {
    std::vector<QAccessibleInterface*> texts;
    zrtest::whenPromptIsUp([&texts](QInputDialog& prompt) {
        collectTexts(QAccessible::queryAccessibleInterface(&prompt), texts);
        askEverything(texts);
        // The box says its "12" as it stands, the word at its end included.
        QAccessibleInterface* box = nullptr;
        for (QAccessibleInterface* iface : texts)
            if (iface->role() == QAccessible::EditableText)
                box = iface;
        ASSERT_NE(box, nullptr);
        int start = 0, end = 0;
        EXPECT_EQ(box->textInterface()->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
                  "12");
        int selectedStart = 0, selectedEnd = 0;
        box->textInterface()->selection(0, &selectedStart, &selectedEnd);
        EXPECT_EQ(box->textInterface()->text(selectedStart, selectedEnd), "12");
        prompt.reject();
    });
    platform.inputBox("Wieviele Elemente?\r\nMindestens 6, H\u00F6chstens 12", "Festlegung", "12");
    EXPECT_GE(texts.size(), 2u);
}

TEST_F(QtTexts, TheHelpViewersTextsAnswerAtOnce) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Zahlenreigen.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Erstes {#100}\nBubblesort tauscht Nachbarn. Er vergleicht [das](#110).\n"
               "# Zweites {#110}\nWarten.\n");
    file.close();
    ui::QtHelpViewer viewer(programTexts::helpViewer());
    viewer.show(path.toStdString(), ui::kHelpContext, 100);
    viewer.searchField()->setText("Nachbarn");
    QApplication::processEvents();
    std::vector<QAccessibleInterface*> texts;
    collectTexts(QAccessible::queryAccessibleInterface(viewer.window()), texts);
    // The search field and its label, the list's label, the message and the text.
    EXPECT_GE(texts.size(), 5u);
    askEverything(texts);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(viewer.browser());
    // A document a reader moves through, not a label.
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().multiLine);
    // Inside the last word there is no word after it, and the one before is the one before.
    QAccessibleTextInterface* words = text->textInterface();
    const int length = words->characterCount();
    ASSERT_EQ(words->text(length - 4, length), "das.");
    int start = -1, end = -1;
    EXPECT_EQ(words->textAfterOffset(length - 3, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(words->textBeforeOffset(length - 3, QAccessible::WordBoundary, &start, &end),
              "vergleicht ");
    EXPECT_EQ(end, length - 4);
    // At a paragraph's start, the word before is the last of the heading above it.
    const int paragraph = static_cast<int>(words->text(0, length).indexOf("Bubblesort"));
    ASSERT_GT(paragraph, 0);
    EXPECT_EQ(words->textBeforeOffset(paragraph, QAccessible::WordBoundary, &start, &end),
              "Erstes\n");
    // The last character stands somewhere; after it, none does.
    EXPECT_FALSE(words->characterRect(length - 1).isEmpty());
    EXPECT_TRUE(words->characterRect(length).isEmpty());
}

// The pieces themselves, for texts the windows show.
struct Piece {
    const char* text;
    QAccessible::TextBoundaryType type;
    int offset;
    const char* at;
    const char* before;
    const char* after;
};

class Pieces : public ::testing::TestWithParam<Piece> {};

TEST_P(Pieces, AreTheOnesAReaderSpeaks) {
    const Piece& p = GetParam();
    const ui::TextBoundaries pieces(QString::fromUtf8(p.text));
    int start = 0, end = 0;
    EXPECT_EQ(pieces.at(p.offset, p.type, &start, &end), QString::fromUtf8(p.at));
    EXPECT_EQ(pieces.before(p.offset, p.type, &start, &end), QString::fromUtf8(p.before));
    EXPECT_EQ(pieces.after(p.offset, p.type, &start, &end), QString::fromUtf8(p.after));
}

constexpr const char* kErklaerung =
    "Vergleiche 12345 mit 54321\n12345 liegt vor 54321\nTausch nicht notwendig";
constexpr const char* kMeldung = "Dieser Verweis f\u00FChrt hinaus. Er wird nicht ge\u00F6ffnet.";

INSTANTIATE_TEST_SUITE_P(
    Texts, Pieces,
    ::testing::Values(
        Piece{"12", QAccessible::WordBoundary, 2, "12", "12", ""},
        Piece{"12", QAccessible::WordBoundary, 0, "12", "", ""},
        Piece{"12", QAccessible::CharBoundary, 2, "2", "2", ""},
        Piece{"12", QAccessible::CharBoundary, 0, "1", "", "2"},
        Piece{"", QAccessible::WordBoundary, 0, "", "", ""},
        Piece{kErklaerung, QAccessible::WordBoundary, 0, "Vergleiche ", "", "12345 "},
        Piece{kErklaerung, QAccessible::WordBoundary, 71, "notwendig", "notwendig", ""},
        Piece{kErklaerung, QAccessible::WordBoundary, 13, "12345 ", "Vergleiche ", "mit "},
        Piece{kErklaerung, QAccessible::LineBoundary, 30, "12345 liegt vor 54321\n",
              "Vergleiche 12345 mit 54321\n", "Tausch nicht notwendig"},
        Piece{kErklaerung, QAccessible::SentenceBoundary, 71, "Tausch nicht notwendig",
              "Tausch nicht notwendig", ""},
        Piece{kMeldung, QAccessible::SentenceBoundary, 0, "Dieser Verweis f\u00FChrt hinaus. ", "",
              "Er wird nicht ge\u00F6ffnet."},
        Piece{kMeldung, QAccessible::NoBoundary, 5, kMeldung, "", ""},
        // At the end of a text that ends a sentence, the last sentence.
        Piece{kMeldung, QAccessible::SentenceBoundary, 52, "Er wird nicht ge\u00F6ffnet.",
              "Er wird nicht ge\u00F6ffnet.", ""},
        // A character written in two halves is one.
        Piece{"x\U0001D538y", QAccessible::CharBoundary, 1, "\U0001D538", "x", "y"},
        // A number's point ends no sentence.
        Piece{"Warte 1.5 Sekunden. Dann weiter.", QAccessible::SentenceBoundary, 8,
              "Warte 1.5 Sekunden. ", "", "Dann weiter."}),
    [](const ::testing::TestParamInfo<Piece>& info) { return std::to_string(info.index); });

} // namespace
