/*
 * Finds line ends and code fences in Markdown on views, without copying text.
 */
#include "ui/qt/help/qtmarkdownlines.h"

namespace ui {

std::pair<qsizetype, qsizetype> lineEnd(QStringView text, qsizetype start) {
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return {i, i + 1};
        if (text[i] == u'\r')
            return {i, i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1};
    }
    // For "ab" this gives {2, 3}; a start equal to the size still means an empty last line.
    return {text.size(), text.size() + 1};
}

bool isCodeFence(QStringView line) {
    const QStringView trimmed = line.trimmed();
    return trimmed.startsWith(u"```") || trimmed.startsWith(u"~~~");
}

} // namespace ui
