/*
 * Converts text between the model's UTF-8 strings and Qt's UTF-16, and positions between
 * characters and UTF-16 units.
 */
#include "ui/qt/qttext.h"

namespace ui {

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

std::string toStdString(const QString& text) {
    return text.toStdString();
}

QString withLineBreaks(const std::string& text) {
    QString result = toQString(text);
    // The pair must go first, or "\r\n" would become two line breaks.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// A surrogate pair counts as one character but two units: in "a", an emoji and "b", character 2 is
// unit 1 + 2 = 3. A count past the end stops at the text's length.
int utf16Position(const QString& text, int characters) {
    int at = 0;
    for (int seen = 0; seen < characters && at < text.size(); ++seen)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return at;
}

int characterPosition(const QString& text, int utf16Position) {
    int characters = 0;
    for (int at = 0; at < utf16Position && at < text.size(); ++characters)
        at += text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return characters;
}

} // namespace ui
