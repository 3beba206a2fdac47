#include "text.h"

namespace ui {

namespace {
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length in bytes of what at `at` a one-line box shows as a single blank, else 0.
std::size_t blankAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (text.substr(at, 2) == "\r\n")
        return 2;
    if (byte < 0x20)
        return 1;
    // U+2028 and U+2029, the separators of lines and paragraphs, and U+FFFC, which Qt's line
    // edit shows as a blank too.
    for (std::string_view blank : {"\u2028", "\u2029", "\uFFFC"})
        if (text.substr(at, blank.size()) == blank)
            return blank.size();
    return 0;
}
} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuationByte(c))
            ++count;
    return count;
}

std::string asOneLine(std::string_view text, int* caret) {
    std::string line;
    line.reserve(text.size());
    // Characters read from the text and written to the line so far.
    int read = 0, written = 0;
    int movedCaret = -1;
    for (std::size_t at = 0; at < text.size();) {
        if (caret && movedCaret < 0 && read >= *caret)
            movedCaret = written;
        std::size_t length = blankAt(text, at);
        if (length > 0) {
            line += ' ';
        } else {
            length = 1;
            while (at + length < text.size() && isContinuationByte(text[at + length]))
                ++length;
            line.append(text.substr(at, length));
        }
        read += static_cast<int>(characterCount(text.substr(at, length)));
        ++written;
        at += length;
    }
    if (caret)
        *caret = movedCaret < 0 ? written : movedCaret;
    return line;
}

} // namespace ui
