#include "ui/qt/help/qthelpdocument.h"

#include "ui/qt/help/qtgermanfold.h"
#include "ui/qt/help/qthelptopicparts.h"
#include "ui/qt/help/qtmarkdownlines.h"
#include "ui/qt/help/qtmarkdowntext.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// "# Title {#100}": the title, and the number when there is one. Closing hashes stand apart, as
// in Markdown: "C#" is a title.
const QRegularExpression& headingPattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^#[ \\t]+(.*?)(?:[ \\t]*\\{#([0-9]+)\\})?(?:[ \\t]+#+)?[ \\t]*$"));
    return pattern;
}

// The number of "{#...}" as a link to "#..." reads it: a number from 1 to the largest 32-bit
// one, else none. Read or not, it is no part of the title.
std::int32_t contextNumber(QStringView digits) {
    bool isNumber = false;
    const qlonglong number = digits.toLongLong(&isNumber);
    return isNumber && number > 0 && number <= INT32_MAX ? static_cast<std::int32_t>(number) : 0;
}

// Markdown shows a heading's text as written unless it holds one of these: most headings do not.
bool mayHoldMarkup(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\\' || c == u'`' || c == u'*' || c == u'_' || c == u'[' || c == u']' ||
               c == u'&' || c == u'<' || c == u'~' || c == u'#' || c == u'\0';
    });
}

// At least as many as the text has topics: the lines that begin as a heading does.
qsizetype headingsAtMost(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'#' && (text[i + 1] == u' ' || text[i + 1] == u'\t') &&
            (i == 0 || text[i - 1] == u'\n' || text[i - 1] == u'\r'))
            ++count;
    return count;
}

// An open file, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Up to limit bytes of the file, or nothing when reading fails.
std::optional<QByteArray> readUpTo(int descriptor, qint64 limit, qint64 expected) {
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min(expected, limit) + 1));
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(2 * bytes.size(), limit)));
        const ssize_t got = ::read(descriptor, bytes.data() + filled,
                                   static_cast<std::size_t>(bytes.size() - filled));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace

QString shortTitle(const QString& title) {
    constexpr qsizetype kLongest = 200;
    if (title.size() <= kLongest)
        return title;
    const qsizetype kept = title[kLongest - 1].isHighSurrogate() ? kLongest - 1 : kLongest;
    return title.left(kept) + QChar(0x2026);
}

HelpDocument HelpDocument::fromMarkdown(const QString& text) {
    HelpDocument document;
    // Shared with the caller's text, not copied: the topics only say where they are in it.
    document.text_ = text;
    const QStringView whole(document.text_);
    // A byte order mark would hide a heading on the first line.
    const qsizetype first = whole.startsWith(QChar(0xFEFF)) ? 1 : 0;
    document.topics_.reserve(headingsAtMost(whole.sliced(first)));
    HelpTopic* current = nullptr;
    bool inFence = false;
    // Each line is looked at once: the time grows with the file, not with its topics.
    for (qsizetype start = first; start <= whole.size();) {
        const qsizetype lineStart = start;
        const auto [end, next] = lineEnd(whole, start);
        const QStringView line = whole.mid(start, end - start);
        start = next;
        // A "#" inside a block of code is code, not a heading.
        if (isCodeFence(line))
            inFence = !inFence;
        const QRegularExpressionMatch heading = inFence || !line.startsWith(u'#')
                                                    ? QRegularExpressionMatch()
                                                    : headingPattern().match(line);
        if (heading.hasMatch()) {
            if (current)
                current->linesEnd = lineStart;
            HelpTopic topic;
            topic.context = contextNumber(heading.capturedView(2));
            const QString written = heading.captured(1).trimmed();
            // The list and the window's title show the heading as the topic shows it: an
            // image as its alt text, no markup, a NUL as U+FFFD.
            topic.title = mayHoldMarkup(written)
                              ? shownTextOf((QStringLiteral("# ") + written + u'\n').toUtf8())
                              : written;
            topic.linesBegin = std::min(next, whole.size());
            document.topics_.push_back(std::move(topic));
            current = &document.topics_.back();
        }
    }
    if (current)
        current->linesEnd = whole.size();
    document.folded_.reserve(whole.size());
    for (int i = 0; i < document.topics_.size(); ++i) {
        HelpTopic& topic = document.topics_[i];
        topic.foldedBegin = document.folded_.size();
        document.folded_ += foldGerman(document.shownText(i));
        topic.foldedEnd = document.folded_.size();
        if (topic.context > 0 && !document.firstOfNumber_.contains(topic.context))
            document.firstOfNumber_.insert(topic.context, i);
    }
    document.folded_.squeeze();
    document.status_ = document.topics_.isEmpty() ? Status::NoTopics : Status::Read;
    return document;
}

HelpDocument HelpDocument::read(const QString& path) {
    HelpDocument document;
    // Opened first and judged by what was opened: a file swapped after a look at it would not
    // be the one looked at. Without waiting, as a FIFO in its place would wait for a writer.
    const OpenFile file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.descriptor() < 0) {
        document.status_ =
            errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable;
        return document;
    }
    struct stat info {};
    if (::fstat(file.descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) {
        document.status_ = Status::Unreadable;
        return document;
    }
    if (info.st_size > kMaximumBytes) {
        document.status_ = Status::TooLarge;
        return document;
    }
    // The file may have grown since.
    const std::optional<QByteArray> bytes =
        readUpTo(file.descriptor(), kMaximumBytes + 1, info.st_size);
    if (!bytes) {
        document.status_ = Status::Unreadable;
        return document;
    }
    if (bytes->size() > kMaximumBytes) {
        document.status_ = Status::TooLarge;
        return document;
    }
    return fromMarkdown(QString::fromUtf8(*bytes));
}

QString HelpDocument::markdown(int topic) const {
    const HelpTopic& shown = topics_[topic];
    const QStringView lines =
        QStringView(text_).sliced(shown.linesBegin, shown.linesEnd - shown.linesBegin);
    QString markdown;
    markdown.reserve(3 + shown.title.size() + lines.size());
    markdown += QStringLiteral("# ");
    markdown += shown.title;
    markdown += QLatin1Char('\n');
    markdown += lines;
    return markdown;
}

QString HelpDocument::shownText(int topic) const {
    // Part by part, as the viewer shows a long topic: the search finds what a part shows, and
    // the parser never holds the marks of more than a part.
    const HelpTopicParts parts(markdown(topic));
    QString text;
    for (int part = 0; part < parts.count(); ++part) {
        if (part > 0)
            text += QLatin1Char('\n');
        text += shownTextOf(parts.markdown(part).toUtf8());
    }
    return text;
}

std::optional<int> HelpDocument::indexOf(std::int32_t context) const {
    if (context <= 0)
        return std::nullopt;
    const auto it = firstOfNumber_.constFind(context);
    if (it == firstOfNumber_.constEnd())
        return std::nullopt;
    return *it;
}

QVector<int> HelpDocument::find(const QString& word) const {
    const QString wanted = foldGerman(word.trimmed());
    QVector<int> found;
    if (wanted.isEmpty()) {
        found.reserve(topics_.size());
        for (int i = 0; i < topics_.size(); ++i)
            found.push_back(i);
        return found;
    }
    // One pass through all the topics' texts: a word found goes on at the next topic.
    int topic = 0;
    for (qsizetype at = folded_.indexOf(wanted); at >= 0 && topic < topics_.size();
         at = folded_.indexOf(wanted, at)) {
        while (topic < topics_.size() && topics_[topic].foldedEnd <= at)
            ++topic;
        if (topic == topics_.size())
            break;
        if (at + wanted.size() <= topics_[topic].foldedEnd) {
            found.push_back(topic);
            at = topics_[topic].foldedEnd;
            ++topic;
        } else {
            ++at; // across the end of a topic: no topic holds it there
        }
    }
    return found;
}

} // namespace ui
