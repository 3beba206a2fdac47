#include "ui/qt/help/qtgermanfold.h"

#include <QChar>

namespace ui {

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
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype origin = i;
        char32_t c = text[i].unicode();
        ++i;
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        // Simple case folding keeps one character for one; "ẞ" folds to "ß".
        c = QChar::toCaseFolded(c);
        if (c == U'\u00DF') {
            append(U's', origin);
            append(U's', origin);
        } else {
            append(c, origin);
        }
    }
    if (origins)
        origins->push_back(text.size());
    return folded;
}

} // namespace ui
