#include "ui/qt/help/qthelptopicparts.h"

#include "ui/qt/help/qtgermanfold.h"
#include "ui/qt/help/qtmarkdownlines.h"
#include "ui/qt/help/qtmarkdowntext.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A table's second row: "|---|:--:|", cells of dashes and colons only.
bool isDelimiterRow(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (!trimmed.contains(u'|') || !trimmed.contains(u'-'))
        return false;
    for (const QChar c : trimmed)
        if (c != u'|' && c != u'-' && c != u':' && c != u' ' && c != u'\t')
            return false;
    return true;
}

qsizetype costOf(QChar c, qsizetype wordLength) {
    if (c == u'|')
        return HelpTopicParts::kCellCost;
    // Every mark of Markdown may open a span or a block, each laid out as an item of its own.
    const char16_t u = c.unicode();
    const bool isMark = (u >= u'!' && u <= u'/') || (u >= u':' && u <= u'@') ||
                        (u >= u'[' && u <= u'`') || (u >= u'{' && u <= u'~');
    qsizetype cost = isMark ? HelpTopicParts::kMarkCost : 1;
    if (wordLength >= HelpTopicParts::kLongWord)
        cost = std::max(cost, HelpTopicParts::kMarkCost);
    return cost;
}

bool endsLine(QStringView text, qsizetype at) {
    return text[at] == u'\n' ||
           (text[at] == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n'));
}

// Where a cut inside a word may go at the latest: not inside a character written as two
// halves, nor inside an entity.
qsizetype wholeCharacterBefore(QStringView text, qsizetype at, qsizetype partBegin) {
    constexpr qsizetype kLongestEntity = 32;
    for (qsizetype i = at - 1; i > partBegin && i >= at - kLongestEntity; --i) {
        if (text[i] == u';' || text[i] == u' ')
            break;
        if (text[i] == u'&')
            return i;
    }
    if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate() && at - 1 > partBegin)
        return at - 1;
    return at;
}

// Where the cutting stands, and what a part that begins here continues.
struct Scan {
    qsizetype pos = 0;
    qsizetype cost = 0;
    qsizetype wordLength = 0;
    bool atLineStart = true;
    bool afterBlank = true;
    qsizetype lineBegin = 0; // of the line the scan is in
    bool lineHasCell = false;
    bool inFence = false;
    qsizetype fenceBegin = 0; // the line that opened the block of code
    qsizetype fenceLength = 0;
    bool inTable = false;
    qsizetype headBegin = 0; // the table's first two rows
    qsizetype headLength = 0;
};

} // namespace

HelpTopicParts::HelpTopicParts(QString markdown) : markdown_(std::move(markdown)) {
    const QStringView text(markdown_);
    Part part{0, 0};
    Scan scan;
    // Where the part may end, best first: before a block, before a line, after a space.
    std::optional<Scan> beforeBlock, beforeLine, beforeLastLine, afterSpace;
    const auto opening = [](const Scan& at) -> std::pair<qsizetype, qsizetype> {
        if (at.inFence)
            return {at.fenceBegin, at.fenceLength};
        if (at.inTable)
            return {at.headBegin, at.headLength};
        return {0, 0};
    };
    while (scan.pos < text.size()) {
        if (scan.atLineStart) {
            const auto [end, next] = lineEnd(text, scan.pos);
            const QStringView line = text.sliced(scan.pos, end - scan.pos);
            beforeLastLine = beforeLine;
            beforeLine = scan;
            if (scan.afterBlank && !scan.inFence)
                beforeBlock = scan;
            const bool blank = line.trimmed().isEmpty();
            if (isCodeFence(line)) {
                scan.inFence = !scan.inFence;
                scan.inTable = false;
                scan.fenceBegin = scan.pos;
                scan.fenceLength = line.size();
            } else if (!scan.inFence && blank) {
                scan.inTable = false;
            } else if (!scan.inFence && !scan.inTable && scan.lineHasCell && !scan.afterBlank &&
                       isDelimiterRow(line)) {
                scan.inTable = true;
                scan.headBegin = scan.lineBegin;
                scan.headLength = end - scan.lineBegin;
                // A table's head stays together.
                beforeLine = beforeLastLine;
            }
            scan.lineBegin = scan.pos;
            scan.lineHasCell = line.contains(u'|');
            scan.afterBlank = blank;
            scan.atLineStart = false;
        }
        const QChar c = text[scan.pos];
        const qsizetype cost = endsLine(text, scan.pos) ? kLineCost
                               : c == u'\r'             ? 0
                                                        : costOf(c, scan.wordLength);
        if (scan.cost + cost > kBudget && scan.pos > part.begin) {
            std::optional<Scan> cut;
            for (const std::optional<Scan>* candidate : {&beforeBlock, &beforeLine, &afterSpace})
                if (!cut && *candidate && (*candidate)->pos > part.begin &&
                    (*candidate)->cost >= kBudget / 2)
                    cut = **candidate;
            if (!cut && beforeLine && beforeLine->pos == scan.pos)
                cut = beforeLine;
            if (!cut) {
                // Inside a word: a word too long for a part goes on in the next, but a
                // character or an entity ("&auml;") stays whole.
                cut = scan;
                cut->pos = wholeCharacterBefore(text, scan.pos, part.begin);
            }
            part.end = cut->pos;
            parts_.push_back(part);
            const auto [openingBegin, openingLength] = opening(*cut);
            scan = *cut;
            scan.cost = 0;
            scan.wordLength = 0;
            for (const QChar o : text.sliced(openingBegin, openingLength))
                scan.cost += costOf(o, 0);
            part = Part{cut->pos, cut->pos, openingBegin, openingLength};
            // An opening too long to write again is left out.
            if (scan.cost > kBudget / 4) {
                part.openingLength = 0;
                scan.cost = 0;
            }
            beforeBlock.reset();
            beforeLine.reset();
            beforeLastLine.reset();
            afterSpace.reset();
            continue;
        }
        scan.cost += cost;
        ++scan.pos;
        if (endsLine(text, scan.pos - 1)) {
            scan.atLineStart = true;
            scan.wordLength = 0;
        } else if (c == u' ' || c == u'\t') {
            scan.wordLength = 0;
            afterSpace = scan;
        } else if (c != u'\r') {
            ++scan.wordLength;
        }
    }
    part.end = text.size();
    parts_.push_back(part);
}

QString HelpTopicParts::markdown(int part) const {
    const Part& shown = parts_[static_cast<std::size_t>(part)];
    const QStringView text(markdown_);
    const QStringView lines = text.sliced(shown.begin, shown.end - shown.begin);
    if (shown.openingLength == 0)
        return lines.toString();
    QString markdown;
    markdown.reserve(shown.openingLength + 1 + lines.size());
    markdown += text.sliced(shown.openingBegin, shown.openingLength);
    markdown += QLatin1Char('\n');
    markdown += lines;
    return markdown;
}

int HelpTopicParts::partHolding(const QString& word) const {
    const QString wanted = foldGerman(word.trimmed());
    if (wanted.isEmpty())
        return 0;
    for (int part = 0; part < count(); ++part)
        if (foldGerman(shownTextOf(markdown(part).toUtf8())).contains(wanted))
            return part;
    return 0;
}

} // namespace ui
