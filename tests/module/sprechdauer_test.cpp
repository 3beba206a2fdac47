// The time a listener's pace gives a line: never shorter than espeak-ng (-v de, its normal rate)
// took to speak it, and at most 1.3 s longer. The durations are espeak-ng's own, measured
// from the samples it wrote for each line.
#include "module/modzahlenreigen.h"

#include <gtest/gtest.h>

namespace {

using modZahlenreigen::Sprechdauer;

struct Gesprochen {
    const char* zeile;
    int millisekunden;
};

class Sprechdauern : public ::testing::TestWithParam<Gesprochen> {};

TEST_P(Sprechdauern, CoverTheSpeechWithLittleToSpare) {
    const int geschaetzt = Sprechdauer(GetParam().zeile);
    EXPECT_GE(geschaetzt, GetParam().millisekunden);
    EXPECT_LE(geschaetzt, GetParam().millisekunden + 1300);
}

INSTANTIATE_TEST_SUITE_P(
    EspeakNg, Sprechdauern,
    ::testing::Values(
        Gesprochen{"84068 hinter 24101, Tausch", 5751},
        Gesprochen{"84068 vor 24101, kein Tausch", 5938},
        Gesprochen{"Vergleiche 84068 mit 24101", 5718},
        Gesprochen{"55110 hinter 77776, Tausch", 6890},
        Gesprochen{"6693 vor 742, kein Tausch", 5420}, Gesprochen{"Vergleiche 15 mit 11722", 4270},
        Gesprochen{"82 vor 9, kein Tausch", 2710}, Gesprochen{"1 vor 2, kein Tausch", 2146},
        Gesprochen{"5 hinter 3, Tausch", 1816}, Gesprochen{"Sortieren beendet", 1267},
        Gesprochen{"Weiter", 714}, Gesprochen{"Apfel vor Birne, kein Tausch", 2044},
        Gesprochen{"\u00C4pfel vor \u00D6l, kein Tausch", 2089},
        Gesprochen{"-5 vor 7, kein Tausch", 2337}, Gesprochen{"Vergleiche 3,5 mit 12", 2521},
        Gesprochen{"1234567 hinter 89, Tausch", 6430},
        Gesprochen{"12345678901234 vor 5, kein Tausch", 9667},
        // Fifteen digits espeak-ng reads one by one; ten to nineteen each as one word.
        Gesprochen{"100000000000000 hinter 5, Tausch", 4952},
        Gesprochen{"10210 hinter 10110, Tausch", 5006},
        Gesprochen{"10 vor 10010, kein Tausch", 3004}),
    [](const ::testing::TestParamInfo<Gesprochen>& info) { return std::to_string(info.index); });

TEST(Sprechdauer, IsNoneForALineOfNoWord) {
    EXPECT_EQ(Sprechdauer(""), 0);
    EXPECT_EQ(Sprechdauer(", "), 0);
    EXPECT_EQ(Sprechdauer("\xC3"), 0);
}

TEST(Sprechdauer, GrowsWithTheDigitsOfAHugeNumber) {
    const std::string ziffern(4000, '9');
    EXPECT_GT(Sprechdauer(ziffern), Sprechdauer("9999999"));
}

} // namespace
