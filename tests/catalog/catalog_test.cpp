// The catalog's face: the values of a sentence at their numbered places, singular and plural,
// a translation that orders and counts otherwise than German, and the one choice of the
// language at the start.
#include "catalog/catalog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The translation of the tests, "qaa": reorders the values, counts in three forms.
constexpr const char* kTestLanguage = "qaa";

struct Filling {
    const char* text;
    std::vector<std::string> values;
    const char* shown;
};

// German, the source language: the text is its own translation, only its places are filled.
const Filling kFillings[] = {
    {"Vergleiche %1$s mit %2$s", {"84068", "24101"}, "Vergleiche 84068 mit 24101"},
    {"%2$s liegt vor %1$s", {"erste", "zweite"}, "zweite liegt vor erste"},
    {"%1$s und noch einmal %1$s", {"x"}, "x und noch einmal x"},
    {"%10$s nach %1$s", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "10 nach 1"},
    // A value is put in as it is, never read as a place again.
    {"Wert %1$s", {"%1$s"}, "Wert %1$s"},
    {"%1$s, %2$s", {"%2$s", "zwei"}, "%2$s, zwei"},
    {"Zelle %1$s", {"100 %%"}, "Zelle 100 %%"},
    // "%%" is a percent sign; a "%" that begins no place stands as it is.
    {"%1$s: 100 %%", {"Ansicht"}, "Ansicht: 100 %"},
    {"50 % und %d, %s, %1$d, %$s, %", {"x"}, "50 % und %d, %s, %1$d, %$s, %"},
    // A place without a value stays as written, where the mistake shows.
    {"%1$s und %3$s", {"eins"}, "eins und %3$s"},
    {"Teil %1$s von %2$s", {}, "Teil %1$s von %2$s"},
    {"%0$s", {"null"}, "%0$s"},
};

