#include "catalog/catalog.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libintl.h>
#include <vector>

namespace catalog {

namespace {

constexpr const char* kDomain = "zahlenreigen";

std::string gewaehlteSprache = kSourceLanguage;
// Only a catalog that was found is asked; German needs none.
bool katalogGeladen = false;

std::string katalogDatei(const std::string& folder, const std::string& sprache) {
    return folder + "/locale/" + sprache + "/LC_MESSAGES/" + kDomain + ".mo";
}

bool gibtEs(const std::string& pfad) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(pfad, fehler);
}

// The locale's name for messages, as the C library reads it: LC_ALL before LC_MESSAGES
// before LANG, the first that is set.
std::string spracheAusDemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* wert = std::getenv(name); wert && *wert)
            return wert;
    return "";
}

// "de_AT.UTF-8@euro" may be served by a catalog "de_AT" or "de", in this order.
std::vector<std::string> Kandidaten(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> kandidaten;
    if (name.empty() || name == "C" || name == "POSIX")
        return kandidaten;
    kandidaten.push_back(name);
    if (const std::size_t strich = name.find('_'); strich != std::string::npos)
        kandidaten.push_back(name.substr(0, strich));
    return kandidaten;
}

// gettext takes its language from LANGUAGE, and ignores it under the plain C locale, whose
// texts are ASCII; its own texts for the other categories are not touched.
bool katalogLaden(const std::string& sprache, const std::string& folder) {
    const std::string ordner = folder + "/locale";
    if (!bindtextdomain(kDomain, ordner.c_str()) || !bind_textdomain_codeset(kDomain, "UTF-8"))
        return false;
    setenv("LANGUAGE", sprache.c_str(), 1);
    const char* meldungen = std::setlocale(LC_MESSAGES, nullptr);
    if (!meldungen || std::strcmp(meldungen, "C") == 0 || std::strcmp(meldungen, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    // Setting the domain again tells gettext to forget the texts it looked up before.
    textdomain(textdomain(nullptr));
    // Every catalog has a header, the translation of the empty text.
    const char* kopf = dgettext(kDomain, "");
    return kopf && *kopf;
}

} // namespace

std::string fillIn(const std::string& text, std::initializer_list<std::string> values) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    const std::size_t laenge = text.size();
    for (std::size_t i = 0; i < laenge;) {
        if (text[i] != '%') {
            ergebnis += text[i++];
            continue;
        }
        if (i + 1 < laenge && text[i + 1] == '%') {
            ergebnis += '%';
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t nummer = 0;
        while (j < laenge && j - i <= 9 && text[j] >= '0' && text[j] <= '9')
            nummer = nummer * 10 + static_cast<std::size_t>(text[j++] - '0');
        const bool platz = j > i + 1 && j + 1 < laenge && text[j] == '$' && text[j + 1] == 's';
        if (!platz) {
            ergebnis += text[i++];
            continue;
        }
        if (nummer >= 1 && nummer <= values.size())
            ergebnis += *(values.begin() + (nummer - 1));
        else
            ergebnis.append(text, i, j + 2 - i);
        i = j + 2;
    }
    return ergebnis;
}

std::string tr(const char* german) {
    return tr(german, {});
}

std::string tr(const char* german, std::initializer_list<std::string> values) {
    // gettext answers the empty text with the catalog's header.
    if (!*german)
        return "";
    return fillIn(katalogGeladen ? dgettext(kDomain, german) : german, values);
}

std::string trn(const char* singular, const char* plural, std::int64_t n,
                std::initializer_list<std::string> values) {
    const char* text = katalogGeladen
                           ? dngettext(kDomain, singular, plural, static_cast<unsigned long>(n))
                       : n == 1 ? singular
                                : plural;
    return fillIn(text, values);
}

void chooseLanguage(const std::string& language, const std::string& folder) {
    gewaehlteSprache = kSourceLanguage;
    katalogGeladen = false;
    for (const std::string& sprache :
         Kandidaten(language.empty() ? spracheAusDemLocale() : language)) {
        if (sprache == kSourceLanguage)
            return;
        if (gibtEs(katalogDatei(folder, sprache)) && katalogLaden(sprache, folder)) {
            gewaehlteSprache = sprache;
            katalogGeladen = true;
            return;
        }
    }
}

std::string language() {
    return gewaehlteSprache;
}

std::string fileInLanguage(const std::string& folder, const std::string& stem,
                           const std::string& extension) {
    const std::string deutsch = folder + "/" + stem + "." + extension;
    if (gewaehlteSprache == kSourceLanguage)
        return deutsch;
    const std::string uebersetzt = folder + "/" + stem + "." + gewaehlteSprache + "." + extension;
    return gibtEs(uebersetzt) ? uebersetzt : deutsch;
}

} // namespace catalog
