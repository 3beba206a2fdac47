#pragma once

// Readable names for the rows of a table of cases, so that a failing row in the log says which
// input it was: "7,5" becomes 7comma5, "-1E12" minus1E12, " 9 " _9_.

#include <cctype>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace zrtest {

inline std::string rowName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == '-')
            name += "minus";
        else if (c == '+')
            name += "plus";
        else if (c == '.')
            name += "dot";
        else if (c == ',')
            name += "comma";
        else
            name += '_';
    }
    return name.empty() ? "empty" : name;
}

template <class Number>
requires std::is_arithmetic_v<Number> std::string rowName(Number number) {
    std::ostringstream text;
    text << number;
    return rowName(text.str());
}

// Pieces of a row's name, joined.
inline std::string rowName(std::initializer_list<std::string> pieces) {
    std::string name;
    for (const std::string& piece : pieces)
        name += piece;
    return name;
}

} // namespace zrtest
