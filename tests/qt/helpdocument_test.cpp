// How a manual is cut into its topics: where a topic begins, what its number is, and what the
// search finds.
#include "openwatch/openwatch.h"
#include "ui/qt/help/qthelpdocument.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
        // A number is read as a link to "#..." reads it; one out of range is none, and no title.
        CutCase{"TenDigitNumber", "# A {#1234567890}\n", {"A=1234567890"}},
        CutCase{"LargestNumber", "# A {#2147483647}\n", {"A=2147483647"}},
        CutCase{"NumberBeyondInt32", "# A {#2147483648}\n", {"A=0"}},
        CutCase{"NumberOfTwentyDigits", "# A {#12345678901234567890}\n", {"A=0"}},
        CutCase{"ZeroIsNoNumber", "# A {#0}\n", {"A=0"}},
        CutCase{"LeadingZeros", "# A {#0100}\n", {"A=100"}},
        CutCase{"HashInTheTitle", "# C# {#100}\n# F#\n", {"C#=100", "F#=0"}},
        CutCase{"OnlyClosingHashes", "# #\n", {"=0"}},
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

// The search goes through all topics' texts at once, yet a word is found in one topic only,
// never from the end of one into the next.
TEST(HelpDocument, AWordIsFoundInsideATopicNotAcrossTwo) {
    const auto document =
        ui::HelpDocument::fromMarkdown("# Eins\nEnde mit ab\n# Bc\nNichts.\n# Drei\nab bc\n");
    EXPECT_EQ(document.find("abbc"), (QVector<int>{}))
        << "\"ab\" ends one topic, \"Bc\" begins the next";
    EXPECT_EQ(document.find("ab\nbc"), (QVector<int>{}));
    EXPECT_EQ(document.find("ab bc"), (QVector<int>{2}));
    EXPECT_EQ(document.find("ab"), (QVector<int>{0, 2}));
    EXPECT_EQ(document.find("bc"), (QVector<int>{1, 2}));
}

// What the search reads is what the viewer shows: entities decoded, an image as its alt text,
// code as written, and no address of a link or an image.
TEST(HelpDocument, TheSearchReadsTheTextAsShown) {
    const auto document = ui::HelpDocument::fromMarkdown(
        "# Eins\nGr&ouml;&#223;te &amp; &#x4B;leinste ![Ein Bild](geheim.png) `**Code**`\n"
        "[Verweis](https://example.org/adresse)\n");
    const QString text = document.shownText(0);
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

class HelpDocumentCanonicalSearch : public ::testing::TestWithParam<SearchCase> {};

// An umlaut is one letter however it is written: "ö" as one character or as "o" and the
// combining diaeresis U+0308, in the text and in the word searched for.
TEST_P(HelpDocumentCanonicalSearch, FindsAnUmlautWrittenEitherWay) {
    const auto document = ui::HelpDocument::fromMarkdown(
        "# Eins\nDie gr\u00F6\u00DFte Zahl.\n# Zwei\nDie gro\u0308\u00DFte Zahl.\n"
        "# Drei\nDie grosse Zahl.\n# Vier\nDIE GRO\u0308SSTE ZAHL.\n");
    EXPECT_EQ(document.find(QString::fromUtf8(GetParam().word)), GetParam().topics);
}

INSTANTIATE_TEST_SUITE_P(Words, HelpDocumentCanonicalSearch,
                         ::testing::Values(SearchCase{"gr\u00F6\u00DFte", {0, 1, 3}},
                                           SearchCase{"gro\u0308\u00DFte", {0, 1, 3}},
                                           SearchCase{"GRO\u0308SSTE", {0, 1, 3}},
                                           SearchCase{"GR\u00D6SSTE", {0, 1, 3}},
                                           SearchCase{"grosse", {2}}, SearchCase{"grosste", {}},
                                           SearchCase{"\u0308", {}}),
                         [](const auto& info) { return "Word" + std::to_string(info.index); });

// Ends a read that waits in the open of a FIFO for someone to write: after the time allowed it
// opens the FIFO's other end and closes it again, so the read ends with an empty file and the
// test fails rather than hangs.
class FifoWatchdog {
public:
    FifoWatchdog(std::string fifo, std::chrono::seconds allowed)
        : fifo_(std::move(fifo)), allowed_(allowed), thread_([this] { watch(); }) {}
    ~FifoWatchdog() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    bool fired() const { return fired_; }

private:
    void watch() {
        std::unique_lock<std::mutex> hold(lock_);
        if (woken_.wait_for(hold, allowed_, [this] { return done_; }))
            return;
        fired_ = true;
        while (!done_) {
            // Without blocking: with nobody at the reading end this open fails and is tried again.
            const int writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            woken_.wait_for(hold, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    const std::string fifo_;
    const std::chrono::seconds allowed_;
    std::mutex lock_;
    std::condition_variable woken_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

// When the FIFO takes the help file's place.
enum class Swap { BeforeTheRead, BetweenTheCheckAndTheOpen };

const char* nameOf(Swap swap) {
    return swap == Swap::BeforeTheRead ? "BeforeTheRead" : "BetweenTheCheckAndTheOpen";
}

void PrintTo(Swap swap, std::ostream* out) {
    *out << nameOf(swap);
}

class HelpFileSwappedForAFifo : public ::testing::TestWithParam<Swap> {};

// A FIFO opened for reading waits for a writer: the file is opened without waiting and looked
// at once opened, so whatever took its place is what is judged.
TEST_P(HelpFileSwappedForAFifo, IsUnreadableAtOnce) {
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.filePath("Zahlenreigen.hlp")).toStdString();
    const std::string rohr = QFile::encodeName(folder.filePath("rohr")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# Erstes {#100}\nText.\n");
    }
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    const auto swap = [&] { ASSERT_EQ(std::rename(rohr.c_str(), path.c_str()), 0); };
    if (GetParam() == Swap::BeforeTheRead)
        swap();
    else
        openwatch::beforeOpening(path, swap);

    ui::HelpDocument::Status status;
    bool waited;
    {
        FifoWatchdog watchdog(path, std::chrono::seconds(5));
        status = ui::HelpDocument::read(QString::fromStdString(path)).status();
        waited = watchdog.fired();
    }
    openwatch::beforeOpening({}, {});
    EXPECT_FALSE(waited) << "the read waited for someone to write into the FIFO";
    EXPECT_EQ(status, ui::HelpDocument::Status::Unreadable);
}

INSTANTIATE_TEST_SUITE_P(Swaps, HelpFileSwappedForAFifo,
                         ::testing::Values(Swap::BeforeTheRead, Swap::BetweenTheCheckAndTheOpen),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
