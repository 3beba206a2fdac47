#pragma once

// The manual as the checks read it: its topics, each paragraph on one line, the texts it
// quotes, and its tables.

#include <cstddef>
#include <string>
#include <vector>

namespace manual {

inline const std::string kOpeningQuote = "\u201E"; // „
inline const std::string kClosingQuote = "\u201C"; // “
inline const std::string kEllipsis = "\u2026";     // …

struct Topic {
    std::string title;
    std::string text;
};

// The topics of a help file: each line that begins with "# " opens one; the head before the
// first is no topic. A paragraph stands on one line, so that a quote or a key broken over two
// lines is whole; blank lines, list items and table rows stay apart.
std::vector<Topic> topicsOf(const std::string& content);
// The topics of the manual beside the program.
std::vector<Topic> topics();

struct Quote {
    std::string text;
    std::size_t at;
};

// The texts in German quotation marks, and in plain double ones, between `from` and `to`.
std::vector<Quote> quotes(const std::string& text, std::size_t from = 0,
                          std::size_t to = std::string::npos);

// The text without the quotation marks around it, if it is one quote and nothing else.
std::string unquoted(const std::string& text);

// The topic and the words around a place of its text.
std::string where(const Topic& topic, std::size_t at);

struct Table {
    const Topic* topic;
    std::size_t at; // where its head stands in the topic's text
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows; // each as long as the head
};

// The tables of a topic, their cells trimmed; the line under the head is left out.
std::vector<Table> tablesOf(const Topic& topic);

// The words of a text, split at blanks.
std::vector<std::string> words(const std::string& text);

} // namespace manual
