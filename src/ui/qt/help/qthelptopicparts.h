#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace ui {

// A topic cut into the parts the viewer shows one at a time. Laying out a text costs Qt more
// than its length: a word that fills many lines, a long list or table, many marks in one
// paragraph grow with the square of their length. So a part holds only as much as the
// slowest of these lays out at once, and an ordinary topic is one part.
class HelpTopicParts {
public:
    HelpTopicParts() = default;
    explicit HelpTopicParts(QString markdown);

    int count() const { return static_cast<int>(parts_.size()); }
    // The part's Markdown: a run of the topic's lines, cut between blocks where the text
    // allows and inside a line only where a line alone is too long. A part that begins inside
    // a block of code or a table opens it again with the lines that opened it.
    QString markdown(int part) const;
    // The first part whose text as shown holds the word, ignoring case the German way; the
    // first part when none does.
    int partHolding(const QString& word) const;

    // What a part may cost: each character one, a mark of Markdown or a letter of a long word
    // kMarkCost, a line end kLineCost, a table's "|" kCellCost.
    static constexpr qsizetype kBudget = 65536;
    static constexpr qsizetype kMarkCost = 16;
    static constexpr qsizetype kLineCost = 32;
    static constexpr qsizetype kCellCost = 128;
    // Longer than this, a word costs more for each further letter: it is laid out anew for
    // each line it fills.
    static constexpr qsizetype kLongWord = 64;

private:
    // How a part that begins inside a line goes on with it.
    enum class GoesOn { AtLineStart, AsText, AsCode };
    struct Part {
        qsizetype begin;
        qsizetype end;
        // The lines that open the block it begins inside, in the topic's Markdown.
        qsizetype openingBegin = 0;
        qsizetype openingLength = 0;
        GoesOn goesOn = GoesOn::AtLineStart;
    };

    QString markdown_;
    std::vector<Part> parts_;
};

} // namespace ui
