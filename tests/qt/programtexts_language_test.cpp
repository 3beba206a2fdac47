// The program's words for the Qt side come through the catalog: in the pseudo-language every
// one is marked and keeps the places the help viewer fills ("%1", "%2"); in German they read
// as the viewer has always shown them.
#include "catalog/catalog.h"
#include "programtexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the check: the name only labels a failure, the text is a copy that outlasts a change
// of language.
struct Text {
    const char* name;
    std::string text;
    // The places the viewer fills: none, "%1", or "%1" and "%2".
    int places;
};

// The list is kept by hand: a text is checked only if it has a row here, and its last number has
// to follow the places in its wording. "partOfParts", for instance, has 2, for the part's number
// and the number of parts.
std::vector<Text> textsOf(const ui::QtPlatformTexts& t) {
    const ui::HelpViewerTexts& h = t.helpViewer;
    return {
        {"title", h.title, 0},
        {"back", h.back, 0},
        {"forward", h.forward, 0},
        {"contents", h.contents, 0},
        {"statusName", h.statusName, 0},
        {"searchLabel", h.searchLabel, 0},
        {"searchName", h.searchName, 0},
        {"searchPlaceholder", h.searchPlaceholder, 0},
        {"topicListLabel", h.topicListLabel, 0},
        {"topicListName", h.topicListName, 0},
        {"helpTextName", h.helpTextName, 0},
        {"linkSpoken", h.linkSpoken, 0},
        {"partBefore", h.partBefore, 0},
        {"partAfter", h.partAfter, 0},
        {"partOfParts", h.partOfParts, 2},
        {"contentsHeading", h.contentsHeading, 0},
        {"contentsFirstOnly", h.contentsFirstOnly, 2},
        {"fileMissing", h.fileMissing, 1},
        {"fileUnreadable", h.fileUnreadable, 1},
        {"fileTooLarge", h.fileTooLarge, 1},
        {"fileWithoutTopics", h.fileWithoutTopics, 1},
        {"noTopicForContext", h.noTopicForContext, 1},
        {"unknownCommand", h.unknownCommand, 1},
        {"linkLeadsOut", h.linkLeadsOut, 0},
        {"noSuchTopic", h.noSuchTopic, 1},
        {"noSuchNamedTopic", h.noSuchNamedTopic, 1},
        {"foundNone", h.foundNone, 1},
        {"foundOne", h.foundOne, 1},
        {"foundMany", h.foundMany, 2},
        {"ok", t.inputBox.ok, 0},
        {"cancel", t.inputBox.cancel, 0},
    };
}

} // namespace

// The texts are fetched while the pseudo-language is chosen and checked afterwards. The first
// assertion stops the test if the catalog did not take the language, since each row would then
// fail for the same reason.
TEST(ProgramTextsLanguage, InThePseudoLanguageEachWordIsMarkedAndKeepsTheViewersPlaces) {
    catalog::chooseLanguage(ZR_PSEUDO_LANGUAGE, ZR_PSEUDO_FOLDER);
    ASSERT_EQ(catalog::language(), ZR_PSEUDO_LANGUAGE);
    const std::vector<Text> texts = textsOf(programTexts::qtPlatform());
    // Set back before the checks, as the language is shared by the whole process and the next test
    // reads German without choosing it.
    catalog::chooseLanguage(catalog::kSourceLanguage, "");

    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        // rfind with position 0 looks at the start only, so this asks whether the text begins with
        // the opening mark.
        EXPECT_EQ(t.text.rfind("\u27E6", 0), 0u) << t.text;
        // The closing mark takes three bytes in UTF-8, so the last one has to start exactly three
        // bytes before the end; a word added behind it gives a larger number.
        EXPECT_EQ(t.text.size() - t.text.rfind("\u27E7"), 3u) << t.text;
        // A catalog place such as "%1$s" left unconverted would satisfy the search for "%1" below,
        // so its tail is ruled out here.
        EXPECT_EQ(t.text.find("$s"), std::string::npos) << t.text;
        // Compared both ways: a text with places 0 must lack "%1" and "%2", one with 1 must have
        // the first and lack the second, one with 2 must have both.
        EXPECT_EQ(t.text.find("%1") != std::string::npos, t.places >= 1) << t.text;
        EXPECT_EQ(t.text.find("%2") != std::string::npos, t.places >= 2) << t.text;
    }
}

// No language is chosen here; the test relies on the source language being in force. It pins the
// wording and also which value goes where: in foundMany "%1" is the number of topics and "%2" the
// word searched for.
TEST(ProgramTextsLanguage, InGermanTheViewerReadsItsWordsWithItsOwnPlaces) {
    const ui::QtPlatformTexts t = programTexts::qtPlatform();
    EXPECT_EQ(t.helpViewer.title, "Zahlenreigen \u2013 Hilfe");
    EXPECT_EQ(t.helpViewer.partOfParts, "Teil %1 von %2");
    EXPECT_EQ(t.helpViewer.contentsFirstOnly,
              "Alle %1 Themen stehen links in der Liste, hier die ersten %2:");
    EXPECT_EQ(t.helpViewer.fileMissing, "Die Hilfedatei wurde nicht gefunden:\n%1\n\n"
                                        "Sie geh\u00F6rt in den Ordner des Programms.");
    EXPECT_EQ(t.helpViewer.noSuchNamedTopic, "Das Handbuch hat kein Thema \u201E%1\u201C.");
    EXPECT_EQ(t.helpViewer.foundMany, "%1 Themen enthalten \u201E%2\u201C.");
    EXPECT_EQ(t.inputBox.ok, "OK");
    EXPECT_EQ(t.inputBox.cancel, "Abbrechen");
}