std::string filled(const Filling& filling) {
    const std::vector<std::string>& v = filling.values;
    // The catalog takes a list written in place; the table's lists are of every length.
    switch (v.size()) {
    case 0:
        return catalog::tr(filling.text, {});
    case 1:
        return catalog::tr(filling.text, {v[0]});
    case 2:
        return catalog::tr(filling.text, {v[0], v[1]});
    case 10:
        return catalog::tr(filling.text,
                           {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
    }
    ADD_FAILURE() << "no call for " << v.size() << " values";
    return "";
}

// The locale's variables as they were, for each test to change and leave as it found them.
class Environment {
public:
    Environment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment() {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            set(kNames[i], saved_[i]);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::optional<std::string>> saved_;
};

class Catalog : public ::testing::Test {
protected:
    void TearDown() override { catalog::chooseLanguage(catalog::kSourceLanguage, ""); }
    Environment environment;
};

} // namespace

TEST_F(Catalog, GermanIsTheSourceLanguageAndEachTextComesBackAsWritten) {
    catalog::chooseLanguage("de", ZR_TEST_CATALOG_FOLDER);
    EXPECT_EQ(catalog::language(), "de");
    EXPECT_EQ(catalog::tr("&Sortieren"), "&Sortieren");
    EXPECT_EQ(catalog::tr("gr\u00F6\u00DFter Wert ganz vorn"), "gr\u00F6\u00DFter Wert ganz vorn");
    EXPECT_EQ(catalog::tr(""), "");
}

TEST_F(Catalog, TheValuesStandAtTheirNumberedPlacesInAnyOrderAndAreNeverReadAgain) {
    for (const Filling& filling : kFillings) {
        SCOPED_TRACE(filling.text);
        EXPECT_EQ(filled(filling), filling.shown);
    }
}

TEST_F(Catalog, GermanCountsOneInTheSingularAndEveryOtherNumberInThePlural) {
    const std::pair<std::int64_t, const char*> kCounts[] = {{0, "0 Vergleiche"},
                                                            {1, "1 Vergleich"},
                                                            {2, "2 Vergleiche"},
                                                            {21, "21 Vergleiche"},
                                                            {4950, "4950 Vergleiche"}};
    for (const auto& [n, shown] : kCounts)
        EXPECT_EQ(catalog::trn("%1$s Vergleich", "%1$s Vergleiche", n, {std::to_string(n)}), shown);
}

TEST_F(Catalog, ATranslationPutsTheValuesInItsOwnOrderAndCountsItsOwnWay) {
    catalog::chooseLanguage(kTestLanguage, ZR_TEST_CATALOG_FOLDER);
    ASSERT_EQ(catalog::language(), kTestLanguage);

    EXPECT_EQ(catalog::tr("&Sortieren"), "&Ordnen");
    EXPECT_EQ(catalog::tr("Vergleiche %1$s mit %2$s", {"84068", "24101"}),
              "24101 wird mit 84068 verglichen");
    EXPECT_EQ(catalog::tr("%1$s von %2$s, %3$s %%", {"3", "4", "75"}), "75 % \u2013 4 hat 3");
    // A value that looks like a place of the translation stays a value.
    EXPECT_EQ(catalog::tr("Vergleiche %1$s mit %2$s", {"%2$s", "x"}), "x wird mit %2$s verglichen");
    // A text the translation lacks comes in German.
    EXPECT_EQ(catalog::tr("&Ende"), "&Ende");
    EXPECT_EQ(catalog::trn("%1$s Vertauschung", "%1$s Vertauschungen", 1, {"1"}), "1 Vertauschung");
    EXPECT_EQ(catalog::trn("%1$s Vertauschung", "%1$s Vertauschungen", 3, {"3"}),
              "3 Vertauschungen");

    const std::pair<std::int64_t, const char*> kCounts[] = {
        {1, "ein Vergleich: 1"},       {3, "wenige Vergleiche: 3"},   {5, "viele Vergleiche: 5"},
        {12, "viele Vergleiche: 12"},  {22, "wenige Vergleiche: 22"}, {0, "viele Vergleiche: 0"},
        {112, "viele Vergleiche: 112"}};
    for (const auto& [n, shown] : kCounts)
        EXPECT_EQ(catalog::trn("%1$s Vergleich", "%1$s Vergleiche", n, {std::to_string(n)}), shown);

    // Chosen anew (a test may), German comes back.
    catalog::chooseLanguage("de", ZR_TEST_CATALOG_FOLDER);
    EXPECT_EQ(catalog::tr("&Sortieren"), "&Sortieren");
}

TEST_F(Catalog, TheLocaleChoosesTheLanguageAndOneWithoutACatalogIsGerman) {
    struct Locale {
        const char *all, *messages, *lang, *language;
    };
    const Locale kLocales[] = {
        {"", "", "qaa", "qaa"},
        {"", "", "qaa_XX.UTF-8", "qaa"},
        {"", "", "qaa@euro", "qaa"},
        {"", "qaa.UTF-8", "de_DE.UTF-8", "qaa"},
        // LC_ALL before LC_MESSAGES before LANG.
        {"de_DE.UTF-8", "qaa", "qaa", "de"},
        {"", "de_AT.UTF-8", "qaa", "de"},
        {"C", "", "qaa", "de"},
        {"POSIX", "", "", "de"},
        // No catalog for the language: everything German.
        {"", "", "fr_FR.UTF-8", "de"},
        {"", "", "", "de"},
    };
    for (const Locale& locale : kLocales) {
        SCOPED_TRACE(std::string("LC_ALL=") + locale.all + " LC_MESSAGES=" + locale.messages +
                     " LANG=" + locale.lang);
        setenv("LC_ALL", locale.all, 1);
        setenv("LC_MESSAGES", locale.messages, 1);
        setenv("LANG", locale.lang, 1);
        catalog::chooseLanguage("", ZR_TEST_CATALOG_FOLDER);
        EXPECT_EQ(catalog::language(), locale.language);
        EXPECT_EQ(catalog::tr("&Sortieren"),
                  std::string(locale.language) == "qaa" ? "&Ordnen" : "&Sortieren");
    }
}

TEST_F(Catalog, ANamedLanguageWithoutACatalogIsGermanForEveryText) {
    catalog::chooseLanguage("fr", ZR_TEST_CATALOG_FOLDER);
    EXPECT_EQ(catalog::language(), "de");
    EXPECT_EQ(catalog::tr("&Sortieren"), "&Sortieren");
    catalog::chooseLanguage(kTestLanguage, "/no/such/folder");
    EXPECT_EQ(catalog::language(), "de");
    EXPECT_EQ(catalog::trn("%1$s Vergleich", "%1$s Vergleiche", 3, {"3"}), "3 Vergleiche");
}

TEST_F(Catalog, AFileOfTheProgramIsTakenInTheChosenLanguageWhereThereIsOne) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr_catalog_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Zahlenreigen.hlp") << "# Deutsch {#100}\n";
    const std::string german = folder.string() + "/Zahlenreigen.hlp";
    const std::string translated = folder.string() + "/Zahlenreigen.qaa.hlp";

    catalog::chooseLanguage(kTestLanguage, ZR_TEST_CATALOG_FOLDER);
    EXPECT_EQ(catalog::fileInLanguage(folder.string(), "Zahlenreigen", "hlp"), german);
    std::ofstream(translated) << "# qaa {#100}\n";
    EXPECT_EQ(catalog::fileInLanguage(folder.string(), "Zahlenreigen", "hlp"), translated);
    catalog::chooseLanguage("de", ZR_TEST_CATALOG_FOLDER);
    EXPECT_EQ(catalog::fileInLanguage(folder.string(), "Zahlenreigen", "hlp"), german);

    std::filesystem::remove_all(folder);
}
