#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// The program's words in the language chosen at the start, from the GNU gettext catalog
// zahlenreigen.mo. German is the source language: a German text is its own message id, and
// without a catalog for the chosen language every text comes back as it is written.
//
// The values of a sentence stand at numbered places, %1$s, %2$s, ..., which a translation may
// put in any order; "%%" is a percent sign. The values are put in by the catalog itself, never
// read as a format again, so a value holding "%1$s" is shown as it is. A place without a value
// stays as written, where the mistake shows.
namespace catalog {

// The text in the language chosen at the start; German is the source language, so the
// German text is the message id and comes back unchanged when no translation is loaded.
std::string tr(const char* german);
// A sentence with values at numbered places %1$s, %2$s, ... (gettext's c-format), so a
// translation can put them in its own order: tr("Vergleiche %1$s mit %2$s", {a, b}).
std::string tr(const char* german, std::initializer_list<std::string> values);
// Singular and plural, chosen by n the way the language counts; values as above.
std::string trn(const char* singular, const char* plural, std::int64_t n,
                std::initializer_list<std::string> values);
// Chooses the language once at the start: "" takes it from the locale (LC_ALL/LC_MESSAGES/LANG);
// a test can name one. Looks for <folder>/locale/<lang>/LC_MESSAGES/zahlenreigen.mo.
void chooseLanguage(const std::string& language, const std::string& folder);
// The language chosen, e.g. "de".
std::string language();

// Marks a text for the catalog where it is written, such as a window's constant title, for
// tr to translate where it is shown: tr(kTitel).
constexpr const char* marked(const char* german) {
    return german;
}

// The source language, which needs no catalog.
inline constexpr const char* kSourceLanguage = "de";

// A file of the program in the chosen language: <folder>/<stem>.<lang>.<extension> where
// there is one, else the German <folder>/<stem>.<extension>.
std::string fileInLanguage(const std::string& folder, const std::string& stem,
                           const std::string& extension);

// The numbered places of `text` filled with `values`, "%%" made "%"; what tr does after the
// lookup.
std::string fillIn(const std::string& text, std::initializer_list<std::string> values);

} // namespace catalog
