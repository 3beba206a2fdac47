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
// halves, nor inside an entity ("&auml;").
qsizetype wholeCharacterBefore(QStringView text, qsizetype at, qsizetype partBegin) {
    constexpr qsizetype kLongestEntity = 32;
    for (qsizetype i = at - 1; i > partBegin && i >= at - kLongestEntity; --i) {
        if (text[i] == u';' || text[i] == u' ' || text[i] == u'\n' || text[i] == u'\r')
            break;
        if (text[i] == u'&')
            return i;
    }
    // Nor between a backslash and the mark it makes plain text of.
    if ((text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) || text[at - 1] == u'\\')
        return at - 1 > partBegin ? at - 1 : at;
    return at;
}

// A line that opens or closes a block of code: three or more "`" or "~", after at most three
// blanks.
struct Fence {
    QChar mark;
    qsizetype length = 0;
    bool bare = false; // nothing after the marks: it may close a block
};

std::optional<Fence> fenceOf(QStringView line) {
    qsizetype at = 0;
    while (at < line.size() && at < 3 && line[at] == u' ')
        ++at;
    if (at == line.size() || (line[at] != u'`' && line[at] != u'~'))
        return std::nullopt;
    Fence fence{line[at]};
    while (at + fence.length < line.size() && line[at + fence.length] == fence.mark)
        ++fence.length;
    const QStringView rest = line.sliced(at + fence.length);
    if (fence.length < 3 || (fence.mark == u'`' && rest.contains(u'`')))
        return std::nullopt;
    fence.bare = rest.trimmed().isEmpty();
    return fence;
}

// How far a line is moved in, a tab to the next multiple of four.
qsizetype indentOf(QStringView line) {
    qsizetype indent = 0;
    for (const QChar c : line) {
        if (c == u' ')
            ++indent;
        else if (c == u'\t')
            indent += 4 - indent % 4;
        else
            break;
    }
    return indent;
}

// Where the cutting stands, and what a part that begins here continues.
struct Scan {
    qsizetype pos = 0;
    qsizetype cost = 0;
    qsizetype wordLength = 0;
    bool atLineStart = true;
    bool afterBlank = true;
    bool mayBeginCode = true; // a line moved in by four would be code: no paragraph goes on
    bool inIndentedCode = false;
    qsizetype lineBegin = 0; // of the line the scan is in
    bool lineHasCell = false;
    bool inFence = false;
    Fence fence;              // that opened the block of code
    qsizetype fenceBegin = 0; // its line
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
            const std::optional<Fence> fence = fenceOf(line);
            if (scan.inFence) {
                if (fence && fence->mark == scan.fence.mark && fence->length >= scan.fence.length &&
                    fence->bare)
                    scan.inFence = false;
            } else if (fence) {
                scan.inFence = true;
                scan.inTable = false;
                scan.inIndentedCode = false;
                scan.fence = *fence;
                scan.fenceBegin = scan.pos;
                scan.fenceLength = line.size();
            } else if (blank) {
                scan.inTable = false;
            } else {
                scan.inIndentedCode = !scan.inTable && indentOf(line) >= 4 &&
                                      (scan.mayBeginCode || scan.inIndentedCode);
                if (!scan.inTable && !scan.inIndentedCode && scan.lineHasCell && !scan.afterBlank &&
                    isDelimiterRow(line)) {
                    scan.inTable = true;
                    scan.headBegin = scan.lineBegin;
                    scan.headLength = end - scan.lineBegin;
                    // A table's head stays together.
                    beforeLine = beforeLastLine;
                }
            }
            const bool heading = indentOf(line) < 4 && line.trimmed().startsWith(u'#');
            scan.mayBeginCode = blank || heading || fence.has_value();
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
            // The rest of a line goes on as it began: as code, or as text whatever its first
            // character would begin at the start of a line (a list, a heading, code).
            if (!cut->atLineStart && !cut->inFence)
                part.goesOn = cut->inIndentedCode ? GoesOn::AsCode : GoesOn::AsText;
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
    // Written before the rest of a line: four blanks make code of it, a space of no width a
    // paragraph.
    const QLatin1StringView goOn(shown.goesOn == GoesOn::AsCode   ? "    "
                                 : shown.goesOn == GoesOn::AsText ? "&#8203;"
                                                                  : "");
    QString markdown;
    markdown.reserve(shown.openingLength + 1 + goOn.size() + lines.size());
    if (shown.openingLength > 0) {
        markdown += text.sliced(shown.openingBegin, shown.openingLength);
        markdown += QLatin1Char('\n');
    }
    markdown += goOn;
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
