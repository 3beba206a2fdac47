#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Texts are UTF-8; lengths and positions count characters, not bytes.
std::size_t characterCount(std::string_view text);

inline constexpr const char* kLineBreak = "\r\n";

// The text as a one-line box shows it: each line break (CR LF, CR, LF, U+2028, U+2029), each tab
// and each other control character one blank. A caret given in characters moves along with
// what stands before it.
std::string asOneLine(std::string_view text, int* caret = nullptr);

} // namespace ui
