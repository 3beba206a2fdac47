#pragma once

#include <QHash>
#include <QString>
#include <QTextDocument>
#include <QVector>
#include <cstdint>
#include <optional>

namespace ui {

// GitHub's dialect, but raw HTML in the file stays text: a manual shows, it does not run.
inline constexpr QTextDocument::MarkdownFeatures kHelpMarkdown = QTextDocument::MarkdownFeatures(
    QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML);

// A manual in Markdown, cut into its topics: each level-1 heading begins one, and
// "{#100}" at the end of the heading gives its context number. Text before the first heading
// describes the file and is not a topic.
struct HelpTopic {
    std::int32_t context = 0; // 0: the topic has no number and opens only from the list
    QString title;
    QString markdown;  // the whole topic, its heading without the number included
    QString plainText; // what the learner reads
    QString folded;    // the same, folded for the search
};

class HelpDocument {
public:
    enum class Status { Read, Missing, Unreadable, TooLarge, NoTopics };

    // Reads the file; what went wrong, if anything, is in status().
    static HelpDocument read(const QString& path);
    // Cuts a manual's text into topics.
    static HelpDocument fromMarkdown(const QString& text);

    Status status() const { return status_; }
    const QVector<HelpTopic>& topics() const { return topics_; }
    // The index of the first topic with this number.
    std::optional<int> indexOf(std::int32_t context) const;
    // The topics whose text as shown holds the word, ignoring case the German way; all for an
    // empty word.
    QVector<int> find(const QString& word) const;

    // Larger than any manual: such a file is not a manual.
    static constexpr qint64 kMaximumBytes = 4 * 1024 * 1024;

private:
    Status status_ = Status::NoTopics;
    QVector<HelpTopic> topics_;
    QHash<std::int32_t, int> firstOfNumber_;
};

} // namespace ui
