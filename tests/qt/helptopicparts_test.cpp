// Where a long topic is cut into parts, and which part the search opens: a part is cut no
// earlier than half its room, and a word found in several parts opens the first of them.
#include "ui/qt/help/qthelptopicparts.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString repeated(const char* piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += QLatin1String(piece);
    return text;
}

// A paragraph of about 20,000 characters, a third of a part, and one of about 100,000 after
// it: the break between them comes too early for a cut, so the first part goes on into the
// long paragraph, which is cut after a space.
TEST(HelpTopicParts, AParagraphBeforeALongOneIsNotAPartOfItsOwn) {
    const QString first = repeated("Erster ", 2857) + "Satz.";
    const QString second = "Anfang " + repeated("Nachbarn ", 11000) + "Ende.";
    const QString topic = first + "\n\n" + second + "\n";
    const ui::HelpTopicParts parts(topic);

    ASSERT_EQ(parts.count(), 2);
    EXPECT_TRUE(parts.markdown(0).startsWith("Erster Erster "));
    EXPECT_TRUE(parts.markdown(0).contains("Satz.\n\nAnfang Nachbarn "));
    EXPECT_TRUE(parts.markdown(0).endsWith("Nachbarn "));
    // The rest of the cut line goes on as text, and nothing is lost between the parts.
    ASSERT_TRUE(parts.markdown(1).startsWith("&#8203;Nachbarn "));
    EXPECT_TRUE(parts.markdown(1).endsWith("Ende.\n"));
    EXPECT_EQ(parts.markdown(0) + parts.markdown(1).mid(7), topic);
}

// A line of code longer than a part goes on in the next part's block of code as it stood,
// with nothing written before it: in code, Markdown would show that as it is.
TEST(HelpTopicParts, ALongLineOfCodeGoesOnAsCodeAlone) {
    const QString topic = "```\n" + repeated("tausche ", 10000) + "\n```\n";
    const ui::HelpTopicParts parts(topic);

    ASSERT_EQ(parts.count(), 2);
    ASSERT_TRUE(parts.markdown(1).startsWith("```\ntausche tausche "));
    EXPECT_EQ(parts.markdown(0) + parts.markdown(1).mid(4), topic);
}

struct Search {
    const char* word;
    int part;
};

void PrintTo(const Search& search, std::ostream* out) {
    *out << '"' << search.word << '"';
}

class PartHolding : public ::testing::TestWithParam<Search> {};

// "Zielwort" stands in both parts, "hinten" in the second alone.
TEST_P(PartHolding, IsTheFirstPartThatHoldsTheWord) {
    const ui::HelpTopicParts parts("Das Zielwort vorn.\n\n" + repeated("Nachbarn ", 11000) +
                                   "Das Zielwort hinten.\n");
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts.partHolding(QString::fromUtf8(GetParam().word)), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Words, PartHolding,
                         ::testing::Values(Search{"Zielwort", 0}, Search{"ZIELWORT", 0},
                                           Search{"hinten", 1}, Search{" hinten ", 1},
                                           Search{"fehlt", 0}, Search{"", 0}),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
