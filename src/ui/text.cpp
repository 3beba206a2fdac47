#include "text.h"

namespace ui {

namespace {
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!isContinuationByte(c))
            ++count;
    return count;
}

std::size_t byteOffset(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(text[i])) {
            if (seen == characters)
                return i;
            ++seen;
        }
    }
    return text.size();
}

std::string firstCharacters(std::string_view text, std::size_t characters) {
    return std::string(text.substr(0, byteOffset(text, characters)));
}

} // namespace ui
