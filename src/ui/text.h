#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// Texts are UTF-8; lengths and positions count characters, not bytes.
std::size_t characterCount(std::string_view text);
// The byte offset at which character number `characters` begins (the end if there are fewer).
std::size_t byteOffset(std::string_view text, std::size_t characters);
std::string firstCharacters(std::string_view text, std::size_t characters);

inline constexpr const char* kLineBreak = "\r\n";

} // namespace ui
