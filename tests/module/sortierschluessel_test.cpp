#include "module/modzahlenreigen.h"
#include "rownames.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using modZahlenreigen::Sortierschluessel;

struct Schluessel {
    std::string text;
    std::string trennzeichen;
    std::string key;
};

void PrintTo(const Schluessel& s, std::ostream* os) {
    *os << '"' << s.text << "\" with \"" << s.trennzeichen << '"';
}

class SortierschluesselVon : public ::testing::TestWithParam<Schluessel> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(SortierschluesselVon, Text) {
    platform.setDecimalSeparator(GetParam().trennzeichen);
    EXPECT_EQ(Sortierschluessel(GetParam().text), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, SortierschluesselVon,
    ::testing::Values(
        Schluessel{"12345", ".", "0000012345"}, Schluessel{"7", ".", "0000000007"},
        Schluessel{" 42 ", ".", "0000000042"}, Schluessel{"007", ".", "0000000007"},
        Schluessel{"+7", ".", "0000000007"}, Schluessel{"1e3", ".", "0000001000"},
        Schluessel{"Wumpi", ".", "Wumpi"}, Schluessel{"1a", ".", "1a"},
        Schluessel{"12 34", ".", "12 34"},
        // The sign stands before ten digits.
        Schluessel{"-5", ".", "-0000000005"}, Schluessel{"-2147483648", ".", "-2147483648"},
        Schluessel{"2147483647", ".", "2147483647"},
        // Rounded halves to even, with the separator of the locale only.
        Schluessel{"2,5", ",", "0000000002"}, Schluessel{"3,5", ",", "0000000004"},
        Schluessel{"2.5", ",", "2.5"}, Schluessel{"1,5", ",", "0000000002"},
        Schluessel{"1.5", ",", "1.5"}, Schluessel{"1.5", ".", "0000000002"},
        Schluessel{"1,5", ".", "1,5"}, Schluessel{"-2,5", ",", "-0000000002"},
        // A fraction that rounds to zero has no sign.
        Schluessel{"-0,4", ",", "0000000000"}, Schluessel{"-0", ".", "0000000000"},
        // Beyond the 32-bit range the value is clamped, so keys keep their order.
        Schluessel{"1E12", ".", "2147483647"}, Schluessel{"-1E12", ".", "-2147483648"},
        Schluessel{"2147483648", ".", "2147483647"}, Schluessel{"1E400", ".", "2147483647"},
        Schluessel{"-1E400", ".", "-2147483648"},
        // Not numbers, so their own keys.
        Schluessel{"nan", ".", "nan"}, Schluessel{"inf", ".", "inf"},
        Schluessel{"-inf", ".", "-inf"}, Schluessel{"", ".", ""}, Schluessel{"   ", ".", "   "},
        Schluessel{"-", ".", "-"}, Schluessel{"+", ".", "+"}, Schluessel{",", ",", ","},
        Schluessel{"1E", ".", "1E"}),
    [](const ::testing::TestParamInfo<Schluessel>& info) {
        return zrtest::rowName(
            {zrtest::rowName(info.param.text), "_with", zrtest::rowName(info.param.trennzeichen)});
    });

// The pass compares keys ordinally, by character codes.
class Schluesselordnung : public ::testing::Test {
protected:
    ui::ScriptedPlatform platform;
};

TEST_F(Schluesselordnung, GanzeZahlenNachIhremWertAuchBeiVerschiedenerLaenge) {
    ASSERT_GT(std::string("950"), std::string("12345"));
    EXPECT_LT(Sortierschluessel("950"), Sortierschluessel("12345"));
    EXPECT_LT(Sortierschluessel("99999"), Sortierschluessel("1E12"));
}

TEST_F(Schluesselordnung, NichtnegativeZahlenZwischenSatzzeichenUndBuchstaben) {
    // Below 10^9, where the key begins with "0"; ten-digit values begin with their own digit.
    for (const std::string zahl : {"0", "7", "950", "12345", "99999", "999999999"}) {
        SCOPED_TRACE(zahl);
        const std::string key = Sortierschluessel(zahl);
        EXPECT_LT(key, Sortierschluessel("1a"));
        EXPECT_LT(key, Sortierschluessel("Wumpi"));
        EXPECT_GT(key, Sortierschluessel("!"));
        EXPECT_GT(key, Sortierschluessel("-x"));
    }
}

TEST_F(Schluesselordnung, NegativeZahlenVorAllenNichtnegativenUndNachIhrenZiffern) {
    EXPECT_LT(Sortierschluessel("-3"), Sortierschluessel("-5"));
    EXPECT_LT(Sortierschluessel("-1E12"), Sortierschluessel("0"));
    for (const std::string negativ : {"-1", "-5", "-99999", "-1E12"})
        EXPECT_LT(Sortierschluessel(negativ), Sortierschluessel("0")) << negativ;
}

} // namespace
