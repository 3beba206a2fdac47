#pragma once

#include <QString>
#include <QStringView>
#include <optional>

class QTextDocument;

namespace ui {

// The words of a Markdown heading line ("## Das Grafikfenster" gives "Das Grafikfenster"),
// without a context number or closing hashes; nothing for any other line.
std::optional<QStringView> headingText(QStringView line);

// Whether the Markdown holds, outside its blocks of code, a heading of exactly these words.
bool holdsHeading(QStringView markdown, QStringView words);

// The place of the first heading of these words in a laid-out document; nothing without one.
std::optional<int> headingPosition(const QTextDocument& document, const QString& words);

} // namespace ui
