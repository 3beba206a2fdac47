/*
 * Checks the string keys that stand in for cell texts when they are compared. Text that reads as a
 * number becomes ten zero-padded digits, with a minus in front when negative; other text is its
 * own key. The first suite pins exact keys from a table, while the second compares keys with each
 * other. Sortierschluessel takes only the text, so the decimal separator reaches it through the
 * scripted platform, which each fixture builds before its test body runs.
 */
#include "module/modzahlenreigen.h"
#include "rownames.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using modZahlenreigen::Sortierschluessel;

struct KeyCase {
    std::string text;
    std::string separator;
    std::string key;
};

// Must stay in KeyCase's namespace, where googletest finds it by argument-dependent lookup. The
// quotes keep blank and empty texts visible in a failure message.
void PrintTo(const KeyCase& s, std::ostream* os) {
    *os << '"' << s.text << "\" with \"" << s.separator << '"';
}

class SortierschluesselOf : public ::testing::TestWithParam<KeyCase> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(SortierschluesselOf, Text) {
    platform.setDecimalSeparator(GetParam().separator);
    EXPECT_EQ(Sortierschluessel(GetParam().text), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SortierschluesselOf,
    ::testing::Values(KeyCase{"12345", ".", "0000012345"}, KeyCase{"7", ".", "0000000007"},
                      KeyCase{" 42 ", ".", "0000000042"}, KeyCase{"007", ".", "0000000007"},
                      KeyCase{"+7", ".", "0000000007"}, KeyCase{"1e3", ".", "0000001000"},
                      KeyCase{"Wumpi", ".", "Wumpi"}, KeyCase{"1a", ".", "1a"},
                      KeyCase{"12 34", ".", "12 34"},
                      // The sign stands before ten digits.
                      KeyCase{"-5", ".", "-0000000005"}, KeyCase{"-2147483648", ".", "-2147483648"},
                      KeyCase{"2147483647", ".", "2147483647"},
                      // Rounded halves to even, with the separator of the locale only.
                      KeyCase{"2,5", ",", "0000000002"}, KeyCase{"3,5", ",", "0000000004"},
                      KeyCase{"2.5", ",", "2.5"}, KeyCase{"1,5", ",", "0000000002"},
                      KeyCase{"1.5", ",", "1.5"}, KeyCase{"1.5", ".", "0000000002"},
                      KeyCase{"1,5", ".", "1,5"}, KeyCase{"-2,5", ",", "-0000000002"},
                      // A fraction that rounds to zero has no sign.
                      KeyCase{"-0,4", ",", "0000000000"}, KeyCase{"-0", ".", "0000000000"},
                      // Beyond the 32-bit range the value is clamped, so keys keep their order.
                      KeyCase{"1E12", ".", "2147483647"}, KeyCase{"-1E12", ".", "-2147483648"},
                      KeyCase{"2147483648", ".", "2147483647"}, KeyCase{"1E400", ".", "2147483647"},
                      KeyCase{"-1E400", ".", "-2147483648"},
                      // Not numbers, so their own keys.
                      KeyCase{"nan", ".", "nan"}, KeyCase{"inf", ".", "inf"},
                      KeyCase{"-inf", ".", "-inf"}, KeyCase{"", ".", ""},
                      KeyCase{"   ", ".", "   "}, KeyCase{"-", ".", "-"}, KeyCase{"+", ".", "+"},
                      KeyCase{",", ",", ","}, KeyCase{"1E", ".", "1E"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        // The separator is part of the name because "1.5" and "1,5" each occur with both
        // separators, and googletest needs unique names within a suite.
        return zrtest::rowName(
            {zrtest::rowName(info.param.text), "_with", zrtest::rowName(info.param.separator)});
    });

// The pass compares keys ordinally, by character codes.
class KeyOrder : public ::testing::Test {
protected:
    ui::ScriptedPlatform platform;
};

TEST_F(KeyOrder, WholeNumbersByTheirValueAlsoOfDifferentLengths) {
    // The raw texts order the other way, '9' being above '1', so the next check can pass only
    // through the padding: "0000000950" and "0000012345" first differ at the sixth character, '0'
    // against '1'.
    ASSERT_GT(std::string("950"), std::string("12345"));
    EXPECT_LT(Sortierschluessel("950"), Sortierschluessel("12345"));
    EXPECT_LT(Sortierschluessel("99999"), Sortierschluessel("1E12"));
}

TEST_F(KeyOrder, NonNegativeNumbersBetweenPunctuationAndLetters) {
    // Below 10^9, where the key begins with "0"; ten-digit values begin with their own digit.
    for (const std::string number : {"0", "7", "950", "12345", "99999", "999999999"}) {
        SCOPED_TRACE(number);
        // The first character decides against all four texts: '0' lies below '1' and 'W' but above
        // '!' and '-'. A key such as "2147483647" would already sort after "1a".
        const std::string key = Sortierschluessel(number);
        EXPECT_LT(key, Sortierschluessel("1a"));
        EXPECT_LT(key, Sortierschluessel("Wumpi"));
        EXPECT_GT(key, Sortierschluessel("!"));
        EXPECT_GT(key, Sortierschluessel("-x"));
    }
}

TEST_F(KeyOrder, NegativeNumbersBeforeAllNonNegativeOnesAndAfterTheirDigits) {
    // Behind the shared minus the digits compare as for positive numbers, so "-0000000003"
    // precedes "-0000000005" and negative numbers run by growing magnitude, not by value.
    EXPECT_LT(Sortierschluessel("-3"), Sortierschluessel("-5"));
    EXPECT_LT(Sortierschluessel("-1E12"), Sortierschluessel("0"));
    for (const std::string negative : {"-1", "-5", "-99999", "-1E12"})
        EXPECT_LT(Sortierschluessel(negative), Sortierschluessel("0")) << negative;
}

} // namespace
