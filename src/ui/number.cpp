/*
 * Reads numbers written with a given decimal separator, whatever locale the program runs in.
 * canonical checks the text and rewrites it with a point, numericValue converts that under a fixed
 * "C" locale, and toInt32 rounds and clamps the result. isNumeric uses the same check, so a text
 * it accepts also has a value.
 */
#include "number.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace ui {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rewrites a numeric text into the form strtod reads in the "C" locale, or gives nothing.
std::optional<std::string> canonical(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    const std::size_t end = text.size();
    auto skipBlanks = [&] {
        while (at < end && isBlank(text[at]))
            ++at;
    };
    std::string out;
    skipBlanks();
    if (at < end && (text[at] == '+' || text[at] == '-'))
        out += text[at++];
    bool digits = false;
    bool separatorSeen = false;
    // With "," as separator, " -1,5e3 " becomes "-1.5e3". A second separator ends the loop, and
    // what is left over then fails the test for the end of the text. A separator may be longer
    // than one byte.
    while (at < end) {
        if (isDigit(text[at])) {
            out += text[at++];
            digits = true;
        } else if (!separator.empty() && !separatorSeen &&
                   text.substr(at, separator.size()) == separator) {
            out += '.';
            at += separator.size();
            separatorSeen = true;
        } else {
            break;
        }
    }
    // A digit on either side of the separator is enough: ",5" and "5," pass, "-" and "," do not.
    if (!digits)
        return std::nullopt;
    if (at < end && (text[at] == 'e' || text[at] == 'E')) {
        out += 'e';
        ++at;
        if (at < end && (text[at] == '+' || text[at] == '-'))
            out += text[at++];
        bool exponentDigits = false;
        while (at < end && isDigit(text[at])) {
            out += text[at++];
            exponentDigits = true;
        }
        // An "e" must be followed by digits: "2e" and "2e+" are refused.
        if (!exponentDigits)
            return std::nullopt;
    }
    skipBlanks();
    if (at != end)
        return std::nullopt;
    return out;
}

locale_t cLocale() {
    // Made once and kept for the life of the program. Plain strtod follows the current locale and
    // could stop at the point where that locale expects a comma.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

bool isNumeric(std::string_view text, std::string_view decimalSeparator) {
    return canonical(text, decimalSeparator).has_value();
}

std::optional<double> numericValue(std::string_view text, std::string_view decimalSeparator) {
    auto form = canonical(text, decimalSeparator);
    if (!form)
        return std::nullopt;
    // Overflow gives an infinite value and underflow zero, which is what the clamping wants.
    return strtod_l(form->c_str(), nullptr, cLocale());
}

std::int32_t toInt32(double value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // NaN would pass both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // The bounds are tested before the cast, since converting a double outside the range is
    // undefined. 3e9 and infinity both end at 2147483647.
    if (rounded <= lowest)
        return lowest;
    if (rounded >= highest)
        return highest;
    return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> numericInt32(std::string_view text, std::string_view decimalSeparator) {
    auto value = numericValue(text, decimalSeparator);
    if (!value)
        return std::nullopt;
    return toInt32(*value);
}

} // namespace ui
