#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// The text a reader sees of a Markdown text in the manual's dialect, blocks on lines of their
// own: what the search looks through. An image is its alt text, a link its text.
QString shownTextOf(const QByteArray& markdownUtf8);

} // namespace ui
