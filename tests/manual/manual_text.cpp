/*
 * Turns the manual's text into pieces that checks can compare: topics, quotes, tables and words.
 * topicsOf reshapes the raw text first, putting each paragraph on one line, and tablesOf relies on
 * that shape, since it takes one line of topic text as one table row. Positions in a Quote or
 * Table are byte offsets into the text passed in, and where turns such an offset into a readable
 * excerpt.
 */
#include "manual_text.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace manual {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    // At least one character is no blank here, so find_last_not_of finds it too and the length
    // cannot wrap around.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Drops the outer bars before splitting, so that they yield no empty cells at the ends: "| a | b
// |" gives "a" and "b". Empty cells inside stay, "|a||b|" gives three, and the result has at least
// one cell.
std::vector<std::string> cellsOf(const std::string& line) {
    std::string inner = trimmed(line);
    if (!inner.empty() && inner.front() == '|')
        inner.erase(0, 1);
    if (!inner.empty() && inner.back() == '|')
        inner.pop_back();
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t bar; (bar = inner.find('|', start)) != std::string::npos; start = bar + 1)
        cells.push_back(trimmed(inner.substr(start, bar - start)));
    cells.push_back(trimmed(inner.substr(start)));
    return cells;
}

// An empty cell disqualifies the line, so a row of blank cells counts as data and not as the rule.
bool isRuleUnderTheHead(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
        return !cell.empty() && cell.find_first_not_of("-:") == std::string::npos;
    });
}

} // namespace

std::vector<Topic> topicsOf(const std::string& content) {
    std::vector<Topic> topics;
    std::size_t line = 0;
    while (line < content.size()) {
        std::size_t stop = content.find('\n', line);
        if (stop == std::string::npos)
            stop = content.size();
        const std::string text = content.substr(line, stop - line);
        if (text.rfind("# ", 0) == 0) {
            topics.push_back({text.substr(2), ""});
        } else if (!topics.empty()) {
            std::string& topic = topics.back().text;
            const std::size_t indent = text.find_first_not_of(' ');
            // A line of blanks, or one that starts with a dash, bar, hash or digit, must not be
            // joined to the line before. The test for npos comes first because text[indent] is
            // only valid after it.
            const bool newParagraph = indent == std::string::npos || text[indent] == '-' ||
                                      text[indent] == '|' || text[indent] == '#' ||
                                      std::isdigit(static_cast<unsigned char>(text[indent]));
            if (indent == std::string::npos)
                topic += "\n";
            else if (newParagraph || topic.empty() || topic.back() == '\n')
                topic += "\n" + text.substr(indent);
            else
                topic += " " + text.substr(indent);
        }
        line = stop + 1;
    }
    return topics;
}

std::vector<Topic> topics() {
    QFile file(ZR_MANUAL);
    // EXPECT_TRUE reports a failed open but does not stop; readAll then yields nothing and the
    // result is an empty list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ZR_MANUAL;
    return topicsOf(file.readAll().toStdString());
}

std::vector<Quote> quotes(const std::string& text, std::size_t from, std::size_t to) {
    std::vector<Quote> found;
    to = std::min(to, text.size());
    for (std::size_t at = from; at < to;) {
        const std::size_t german = text.find(kOpeningQuote, at);
        const std::size_t straight = text.find('"', at);
        // A mark that is not found is npos, the largest value, so the other kind wins the
        // comparison; if both are missing, opening is npos and the loop ends.
        const bool isGerman = german < straight;
        const std::size_t opening = std::min(german, straight);
        if (opening >= to)
            break;
        const std::size_t content = opening + (isGerman ? kOpeningQuote.size() : 1);
        // The closing mark must be of the same kind as the opening one, so straight quotes within
        // German ones stay part of the text. A quote without its closing mark before `to` ends the
        // whole search.
        const std::size_t closing = text.find(isGerman ? kClosingQuote : "\"", content);
        if (closing == std::string::npos || closing >= to)
            break;
        found.push_back({text.substr(content, closing - content), opening});
        at = closing + (isGerman ? kClosingQuote.size() : 1);
    }
    return found;
}

std::string unquoted(const std::string& text) {
    const std::vector<Quote> found = quotes(text);
    // One quote at offset 0 still allows text after it; the sum of the lengths rules that out.
    // With marks of three bytes each in UTF-8, „Ok“ has 3 + 2 + 3 = 8 bytes.
    if (found.size() == 1 && found.front().at == 0 &&
        kOpeningQuote.size() + found.front().text.size() + kClosingQuote.size() == text.size())
        return found.front().text;
    return text;
}

std::string where(const Topic& topic, std::size_t at) {
    const std::size_t start = topic.text.rfind('\n', at);
    const std::size_t stop = topic.text.find('\n', at);
    std::size_t from = start == std::string::npos ? 0 : start + 1;
    std::size_t to = stop == std::string::npos ? topic.text.size() : stop;
    // Cuts at blanks, so no word is split: for `at` 200 the excerpt runs from the blank at or
    // before 140 to the one at or after 260, but never past the line. If no blank is found, rfind
    // gives npos, and adding 1 wraps it to 0.
    from = std::max(from, at > 60 ? topic.text.rfind(' ', at - 60) + 1 : 0);
    to = std::min(to, topic.text.find(' ', at + 60));
    return topic.title + ": …" + topic.text.substr(from, to - from) + "…";
}

std::vector<Table> tablesOf(const Topic& topic) {
    std::vector<Table> tables;
    bool inTable = false;
    std::size_t start = 0;
    while (start <= topic.text.size()) {
        std::size_t stop = topic.text.find('\n', start);
        if (stop == std::string::npos)
            stop = topic.text.size();
        const std::string line = topic.text.substr(start, stop - start);
        if (line.rfind('|', 0) == 0) {
            std::vector<std::string> cells = cellsOf(line);
            if (!inTable) {
                // The table keeps a pointer to the topic, so the topic must outlive it and must
                // not move, as it would when its vector grows.
                tables.push_back({&topic, start, cells, {}});
                inTable = true;
            } else if (!(tables.back().rows.empty() && isRuleUnderTheHead(cells))) {
                // Pads short rows with empty cells and cuts long ones, so that a column index
                // valid for the head is valid for each row.
                cells.resize(tables.back().head.size());
                tables.back().rows.push_back(cells);
            }
        } else {
            inTable = false;
        }
        start = stop + 1;
    }
    return tables;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t stop = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return found;
}

} // namespace manual
