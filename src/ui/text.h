#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

// Texts are UTF-8; lengths and positions count characters, not bytes.
std::size_t characterCount(std::string_view text);

inline constexpr const char* kLineBreak = "\r\n";

} // namespace ui
