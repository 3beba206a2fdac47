/*
 * Checks how text becomes a number and how a number becomes a 32-bit integer. One table pairs each
 * text and decimal separator with its expected result, and a single loop holds both the yes-or-no
 * test and the conversion to it, so the two must agree on every row. The other tests take the
 * stages separately: text to double, where overflow gives an infinity, and double to integer, with
 * its rounding and clamping.
 */
#include "ui/number.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Case {
    const char* text;
    const char* separator;
    std::optional<std::int32_t> value; // empty: not a number
};

// Only the row's separator is a decimal sign and grouping is refused: "1,5" gives 2 with a comma
// and no number with a point. Halves go to the even neighbour, so "6,5" gives 6 and "7,5" gives 8.
// Blanks and tabs may surround a number, a newline may not. A value out of range still counts as a
// number and is clamped.
const Case cases[] = {
    {"12", ".", 12},
    {" 42 ", ".", 42},
    {"\t42\t ", ",", 42},
    {"+5", ".", 5},
    {"-4", ",", -4},
    {"007", ".", 7},
    {"1.5", ".", 2},
    {"1,5", ",", 2},
    {"1.5", ",", std::nullopt},
    {"1,5", ".", std::nullopt},
    {"7,5", ",", 8},
    {"6,5", ",", 6},
    {"-6,5", ",", -6},
    {"2.5", ".", 2},
    {"3.5", ".", 4},
    {".5", ".", 0},
    {"5.", ".", 5},
    {"1E3", ".", 1000},
    {"1e+3", ".", 1000},
    {"2,5E1", ",", 25},
    {"1e-2", ".", 0},
    {"1E12", ".", kMax},
    {"-1E12", ".", kMin},
    {"1E400", ".", kMax},
    {"-1E400", ".", kMin},
    {"2147483647", ".", kMax},
    {"-2147483648", ".", kMin},
    {"99999", ",", 99999},
    {"nan", ".", std::nullopt},
    {"inf", ".", std::nullopt},
    {"-Infinity", ".", std::nullopt},
    {"", ".", std::nullopt},
    {" ", ".", std::nullopt},
    {"\t \t", ".", std::nullopt},
    {"+", ".", std::nullopt},
    {"-", ".", std::nullopt},
    {".", ".", std::nullopt},
    {",", ",", std::nullopt},
    {"1.2.3", ".", std::nullopt},
    {"1,2,3", ",", std::nullopt},
    {"1,000", ".", std::nullopt},
    {"1.000,5", ",", std::nullopt},
    {"abc", ".", std::nullopt},
    {"12a", ".", std::nullopt},
    {"Wumpi", ".", std::nullopt},
    {"&H10", ".", std::nullopt},
    {"0x10", ".", std::nullopt},
    {"1E", ".", std::nullopt},
    {"1E+", ".", std::nullopt},
    {"E5", ".", std::nullopt},
    {" - 5", ".", std::nullopt},
    {"--5", ".", std::nullopt},
    {"5-", ".", std::nullopt},
    {"1 2", ".", std::nullopt},
    {"12\n", ".", std::nullopt},
    {"$5", ".", std::nullopt},
};

TEST(Number, TestAndConversionAgree) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" with \"" + c.separator + "\"");
        EXPECT_EQ(ui::isNumeric(c.text, c.separator), c.value.has_value());
        // Compared as optionals: a text that is no number must give an empty result, and a 0 would
        // fail.
        EXPECT_EQ(ui::numericInt32(c.text, c.separator), c.value);
    }
}

TEST(Number, ValuesBeyondADoubleAreInfinite) {
    EXPECT_EQ(ui::numericValue("1E400", "."), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui::numericValue("-1E400", "."), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ui::numericValue("1,25", ","), 1.25);
    EXPECT_EQ(ui::numericValue("1,25", "."), std::nullopt);
}

TEST(Number, ConversionRoundsHalvesToEvenAndClamps) {
    // 2147483646.5 lies between kMax - 1 and kMax and goes to the even one, kMax - 1. From
    // 2147483647.5 upwards the result stays at kMax, and NaN gives 0.
    const std::pair<double, std::int32_t> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {2147483646.5, kMax - 1},
        {2147483647.5, kMax},
        {-2147483648.5, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), 0},
    };
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ui::toInt32(value), expected);
    }
}

} // namespace
