/*
 * Reads and writes INI text in the form QSettings uses, keeping each value in its written form
 * until it is asked for. settingsOfIniText() cuts the text into lines with nextLine(), undoes the
 * escapes in section and key names and stores the bytes after the "=". iniValueText() turns such
 * bytes into a string, and iniWrittenValue() makes them from one. iniTextOf() puts the whole map
 * back into text without touching the values, so an unchanged setting keeps its spelling. The
 * functions share no state, but the writing half relies on the exact rules of the reading half.
 */
#include "ui/qt/platform/qtsettingstext.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace ui {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Gives -1 for a character that is no digit in this base: '8' is 8 in base 16 but -1 in base 8.
int digitValue(char ch, int base) {
    int value = -1;
    if (ch >= '0' && ch <= '9')
        value = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
        value = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
        value = ch - 'A' + 10;
    return value < base ? value : -1;
}

// The range is checked before the cast, which would cut U+0130 down to 0x30 and take it for the
// digit 0.
bool isHexDigit(char16_t ch) {
    return ch < 0x80 && digitValue(static_cast<char>(ch), 16) >= 0;
}

// One logical line of the text: where it starts, how long it is, where its first "=" outside
// quotes stands (or -1). A backslash takes the next character with it, line ends too; quotes
// span line ends; a ";" outside quotes ends the line, and at its start makes it a comment.
struct IniLine {
    qsizetype start = 0;
    qsizetype length = 0;
    // Counted from the start of the whole text, as `start` is, not from the start of the line.
    qsizetype equals = -1;
};

