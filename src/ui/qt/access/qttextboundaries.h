#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

namespace ui {

// Where a text's characters, words, sentences, lines and paragraphs begin, as a screen reader
// asks for them. Qt's own lookup runs on forever when it is asked for the word at the end of
// a text; these answer at any offset, 0 and the length included, at once.
//
// A word runs from its first letter or digit to the first letter or digit of the next, the
// blanks and signs between included, as the word a reader speaks at the caret; a sentence
// ends after its full stop, question or exclamation mark and the blanks that follow, or at a
// line break; a paragraph ends after a line break. Lines are the ones shown, given by their
// starts; without them a line is a paragraph.
class TextBoundaries {
public:
    // `lineStarts` are the offsets at which the shown lines begin, 0 first.
    explicit TextBoundaries(QString text, QList<int> lineStarts = {});

    // The piece around `offset` (the last one for the length), the one before it and the one
    // after it; an empty text at the offset where there is none.
    QString at(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
    QString before(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;
    QString after(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const;

private:
    // The starts of the pieces of this kind, 0 first, and the length last.
    QList<int> starts(QAccessible::TextBoundaryType type) const;
    // The index of the piece that holds `offset` in `starts`.
    static qsizetype pieceAt(const QList<int>& starts, int offset);
    QString piece(const QList<int>& starts, qsizetype index, int offset, int* start,
                  int* end) const;

    QString text_;
    QList<int> lineStarts_;
};

} // namespace ui
