/*
 * Finds headings in two forms of a text: Markdown source, scanned line by line, and a laid-out
 * document, walked block by block. Both searches want the exact words, case included, and stop at
 * the first match.
 */
#include "ui/qt/help/qthelpheadings.h"

#include "ui/qt/help/qtmarkdownlines.h"

#include <QTextBlock>
#include <QTextDocument>

namespace ui {

std::optional<QStringView> headingText(QStringView line) {
    constexpr qsizetype kDeepest = 6;
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    // One to six hashes, then a blank: "#110" or a lone "#" is no heading.
    if (hashes == 0 || hashes > kDeepest || hashes == line.size() ||
        (line[hashes] != u' ' && line[hashes] != u'\t'))
        return std::nullopt;
    QStringView words = line.sliced(hashes).trimmed();
    // "{#110}" at the end of a topic's heading.
    if (words.endsWith(u'}')) {
        // Cut before the closing hashes are looked for, so "# Drucken ## {#5}" still gives
        // "Drucken".
        const qsizetype open = words.lastIndexOf(u"{#");
        if (open >= 0)
            words = words.first(open).trimmed();
    }
    // Closing hashes stand apart from the words.
    qsizetype end = words.size();
    while (end > 0 && words[end - 1] == u'#')
        --end;
    // In "## C#" the hash touches the C and stays; "## Drucken ##" loses its last two, and "## ##"
    // gives empty words, not nullopt.
    if (end < words.size() && (end == 0 || words[end - 1] == u' ' || words[end - 1] == u'\t'))
        words = words.first(end).trimmed();
    return words;
}

bool holdsHeading(QStringView markdown, QStringView words) {
    bool inFence = false;
    for (qsizetype start = 0; start < markdown.size();) {
        const auto [end, next] = lineEnd(markdown, start);
        const QStringView line = markdown.sliced(start, end - start);
        start = next;
        if (isCodeFence(line))
            inFence = !inFence;
        else if (!inFence && line.startsWith(u'#'))
            if (const auto text = headingText(line); text && *text == words)
                return true;
    }
    return false;
}

std::optional<int> headingPosition(const QTextDocument& document, const QString& words) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == words)
            return block.position();
    return std::nullopt;
}

} // namespace ui
