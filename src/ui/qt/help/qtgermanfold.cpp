#include "ui/qt/help/qtgermanfold.h"

#include <QChar>
#include <QString>
#include <utility>

namespace ui {

namespace {

// The code point at i, and where the next one begins.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i) {
    const char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode()), i + 2};
    return {c, i + 1};
}

// Whether the character may join the one before it into one: a combining mark, or a vowel or
// final consonant of Hangul.
bool joinsTheOneBefore(char32_t c) {
    // The first combining marks are U+0300.
    if (c < U'\u0300')
        return false;
    return QChar::combiningClass(c) != 0 || (c >= U'\u1161' && c <= U'\u1175') ||
           (c >= U'\u11A8' && c <= U'\u11C2');
}

} // namespace

QString foldGerman(QStringView text, std::vector<qsizetype>* origins) {
    QString folded;
    folded.reserve(text.size());
    if (origins) {
        origins->clear();
        origins->reserve(text.size() + 1);
    }
    const auto append = [&](char32_t c, qsizetype origin) {
        if (QChar::requiresSurrogates(c)) {
            folded += QChar(QChar::highSurrogate(c));
            folded += QChar(QChar::lowSurrogate(c));
            if (origins)
                origins->insert(origins->end(), 2, origin);
        } else {
            folded += QChar(char16_t(c));
            if (origins)
                origins->push_back(origin);
        }
    };
    // Simple case folding keeps one character for one; "ẞ" folds to "ß".
    const auto appendFolded = [&](char32_t c, qsizetype origin) {
        c = QChar::toCaseFolded(c);
        if (c == U'\u00DF') {
            append(U's', origin);
            append(U's', origin);
        } else {
            append(c, origin);
        }
    };
    for (qsizetype i = 0; i < text.size();) {
        // A letter with the marks that follow it, composed as far as Unicode composes them
        // (NFC): "o" and U+0308 are "ö". What comes of them all comes from the letter.
        const qsizetype origin = i;
        const auto [first, afterFirst] = codePointAt(text, i);
        i = afterFirst;
        while (i < text.size()) {
            const auto [next, afterNext] = codePointAt(text, i);
            if (!joinsTheOneBefore(next))
                break;
            i = afterNext;
        }
        // Alone, a letter stays as it is unless Unicode writes it another way; Latin-1's letters
        // are the way Unicode writes them.
        if (i == afterFirst &&
            (first < U'\u0100' || QChar::decompositionTag(first) != QChar::Canonical)) {
            appendFolded(first, origin);
            continue;
        }
        const QString composed =
            text.mid(origin, i - origin).toString().normalized(QString::NormalizationForm_C);
        for (qsizetype j = 0; j < composed.size();) {
            const auto [c, next] = codePointAt(composed, j);
            appendFolded(c, origin);
            j = next;
        }
    }
    if (origins)
        origins->push_back(text.size());
    return folded;
}

} // namespace ui
