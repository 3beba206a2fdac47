#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// The number test shared by the count prompt and the sort key: optional blanks, an optional
// sign, digits with at most one decimal separator, an optional exponent, optional blanks, and
// at least one digit. No thousands separators, currency, hexadecimal, "inf" or "nan".
bool isNumeric(std::string_view text, std::string_view decimalSeparator);

// The value of a numeric text; infinite where it exceeds a double. Empty if not numeric.
std::optional<double> numericValue(std::string_view text, std::string_view decimalSeparator);

// Rounds to the nearest whole number, halves to even, and clamps to the 32-bit range.
std::int32_t toInt32(double value);

// isNumeric and toInt32 in one.
std::optional<std::int32_t> numericInt32(std::string_view text, std::string_view decimalSeparator);

} // namespace ui
