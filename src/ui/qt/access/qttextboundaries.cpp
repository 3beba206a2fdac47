/*
 * Answers each query in the same steps: clamp the offset, list where the pieces of the wanted kind
 * begin, find the piece that holds the offset, then cut out that piece or its neighbour. The list
 * is built anew from the text and line starts given at construction, so the queries share no other
 * state and may come in any order. It rises strictly and closes with the length, except for an
 * empty text, where it is 0 twice; the lookup and the cutting both rely on that closing entry.
 */
#include "ui/qt/access/qttextboundaries.h"

#include <algorithm>

namespace ui {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

TextBoundaries::TextBoundaries(QString text, QList<int> lineStarts)
    : text_(std::move(text)), lineStarts_(std::move(lineStarts)) {}

QList<int> TextBoundaries::starts(QAccessible::TextBoundaryType type) const {
    const int length = static_cast<int>(text_.size());
    QList<int> list{0};
    // Keeps the list rising: a repeated or lower offset is dropped, and so is one at the length,
    // so that "ab\n" has one paragraph and no empty one after it.
    auto add = [&list, length](int offset) {
        if (offset > list.back() && offset < length)
            list.append(offset);
    };
    switch (type) {
    // A surrogate pair stays one character: with a pair before "a", the pieces start at 0 and 2.
    case QAccessible::CharBoundary:
        for (int i = 1; i < length; ++i)
            if (!(text_.at(i).isLowSurrogate() && text_.at(i - 1).isHighSurrogate()))
                add(i);
        break;
    // In "Hi, you" the words start at 0 and 4; blanks ahead of the first letter form a piece of
    // their own.
    case QAccessible::WordBoundary:
        for (int i = 1; i < length; ++i)
            if (isWordCharacter(text_.at(i)) && !isWordCharacter(text_.at(i - 1)))
                add(i);
        break;
    case QAccessible::SentenceBoundary:
        for (int i = 0; i < length; ++i) {
            const QChar c = text_.at(i);
            if (isLineBreak(c)) {
                // "\r\n" is one break.
                int next = i + 1;
                if (c == u'\r' && next < length && text_.at(next) == u'\n')
                    ++next;
                add(next);
                i = next - 1;
            } else if (c == u'.' || c == u'!' || c == u'?') {
                int next = i + 1;
                while (next < length &&
                       (text_.at(next) == u'.' || text_.at(next) == u'!' || text_.at(next) == u'?'))
                    ++next;
                if (next < length && !text_.at(next).isSpace())
                    continue; // "1.5" or "z.B." go on
                // Stops short of a line break, which the branch above then handles: "A.\nB" is cut
                // at 2 and 3.
                while (next < length && text_.at(next).isSpace() && !isLineBreak(text_.at(next)))
                    ++next;
                add(next);
                i = next - 1;
            }
        }
        break;
    case QAccessible::LineBoundary:
        if (!lineStarts_.isEmpty()) {
            for (int start : lineStarts_)
                add(start);
            break;
        }
        [[fallthrough]];
    case QAccessible::ParagraphBoundary:
        for (int i = 0; i < length; ++i)
            if (isLineBreak(text_.at(i))) {
                int next = i + 1;
                if (text_.at(i) == u'\r' && next < length && text_.at(next) == u'\n')
                    ++next;
                add(next);
                i = next - 1;
            }
        break;
    case QAccessible::NoBoundary:
        break;
    }
    list.append(length);
    return list;
}

// With starts 0, 4 and 7, offset 5 gives piece 1; leaving the closing 7 out of the search makes
// offset 7 give piece 1 too.
qsizetype TextBoundaries::pieceAt(const QList<int>& starts, int offset) {
    // The last piece for the length and beyond; pieces are [starts[i], starts[i + 1]).
    const auto after = std::upper_bound(starts.begin(), starts.end() - 1, offset);
    return std::max<qsizetype>(0, (after - starts.begin()) - 1);
}

QString TextBoundaries::piece(const QList<int>& starts, qsizetype index, int offset, int* start,
                              int* end) const {
    // Catches the -1 asked for before the first piece, the index past the last one, and the 0, 0
    // list of an empty text.
    if (index < 0 || index + 1 >= starts.size() || starts.at(index) >= starts.at(index + 1)) {
        *start = *end = offset;
        return {};
    }
    *start = starts.at(index);
    *end = starts.at(index + 1);
    return text_.mid(*start, *end - *start);
}

QString TextBoundaries::at(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const {
    const int length = static_cast<int>(text_.size());
    offset = std::clamp(offset, 0, length);
    if (length == 0) {
        *start = *end = 0;
        return {};
    }
    const QList<int> list = starts(type);
    return piece(list, pieceAt(list, offset), offset, start, end);
}

// In "Hi, you", offset 5 gives "Hi, " while offset 7 gives "you".
QString TextBoundaries::before(int offset, QAccessible::TextBoundaryType type, int* start,
                               int* end) const {
    const int length = static_cast<int>(text_.size());
    offset = std::clamp(offset, 0, length);
    const QList<int> list = starts(type);
    // At the length, the piece before is the last one.
    const qsizetype index = offset >= length ? list.size() - 2 : pieceAt(list, offset) - 1;
    return piece(list, index, offset, start, end);
}

QString TextBoundaries::after(int offset, QAccessible::TextBoundaryType type, int* start,
                              int* end) const {
    const int length = static_cast<int>(text_.size());
    offset = std::clamp(offset, 0, length);
    if (offset >= length) {
        *start = *end = length;
        return {};
    }
    const QList<int> list = starts(type);
    return piece(list, pieceAt(list, offset) + 1, offset, start, end);
}

} // namespace ui
