#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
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
    // A topic holds no text of its own, only where its text is in the document's: a manual of
    // a great many short topics would weigh more in strings than in text.
    qsizetype linesBegin = 0; // its lines after the heading, in the manual's text
    qsizetype linesEnd = 0;
    qsizetype foldedBegin = 0; // its text as shown, folded for the search
    qsizetype foldedEnd = 0;
};

// The title as a line shows it, in the list, the contents or a title bar: a heading may be as
// long as the file, and a line would be laid out whole to show its beginning.
QString shortTitle(const QString& title);

class HelpDocument {
public:
    enum class Status { Read, Missing, Unreadable, TooLarge, NoTopics };

    // Reads the file; what went wrong, if anything, is in status().
    static HelpDocument read(const QString& path);
    // Cuts a manual's text into topics.
    static HelpDocument fromMarkdown(const QString& text);

    Status status() const { return status_; }
    const QVector<HelpTopic>& topics() const { return topics_; }
    // The topic as the viewer shows it: its heading without the number, then its lines as
    // the file has them.
    QString markdown(int topic) const;
    // What the learner reads of the topic, part after part: what the search looks through.
    QString shownText(int topic) const;
    // The index of the first topic with this number.
    std::optional<int> indexOf(std::int32_t context) const;
    // The topics whose text as shown holds the word, ignoring case the German way; all for an
    // empty word.
    QVector<int> find(const QString& word) const;

    // Larger than any manual: such a file is not a manual.
    static constexpr qint64 kMaximumBytes = 4 * 1024 * 1024;

private:
    Status status_ = Status::NoTopics;
    QString text_;   // the whole manual, as read
    QString folded_; // every topic's text as shown, folded, one after the other
    QVector<HelpTopic> topics_;
    QHash<std::int32_t, int> firstOfNumber_;
};

} // namespace ui
