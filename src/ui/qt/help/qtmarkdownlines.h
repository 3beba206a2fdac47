#pragma once

#include <QStringView>
#include <utility>

namespace ui {

// The end of the line that begins at start, and where the next one begins; a line ends at
// "\n", "\r\n" or "\r". After the last line the next one begins past the end.
std::pair<qsizetype, qsizetype> lineEnd(QStringView text, qsizetype start);

// A line that opens or closes a block of code ("```" or "~~~").
bool isCodeFence(QStringView line);

} // namespace ui
