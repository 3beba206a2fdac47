#pragma once

// What the tests of the model share: keys as the program makes them, the prepared rows, the
// steps written as a table reads them, and a sort played to its end.

#include "bubblesort/bubblesort.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bubblesort {

// A failing step in the log reads as the step, not as bytes.
inline void PrintTo(const Schritt& s, std::ostream* out) {
    static constexpr const char* arten[] = {
        "DurchlaufBeginnt", "Vergleich", "Tausch", "DurchlaufEndet", "Aufruf", "Rueckkehr", "Ende"};
    *out << arten[static_cast<int>(s.art)] << "(i=" << s.i << ", grenze=" << s.grenze
         << ", tiefe=" << s.tiefe << ", tauschen=" << (s.tauschen ? "ja" : "nein") << ")";
}

inline const char* modusName(Modus modus) {
    switch (modus) {
    case Modus::Normal:
        return "normal";
    case Modus::Optimiert:
        return "optimiert";
    case Modus::Rekursiv:
        return "rekursiv";
    }
    return "?";
}

} // namespace bubblesort

namespace modeltest {

using bubblesort::Bubblesort;
using bubblesort::Modus;
using bubblesort::Schritt;
using bubblesort::Zustand;
using Art = Schritt::Art;

// The key of a number, as the program makes it: ten digits with zeros in front.
inline std::string key(std::int64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%010lld", static_cast<long long>(value));
    return text;
}

inline std::vector<std::string> keys(std::initializer_list<std::int64_t> values) {
    std::vector<std::string> result;
    for (const std::int64_t value : values)
        result.push_back(key(value));
    return result;
}

// The values of the prepared rows of n cells, by the name of their entry in "Beispiele".
inline std::vector<std::int64_t> preparedValues(std::string_view name, int n) {
    std::vector<std::int64_t> values;
    for (int i = 0; i < n; ++i)
        values.push_back(10000 + 8000 * i);
    const std::int64_t smallest = values.front();
    const std::int64_t largest = values.back();
    if (name == "absteigend") {
        for (int i = 0; i < n; ++i)
            values[static_cast<std::size_t>(i)] = largest - 8000 * i;
    } else if (name == "letzte zwei vertauscht") {
        values[static_cast<std::size_t>(n - 2)] = largest;
        values[static_cast<std::size_t>(n - 1)] = largest - 8000;
    } else if (name == "kleinster hinten") {
        values.erase(values.begin());
        values.push_back(smallest);
    } else if (name == "größter vorn") {
        values.pop_back();
        values.insert(values.begin(), largest);
    } else {
        EXPECT_EQ(name, "aufsteigend");
    }
    return values;
}

inline std::vector<std::string> keysOf(const std::vector<std::int64_t>& values) {
    std::vector<std::string> result;
    for (const std::int64_t value : values)
        result.push_back(key(value));
    return result;
}

// The steps as a table writes them; every field a step does not speak of is 0.
inline Schritt begins(std::int32_t grenze, std::int32_t tiefe = 0) {
    return {Art::DurchlaufBeginnt, 0, grenze, tiefe, false};
}
inline Schritt compares(std::int32_t i, bool swap, std::int32_t tiefe = 0) {
    return {Art::Vergleich, i, 0, tiefe, swap};
}
inline Schritt exchanges(std::int32_t i, std::int32_t tiefe = 0) {
    return {Art::Tausch, i, 0, tiefe, false};
}
inline Schritt ends(std::int32_t grenze, bool swapped, std::int32_t tiefe = 0) {
    return {Art::DurchlaufEndet, 0, grenze, tiefe, swapped};
}
inline Schritt calls(std::int32_t grenze, std::int32_t tiefe) {
    return {Art::Aufruf, 0, grenze, tiefe, false};
}
inline Schritt returns(std::int32_t tiefe) {
    return {Art::Rueckkehr, 0, 0, tiefe, false};
}
inline Schritt end() {
    return {};
}

// Plays the sort to its end; the Ende is the last step of the list. A sort that never ends
// stops the list long after any row of the program would have ended.
inline std::vector<Schritt> playToEnd(Bubblesort& sort) {
    std::vector<Schritt> steps;
    while (steps.size() < 10000) {
        steps.push_back(sort.naechsterSchritt());
        if (steps.back().art == Art::Ende)
            break;
    }
    EXPECT_TRUE(sort.beendet());
    return steps;
}

// The elements of the start row in the order they stand now, position 1 first.
inline std::vector<std::int32_t> order(const Bubblesort& sort) {
    std::vector<std::int32_t> elements;
    for (std::int32_t p = 1; p <= sort.anzahl(); ++p)
        elements.push_back(sort.elementAn(p));
    return elements;
}

} // namespace modeltest
