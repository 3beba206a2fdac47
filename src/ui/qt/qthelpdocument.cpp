/*
 * Cuts a Markdown manual into topics, one for each "#" heading outside a fenced block, and looks
 * them up by number or by word. read checks the file and hands its text to fromMarkdown, which
 * first gathers the Markdown of the topics and then renders the plain text that find searches.
 * Failures are told by the status alone.
 */
#include "qthelpdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace ui {

namespace {

// "# Title {#100}": the title, and the number when there is one.
const QRegularExpression& headingPattern() {
    // "# Drucken {#110}" gives "Drucken" and "110"; "## Drucken" is no match, because a blank must
    // follow the first "#". Nine digits at most keep the number within an int.
    static const QRegularExpression pattern(
        QStringLiteral("^#[ \\t]+(.*?)(?:[ \\t]*\\{#([0-9]{1,9})\\})?[ \\t]*#*[ \\t]*$"));
    return pattern;
}

bool isFence(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

} // namespace

HelpDocument HelpDocument::fromMarkdown(const QString& text) {
    HelpDocument document;
    // A byte order mark would hide a heading on the first line.
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    const QStringList lines = body.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
    HelpTopic* current = nullptr;
    bool inFence = false;
    for (const QString& line : lines) {
        // A "#" inside a block of code is code, not a heading.
        if (isFence(line))
            inFence = !inFence;
        const QRegularExpressionMatch heading =
            inFence ? QRegularExpressionMatch() : headingPattern().match(line);
        if (heading.hasMatch()) {
            HelpTopic topic;
            topic.title = heading.captured(1).trimmed();
            if (heading.capturedLength(2) > 0)
                topic.context = heading.captured(2).toInt();
            // The heading is written anew without its number, so that "{#110}" does not show on
            // the page.
            topic.markdown = QStringLiteral("# ") + topic.title + QLatin1Char('\n');
            document.topics_.push_back(topic);
            // The next push_back may move the topics, so the pointer is renewed after each one.
            // Lines before the first heading belong to no topic and are dropped.
            current = &document.topics_.back();
        } else if (current) {
            current->markdown += line + QLatin1Char('\n');
        }
    }
    for (HelpTopic& topic : document.topics_) {
        QTextDocument shown;
        shown.setMarkdown(topic.markdown, kHelpMarkdown);
        topic.plainText = shown.toPlainText();
    }
    document.status_ = document.topics_.isEmpty() ? Status::NoTopics : Status::Read;
    return document;
}

HelpDocument HelpDocument::read(const QString& path) {
    HelpDocument document;
    const QFileInfo info(path);
    if (!info.exists()) {
        document.status_ = Status::Missing;
        return document;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        document.status_ = Status::Unreadable;
        return document;
    }
    if (file.size() > kMaximumBytes) {
        document.status_ = Status::TooLarge;
        return document;
    }
    // One byte more than allowed is asked for, so that a file that grew since the size check is
    // still noticed.
    const QByteArray bytes = file.read(kMaximumBytes + 1);
    if (bytes.size() > kMaximumBytes) {
        document.status_ = Status::TooLarge;
        return document;
    }
    return fromMarkdown(QString::fromUtf8(bytes));
}

std::optional<int> HelpDocument::indexOf(std::int32_t context) const {
    if (context <= 0)
        return std::nullopt;
    // Of two topics with the same number the first is found.
    for (int i = 0; i < topics_.size(); ++i)
        if (topics_[i].context == context)
            return i;
    return std::nullopt;
}

QVector<int> HelpDocument::find(const QString& word) const {
    const QString wanted = word.trimmed();
    QVector<int> found;
    for (int i = 0; i < topics_.size(); ++i)
        if (wanted.isEmpty() || topics_[i].plainText.contains(wanted, Qt::CaseInsensitive))
            found.push_back(i);
    return found;
}

} // namespace ui
