// How long espeak-ng, at its normal rate and in German, speaks a line: a listener's pace waits
// that long before the sort goes on. The speech takes about a quarter of a second for each
// syllable, half a second more for each pause a comma or full stop makes, and a little for
// starting; a number is spoken as its words, so 84068 takes ten syllables. Measured on
// lines of the sort, the estimate lies up to a second above what the speech needs (a little more
// for millions), and never below it.
#include "modzahlenreigen.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace modZahlenreigen {

namespace {

constexpr std::int32_t kAnsatz = 800;
constexpr std::int32_t kJeSilbe = 225;
constexpr std::int32_t kJePause = 570;

// Up to fourteen digits a number is read as its words, by groups of three digits; a longer one
// digit by digit, as espeak-ng reads it.
constexpr std::size_t kLaengsteZahl = 14;

// The umlauts as their vowel pairs: each pair is one syllable as the umlaut is.
constexpr std::array<std::string_view, 20> kEiner{
    "null",     "eins",      "zwei",     "drei",     "vier",     "fuenf",   "sechs",
    "sieben",   "acht",      "neun",     "zehn",     "elf",      "zwoelf",  "dreizehn",
    "vierzehn", "fuenfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> kZehner{"",        "",         "zwanzig", "dreissig",
                                                   "vierzig", "fuenfzig", "sechzig", "siebzig",
                                                   "achtzig", "neunzig"};

std::string unterHundert(std::int64_t n) {
    if (n < 20)
        return std::string(kEiner[static_cast<std::size_t>(n)]);
    const std::int64_t einer = n % 10;
    std::string wort = einer == 0 ? std::string()
                       : einer == 1
                           ? std::string("ein und ")
                           : std::string(kEiner[static_cast<std::size_t>(einer)]) + " und ";
    return wort + std::string(kZehner[static_cast<std::size_t>(n / 10)]);
}

std::string unterTausend(std::int64_t n) {
    std::string wort;
    if (const std::int64_t hunderter = n / 100; hunderter > 0)
        wort = (hunderter == 1 ? std::string("ein")
                               : std::string(kEiner[static_cast<std::size_t>(hunderter)])) +
               " hundert ";
    if (n % 100 != 0)
        wort += unterHundert(n % 100);
    return wort;
}

// The names of the powers of a thousand, as many syllables as espeak-ng says.
constexpr std::array<std::string_view, 5> kTausender{"", "tausend", "millionen", "milliarden",
                                                     "billionen"};

// The German words of a whole number of at most kLaengsteZahl digits.
std::string Zahlwort(std::string_view ziffern) {
    std::string wort;
    bool nurNullen = true;
    std::size_t rest = ziffern.size();
    for (std::size_t i = 0; i < ziffern.size();) {
        // The first group holds what is left over from groups of three.
        const std::size_t laenge = rest % 3 == 0 ? 3 : rest % 3;
        std::int64_t gruppe = 0;
        for (std::size_t j = 0; j < laenge; ++j)
            gruppe = gruppe * 10 + (ziffern[i + j] - '0');
        i += laenge;
        rest -= laenge;
        if (gruppe == 0)
            continue;
        nurNullen = false;
        const std::size_t potenz = rest / 3;
        if (potenz == 0) {
            wort += unterTausend(gruppe);
            continue;
        }
        // The short pause after the name is counted in the syllables the estimate was
        // measured on.
        wort += (gruppe == 1 ? std::string("ein") : unterTausend(gruppe)) + ' ' +
                std::string(kTausender[potenz]) + ' ';
    }
    return nurNullen ? std::string("null") : wort;
}

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

bool vokal(char c) {
    switch (c | 0x20) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

// The second byte of ä, ö, ü, Ä, Ö, Ü in UTF-8, after 0xC3.
bool umlaut(unsigned char zweites) {
    switch (zweites) {
    case 0xA4:
    case 0xB6:
    case 0xBC:
    case 0x84:
    case 0x96:
    case 0x9C:
        return true;
    default:
        return false;
    }
}

// The line with its numbers as words: "-3,5" is "minus drei komma fuenf", "84068"
// "vierundachtzigtausendachtundsechzig".
std::string AlsWorte(std::string_view zeile) {
    std::string worte;
    for (std::size_t i = 0; i < zeile.size();) {
        if (!ziffer(zeile[i])) {
            if (zeile[i] == '-' && i + 1 < zeile.size() && ziffer(zeile[i + 1]))
                worte += " minus ";
            else
                worte += zeile[i];
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < zeile.size() && ziffer(zeile[ende]))
            ++ende;
        const std::string_view ziffern = zeile.substr(i, ende - i);
        worte += ' ';
        if (ziffern.size() <= kLaengsteZahl) {
            worte += Zahlwort(ziffern);
        } else {
            for (const char c : ziffern)
                worte += std::string(kEiner[static_cast<std::size_t>(c - '0')]) + ' ';
        }
        worte += ' ';
        i = ende;
        // The digits after a decimal comma are read one by one.
        if (i + 1 < zeile.size() && zeile[i] == ',' && ziffer(zeile[i + 1])) {
            worte += " komma ";
            for (++i; i < zeile.size() && ziffer(zeile[i]); ++i)
                worte += std::string(kEiner[static_cast<std::size_t>(zeile[i] - '0')]) + ' ';
        }
    }
    return worte;
}

// Each run of vowels is one syllable: "ei", "au", "ie" are spoken as one. The parts of a
// number word stand apart, so that "drei und" is two.
std::int32_t Silben(std::string_view worte) {
    std::int32_t silben = 0;
    bool imVokal = false;
    for (std::size_t i = 0; i < worte.size(); ++i) {
        bool v = vokal(worte[i]);
        if (static_cast<unsigned char>(worte[i]) == 0xC3 && i + 1 < worte.size() &&
            umlaut(static_cast<unsigned char>(worte[i + 1]))) {
            v = true;
            ++i;
        }
        if (v && !imVokal)
            ++silben;
        imVokal = v;
    }
    return silben;
}

// A pause: a comma, a full stop or the like before a space or at the end.
std::int32_t Pausen(std::string_view zeile) {
    std::int32_t pausen = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        const bool satzzeichen =
            c == ',' || c == '.' || c == ';' || c == ':' || c == '!' || c == '?';
        if (satzzeichen && (i + 1 == zeile.size() || zeile[i + 1] == ' '))
            ++pausen;
    }
    return pausen;
}

} // namespace

std::int32_t Sprechdauer(const std::string& zeile) {
    const std::string worte = AlsWorte(zeile);
    const std::int32_t silben = Silben(worte);
    if (silben == 0)
        return 0;
    return kAnsatz + kJeSilbe * silben + kJePause * Pausen(worte);
}

} // namespace modZahlenreigen