// Starts at `position` and leaves it where the line ended. With "a=1;x" and then "b=2" on the next
// line, the first call gives "a=1" and stops at the ";". The second finds the ";" at its start,
// skips the comment and gives "b=2".
bool nextLine(QByteArrayView text, qsizetype& position, IniLine& line) {
    const qsizetype size = text.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = position;
    while (line.start < size && isSpace(text[line.start]))
        ++line.start;
    qsizetype at = line.start;
    while (at < size) {
        const char ch = text[at++];
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = at - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (at == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                // The line end is left for the next call, which skips it as leading space.
                --at;
                break;
            }
        } else if (ch == '\\') {
            if (at < size) {
                const char escaped = text[at++];
                if (at < size) {
                    // A line end of two characters counts as one, so a backslash before it joins
                    // the lines whichever way they end.
                    const char after = text[at];
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n'))
                        ++at;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (at == line.start + 1) {
                while (at < size && text[at] != '\n' && text[at] != '\r')
                    ++at;
                // Blank space after the comment goes too, so that the line starts anew at its
                // first real character, which may open another comment.
                while (at < size && isSpace(text[at]))
                    ++at;
                line.start = at;
            } else if (!inQuotes) {
                --at;
                break;
            }
        }
    }
    position = at;
    line.length = at - line.start;
    // The length is 0 only at the end of the text, since blank lines and comments have been
    // stepped over by then. An empty line in the middle does not stop the caller's loop.
    return line.length > 0;
}

// The number of "%XX" and "%UXXXX", read as Qt reads a number: spaces around it, a "+" or a
// "0x" before it let be.
std::optional<char16_t> hexNumber(QStringView digits) {
    digits = digits.trimmed();
    if (digits.startsWith(u'+'))
        digits = digits.sliced(1);
    if (digits.startsWith(u"0x") || digits.startsWith(u"0X"))
        digits = digits.sliced(2);
    if (digits.isEmpty())
        return std::nullopt;
    // unescapedKey() passes two or four characters, so the number fits into 16 bits.
    char16_t number = 0;
    for (const QChar digit : digits) {
        if (!isHexDigit(digit.unicode()))
            return std::nullopt;
        number =
            static_cast<char16_t>(number * 16 + digitValue(static_cast<char>(digit.unicode()), 16));
    }
    return number;
}

// "\" for "/", "%XX" and "%UXXXX" for the characters outside letters, digits and "_-.", in a
// key read as UTF-8.
QString unescapedKey(QByteArrayView written) {
    const QString key = QString::fromUtf8(written);
    QString result;
    qsizetype at = 0;
    while (at < key.size()) {
        const QChar ch = key[at];
        if (ch == u'\\') {
            result += u'/';
            ++at;
            continue;
        }
        if (ch != u'%' || at == key.size() - 1) {
            result += ch;
            ++at;
            continue;
        }
        // "%20" takes two digits and gives a space; "%U20AC" takes four after the "U" and gives
        // the euro sign.
        qsizetype first = at + 1;
        qsizetype digits = 2;
        if (key[first] == u'U') {
            ++first;
            digits = 4;
        }
        const std::optional<char16_t> code = first + digits <= key.size()
                                                 ? hexNumber(QStringView(key).sliced(first, digits))
                                                 : std::nullopt;
        const bool ok = code.has_value();
        // Only the "%" is taken, and what follows is read as ordinary text: "a%zz" stays as it is,
        // and so does a "%U12" that ends too early.
        if (!ok) {
            result += u'%';
            ++at;
            continue;
        }
        result += QChar(*code);
        at = first + digits;
    }
    return result;
}

// The result is plain ASCII: "a b/c" becomes "a%20b\c". Characters with a meaning of their own in
// the file are spelt out, "=" as "%3D" and "]" as "%5D", so they cannot be taken for the end of a
// key or section.
QByteArray escapedKey(const QString& key) {
    QByteArray result;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            result += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += kHexDigits[ch / 16];
            result += kHexDigits[ch % 16];
        } else {
            result += "%U";
            // Always four digits, as unescapedKey() expects: 0x20AC gives 2, 0, A and C. A
            // character beyond 16 bits goes out as its two surrogates, one "%U" each.
            for (int shift = 12; shift >= 0; shift -= 4)
                result += kHexDigits[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// What lies before `limit` came from escapes or quotes and is kept. In a value written as "a",
// "\t" and a space, the limit is 2: the space goes, the tab stays.
void chopTrailingSpaces(QString& text, qsizetype limit) {
    while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
}

// The value's text with quotes and escapes undone, and whether unquoted commas made it a list.
struct UnescapedValue {
    QString text;
    bool isList = false;
};

UnescapedValue unescapedValue(QByteArrayView written) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    UnescapedValue value;
    // Cutting the value at backslashes, quotes and commas never splits a UTF-8 character, because
    // all three are ASCII.
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const qsizetype size = written.size();
    qsizetype at = 0;
    bool inQuotes = false;
    bool quoted = false;
    const auto skipSpaces = [&] {
        while (at < size && (written[at] == ' ' || written[at] == '\t'))
            ++at;
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    // An escape cut off by the end keeps the spaces before it.
    bool choppedAtTheEnd = true;
    while (at < size) {
        const char ch = written[at];
        if (ch == '\\') {
            ++at;
            if (at >= size) {
                choppedAtTheEnd = false;
                break;
            }
            const char code = written[at++];
            bool known = false;
            for (const auto& escape : kEscapes) {
                if (code == escape[0]) {
                    value.text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            // A character that starts no escape is dropped together with its backslash: "a\qb"
            // reads as "ab".
            if (!known && (code == 'x' || digitValue(code, 8) >= 0)) {
                const int base = code == 'x' ? 16 : 8;
                if (code == 'x' && at >= size) {
                    choppedAtTheEnd = false;
                    break;
                }
                if (code != 'x' || digitValue(written[at], 16) >= 0) {
                    // An octal number begins with the digit already taken: "\101" goes 1, 8, 65
                    // and gives "A". "\x41" begins at 0 and goes 4, 65.
                    auto number = static_cast<char16_t>(code == 'x' ? 0 : code - '0');
                    // Takes as many digits as follow, without a limit, which is why
                    // iniWrittenValue() must escape a hex digit that comes right after a number.
                    for (int digit; at < size && (digit = digitValue(written[at], base)) >= 0; ++at)
                        number = static_cast<char16_t>(number * base + digit);
                    value.text += QChar(number);
                    if (at >= size) {
                        choppedAtTheEnd = false;
                        break;
                    }
                }
            } else if (!known && (code == '\n' || code == '\r')) {
                if (at < size && (written[at] == '\n' || written[at] == '\r') &&
                    written[at] != code)
                    ++at;
            }
            chopLimit = value.text.size();
        } else if (ch == '"') {
            ++at;
            quoted = true;
            inQuotes = !inQuotes;
            // Spaces between a closing quote and what follows are no part of the value; those
            // inside the quotes are kept by the limit.
            if (!inQuotes) {
                skipSpaces();
                chopLimit = value.text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            // Only whether it is a list matters: a list is no string.
            value.isList = true;
            value.text.clear();
            quoted = false;
            ++at;
            skipSpaces();
            chopLimit = 0;
        } else {
            // The search begins one further on, so that a comma inside quotes is taken as text:
            // "1,5" in quotes gives "1" and then ",5".
            qsizetype end = at + 1;
            while (end < size && written[end] != '\\' && written[end] != '"' && written[end] != ',')
                ++end;
            value.text += fromUtf8(written.sliced(at, end - at));
            at = end;
        }
    }
    if (choppedAtTheEnd && !quoted)
        chopTrailingSpaces(value.text, chopLimit);
    return value;
}

// How many arguments the "@Rect(1 2 3 4)" of a geometric value has.
qsizetype argumentsOf(const QString& text) {
    // Each argument ends with a space or the bracket: "(1 2 3 4)" has three spaces and one ")",
    // which makes 4.
    const qsizetype open = text.indexOf(u'(');
    qsizetype count = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i)
        count += text[i] == u' ' || text[i] == u')';
    return count;
}

// What QSettings makes of a value that starts with "@": a type of its own, or the string
// behind a doubled "@".
QString asString(const QString& text) {
    if (!text.startsWith(u'@'))
        return text;
    if (text.endsWith(u')')) {
        // The prefix is 11 characters and the ")" one more, hence 12. Each character stands for
        // one byte, and the bytes together are read as UTF-8.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QString::fromUtf8(text.mid(11, text.size() - 12).toLatin1());
        if (text.startsWith(QLatin1String("@Variant(")) ||
            text.startsWith(QLatin1String("@DateTime(")) || text == QLatin1String("@Invalid()"))
            return {};
        // With another number of arguments the text is an ordinary string and comes back as
        // written.
        if ((text.startsWith(QLatin1String("@Rect(")) && argumentsOf(text) == 4) ||
            ((text.startsWith(QLatin1String("@Size(")) ||
              text.startsWith(QLatin1String("@Point("))) &&
             argumentsOf(text) == 2))
            return {};
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

// The value made to end where it ended once written again with a line end after it: in the
// last line of a cut-off file, a quote left open is closed, and an escape waiting for a
// character gives way to an empty quote, which like it keeps the spaces before it.
QByteArray standingAlone(QByteArrayView written) {
    // iniTextOf() puts a line end and further settings after the value, and an open quote would
    // swallow them. A lone quote followed by abc gets its closing quote; "a \" becomes a, a space
    // and two quotes.
    QByteArray value = written.toByteArray();
    bool inQuotes = false;
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (value[at] == '\\') {
            if (++at == value.size()) {
                value.chop(1);
                if (!inQuotes)
                    value += "\"\"";
            }
        } else if (value[at] == '"') {
            inQuotes = !inQuotes;
        }
    }
    if (inQuotes)
        value += '"';
    return value;
}

} // namespace

SettingsLines settingsOfIniText(QByteArrayView text) {
    // A UTF-8 byte order mark would otherwise become part of the first section or key.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    SettingsLines settings;
    QString section;
    qsizetype position = 0;
    IniLine line;
    while (nextLine(text, position, line)) {
        const QByteArrayView content = text.sliced(line.start, line.length);
        if (content.startsWith('[')) {
            // A header without its "]" takes the rest of the line as its name.
            qsizetype end = content.indexOf(']');
            if (end < 0)
                end = content.size();
            const QByteArrayView name = content.first(end).sliced(1).trimmed();
            // Keys of the general section carry no prefix. "[%General]" is the way to write a real
            // section of that name, whose keys get "General/".
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = unescapedKey(name) + u'/';
            continue;
        }
        // Lines without "=" are not kept, and neither are comments, so a file written from the map
        // no longer has them.
        if (line.equals < 0)
            continue;
        const qsizetype equals = line.equals - line.start;
        const QByteArrayView written = content.sliced(equals + 1);
        // A key that occurs twice keeps its last value.
        settings[section + unescapedKey(content.first(equals).trimmed())] = standingAlone(written);
    }
    return settings;
}

QByteArray iniTextOf(const SettingsLines& settings) {
    // The entries point into `settings` and are used only during this call. The map sorts the
    // empty name first, so the general section leads the file.
    std::map<QString, std::vector<std::pair<QString, const QByteArray*>>> sections;
    for (const auto& [key, written] : settings) {
        // Only the first slash parts section from key: "a/b/c" goes under "[a]" as "b\c", and
        // reading puts the same key together again.
        const qsizetype slash = key.indexOf(u'/');
        if (slash < 0)
            sections[QString()].emplace_back(key, &written);
        else
            sections[key.left(slash)].emplace_back(key.mid(slash + 1), &written);
    }
    QByteArray text;
    for (const auto& [section, entries] : sections) {
        if (!text.isEmpty())
            text += '\n';
        const QByteArray name = escapedKey(section);
        if (name.isEmpty())
            text += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            // Not the group outside all groups, spelt as it was.
            text += "[%" + name + ']';
        else
            text += '[' + name + ']';
        text += '\n';
        for (const auto& [key, written] : entries)
            text += escapedKey(key) + '=' + *written + '\n';
    }
    return text;
}

// A list reads as empty: an unquoted 1,5 gives nothing, while the same in quotes gives "1,5".
QString iniValueText(QByteArrayView written) {
    const UnescapedValue value = unescapedValue(written);
    return value.isList ? QString() : asString(value.text);
}

QByteArray iniWrittenValue(const QString& value) {
    // A string that starts with "@" would be taken for a value of another type.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    // One encoder serves the whole text because it is fed one UTF-16 unit at a time: it holds the
    // first half of a surrogate pair until the second arrives.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray result;
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // A digit here would be read as part of the number before it. U+0001 followed by "a" is
        // written "\x1\x61". The flag stays set, since the new escape is just as open to a digit
        // after it.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += static_cast<char>(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += toUtf8(QStringView(&qch, 1));
            }
        }
    }
    // Unquoted, a ";" would end the line, a "," would make a list, and spaces at either end would
    // be dropped in reading.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

} // namespace ui
