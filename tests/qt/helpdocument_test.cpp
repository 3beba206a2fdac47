// How a manual is cut into its topics: where a topic begins, what its number is, and what the
// search finds.
#include "ui/qt/help/qthelpdocument.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct CutCase {
    const char* name;
    const char* text;
    // "title=number" for each topic, in order.
    QStringList topics;
};

void PrintTo(const CutCase& given, std::ostream* out) {
    *out << given.name;
}

QStringList topicsOf(const ui::HelpDocument& document) {
    QStringList topics;
    for (const ui::HelpTopic& topic : document.topics())
        topics << topic.title + QLatin1Char('=') + QString::number(topic.context);
    return topics;
}

class HelpDocumentCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(HelpDocumentCut, FindsTheTopicsAndTheirNumbers) {
    const ui::HelpDocument document =
        ui::HelpDocument::fromMarkdown(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(topicsOf(document), GetParam().topics);
    EXPECT_EQ(document.status(), GetParam().topics.isEmpty() ? ui::HelpDocument::Status::NoTopics
                                                             : ui::HelpDocument::Status::Read);
}

INSTANTIATE_TEST_SUITE_P(
    Manuals, HelpDocumentCut,
    ::testing::Values(
        CutCase{"PreambleIsNoTopic", "Vorwort\n# A {#100}\nText\n# B {#110}\n", {"A=100", "B=110"}},
        CutCase{"WindowsLineEnds", "# A {#100}\r\nText\r\n# B {#110}\r\n", {"A=100", "B=110"}},
        CutCase{"ByteOrderMark", "\xEF\xBB\xBF# A {#100}\n", {"A=100"}},
        CutCase{"ClosingHashes", "# A {#100} ##\n", {"A=100"}},
        CutCase{"WithoutNumber", "# Ohne\n", {"Ohne=0"}},
        CutCase{"NumberTooLong", "# A {#1234567890}\n", {"A {#1234567890}=0"}},
        CutCase{"LowerHeadingsStayInTheTopic", "# A {#100}\n## Teil\n### Mehr\n", {"A=100"}},
        CutCase{"NoSpaceNoHeading", "#A {#100}\n", {}},
        CutCase{"HeadingInCode", "# A {#100}\n```\n# B {#110}\n```\n~~~\n# C\n~~~\n", {"A=100"}},
        CutCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpDocument, TheFirstTopicOfANumberIsTheOneItOpens) {
    const auto document = ui::HelpDocument::fromMarkdown("# A {#100}\n# B {#100}\n# C\n");
    EXPECT_EQ(document.indexOf(100), 0);
    EXPECT_FALSE(document.indexOf(0)) << "a topic without a number opens from the list only";
    EXPECT_FALSE(document.indexOf(-100));
    EXPECT_FALSE(document.indexOf(110));
}

TEST(HelpDocument, SearchFindsTheWordInTheTextAsShownIgnoringCase) {
    const auto document = ui::HelpDocument::fromMarkdown(
        "# Erstes {#100}\nDer **Tausch** und [Zweites](#110).\n# Zweites {#110}\nKein Wort.\n");
    EXPECT_EQ(document.find("tausch"), (QVector<int>{0}));
    EXPECT_EQ(document.find("Der Tausch"), (QVector<int>{0})) << "across the markup";
    EXPECT_EQ(document.find("#110"), (QVector<int>{})) << "the link's target is not text";
    EXPECT_EQ(document.find("zweites"), (QVector<int>{0, 1}));
    EXPECT_EQ(document.find("  "), (QVector<int>{0, 1})) << "no word: every topic";
}

// What the search reads is what the viewer shows: entities decoded, an image as its alt text,
// code as written, and no address of a link or an image.
TEST(HelpDocument, TheSearchReadsTheTextAsShown) {
    const auto document = ui::HelpDocument::fromMarkdown(
        "# Eins\nGr&ouml;&#223;te &amp; &#x4B;leinste ![Ein Bild](geheim.png) `**Code**`\n"
        "[Verweis](https://example.org/adresse)\n");
    ASSERT_EQ(document.topics().size(), 1);
    const QString text = document.topics().front().plainText;
    EXPECT_EQ(text, "Eins\nGr\u00F6\u00DFte & Kleinste Ein Bild **Code** Verweis")
        << text.toStdString();
    EXPECT_EQ(document.find("GR\u00D6SSTE & k"), (QVector<int>{0}));
    EXPECT_EQ(document.find("geheim"), (QVector<int>{}));
    EXPECT_EQ(document.find("adresse"), (QVector<int>{}));
}

struct SearchCase {
    const char* word;
    QVector<int> topics;
};

void PrintTo(const SearchCase& given, std::ostream* out) {
    *out << given.word;
}

class HelpDocumentSearch : public ::testing::TestWithParam<SearchCase> {};

// Capitals find small letters and back, umlauts theirs; "ß", "ẞ" and "ss" are one.
TEST_P(HelpDocumentSearch, FoldsCaseTheGermanWay) {
    const auto document = ui::HelpDocument::fromMarkdown(
        "# Eins\nDie größte Zahl.\n# Zwei\nDas Maß der Dinge.\n# Drei\nDie MASSE.\n"
        "# Vier\nÜBUNG und Ärger.\n# Fünf\nGROẞE Straße.\n");
    EXPECT_EQ(document.find(QString::fromUtf8(GetParam().word)), GetParam().topics);
}

INSTANTIATE_TEST_SUITE_P(Words, HelpDocumentSearch,
                         ::testing::Values(SearchCase{"GRÖSSTE", {0}}, SearchCase{"größte", {0}},
                                           SearchCase{"GRÖẞTE", {0}}, SearchCase{"grösste", {0}},
                                           SearchCase{"MASS", {1, 2}}, SearchCase{"maß", {1, 2}},
                                           SearchCase{"Masse", {2}}, SearchCase{"übung", {3}},
                                           SearchCase{"ärger", {3}}, SearchCase{"Große", {4}},
                                           SearchCase{"STRASSE", {4}}, SearchCase{"grosse", {4}},
                                           SearchCase{"Gröse", {}}, SearchCase{"Uebung", {}}),
                         [](const auto& info) { return "Word" + std::to_string(info.index); });

} // namespace
