// How a manual is cut into its topics: where a topic begins, what its number is, and what the
// search finds.
#include "ui/qt/help/qthelpdocument.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Schnittfall {
    const char* name;
    const char* text;
    // "title=number" for each topic, in order.
    QStringList themen;
};

void PrintTo(const Schnittfall& fall, std::ostream* out) {
    *out << fall.name;
}

QStringList themenVon(const ui::HelpDocument& dokument) {
    QStringList themen;
    for (const ui::HelpTopic& thema : dokument.topics())
        themen << thema.title + QLatin1Char('=') + QString::number(thema.context);
    return themen;
}

class HelpDocumentCut : public ::testing::TestWithParam<Schnittfall> {};

TEST_P(HelpDocumentCut, FindsTheTopicsAndTheirNumbers) {
    const ui::HelpDocument dokument =
        ui::HelpDocument::fromMarkdown(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(themenVon(dokument), GetParam().themen);
    EXPECT_EQ(dokument.status(), GetParam().themen.isEmpty() ? ui::HelpDocument::Status::NoTopics
                                                             : ui::HelpDocument::Status::Read);
}

INSTANTIATE_TEST_SUITE_P(
    Manuals, HelpDocumentCut,
    ::testing::Values(
        Schnittfall{
            "PreambleIsNoTopic", "Vorwort\n# A {#100}\nText\n# B {#110}\n", {"A=100", "B=110"}},
        Schnittfall{"WindowsLineEnds", "# A {#100}\r\nText\r\n# B {#110}\r\n", {"A=100", "B=110"}},
        Schnittfall{"ByteOrderMark", "\xEF\xBB\xBF# A {#100}\n", {"A=100"}},
        Schnittfall{"ClosingHashes", "# A {#100} ##\n", {"A=100"}},
        Schnittfall{"WithoutNumber", "# Ohne\n", {"Ohne=0"}},
        Schnittfall{"NumberTooLong", "# A {#1234567890}\n", {"A {#1234567890}=0"}},
        Schnittfall{"LowerHeadingsStayInTheTopic", "# A {#100}\n## Teil\n### Mehr\n", {"A=100"}},
        Schnittfall{"NoSpaceNoHeading", "#A {#100}\n", {}},
        Schnittfall{
            "HeadingInCode", "# A {#100}\n```\n# B {#110}\n```\n~~~\n# C\n~~~\n", {"A=100"}},
        Schnittfall{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpDocument, TheFirstTopicOfANumberIsTheOneItOpens) {
    const auto dokument = ui::HelpDocument::fromMarkdown("# A {#100}\n# B {#100}\n# C\n");
    EXPECT_EQ(dokument.indexOf(100), 0);
    EXPECT_FALSE(dokument.indexOf(0)) << "a topic without a number opens from the list only";
    EXPECT_FALSE(dokument.indexOf(-100));
    EXPECT_FALSE(dokument.indexOf(110));
}

TEST(HelpDocument, SearchFindsTheWordInTheTextAsShownIgnoringCase) {
    const auto dokument = ui::HelpDocument::fromMarkdown(
        "# Erstes {#100}\nDer **Tausch** und [Zweites](#110).\n# Zweites {#110}\nKein Wort.\n");
    EXPECT_EQ(dokument.find("tausch"), (QVector<int>{0}));
    EXPECT_EQ(dokument.find("Der Tausch"), (QVector<int>{0})) << "across the markup";
    EXPECT_EQ(dokument.find("#110"), (QVector<int>{})) << "the link's target is not text";
    EXPECT_EQ(dokument.find("zweites"), (QVector<int>{0, 1}));
    EXPECT_EQ(dokument.find("  "), (QVector<int>{0, 1})) << "no word: every topic";
}

// The search goes through all topics' texts at once, yet a word is found in one topic only,
// never from the end of one into the next.
TEST(HelpDocument, AWordIsFoundInsideATopicNotAcrossTwo) {
    const auto dokument =
        ui::HelpDocument::fromMarkdown("# Eins\nEnde mit ab\n# Bc\nNichts.\n# Drei\nab bc\n");
    EXPECT_EQ(dokument.find("abbc"), (QVector<int>{}))
        << "\"ab\" ends one topic, \"Bc\" begins the next";
    EXPECT_EQ(dokument.find("ab\nbc"), (QVector<int>{}));
    EXPECT_EQ(dokument.find("ab bc"), (QVector<int>{2}));
    EXPECT_EQ(dokument.find("ab"), (QVector<int>{0, 2}));
    EXPECT_EQ(dokument.find("bc"), (QVector<int>{1, 2}));
}

// What the search reads is what the viewer shows: entities decoded, an image as its alt text,
// code as written, and no address of a link or an image.
TEST(HelpDocument, TheSearchReadsTheTextAsShown) {
    const auto dokument = ui::HelpDocument::fromMarkdown(
        "# Eins\nGr&ouml;&#223;te &amp; &#x4B;leinste ![Ein Bild](geheim.png) `**Code**`\n"
        "[Verweis](https://example.org/adresse)\n");
    const QString text = dokument.shownText(0);
    EXPECT_EQ(text, "Eins\nGr\u00F6\u00DFte & Kleinste Ein Bild **Code** Verweis")
        << text.toStdString();
    EXPECT_EQ(dokument.find("GR\u00D6SSTE & k"), (QVector<int>{0}));
    EXPECT_EQ(dokument.find("geheim"), (QVector<int>{}));
    EXPECT_EQ(dokument.find("adresse"), (QVector<int>{}));
}

struct Suchfall {
    const char* wort;
    QVector<int> themen;
};

void PrintTo(const Suchfall& fall, std::ostream* out) {
    *out << fall.wort;
}

class HelpDocumentSearch : public ::testing::TestWithParam<Suchfall> {};

// Capitals find small letters and back, umlauts theirs; "ß", "ẞ" and "ss" are one.
TEST_P(HelpDocumentSearch, FoldsCaseTheGermanWay) {
    const auto dokument = ui::HelpDocument::fromMarkdown(
        "# Eins\nDie größte Zahl.\n# Zwei\nDas Maß der Dinge.\n# Drei\nDie MASSE.\n"
        "# Vier\nÜBUNG und Ärger.\n# Fünf\nGROẞE Straße.\n");
    EXPECT_EQ(dokument.find(QString::fromUtf8(GetParam().wort)), GetParam().themen);
}

INSTANTIATE_TEST_SUITE_P(Words, HelpDocumentSearch,
                         ::testing::Values(Suchfall{"GRÖSSTE", {0}}, Suchfall{"größte", {0}},
                                           Suchfall{"GRÖẞTE", {0}}, Suchfall{"grösste", {0}},
                                           Suchfall{"MASS", {1, 2}}, Suchfall{"maß", {1, 2}},
                                           Suchfall{"Masse", {2}}, Suchfall{"übung", {3}},
                                           Suchfall{"ärger", {3}}, Suchfall{"Große", {4}},
                                           Suchfall{"STRASSE", {4}}, Suchfall{"grosse", {4}},
                                           Suchfall{"Gröse", {}}, Suchfall{"Uebung", {}}),
                         [](const auto& info) { return "Word" + std::to_string(info.index); });

} // namespace
