/*
 * Pins the wording of the counts of comparisons and exchanges: each noun is singular at exactly
 * one and plural at the other tested numbers, zero and 21 included.
 */
#include "module/modzahlenreigen.h"

#include <gtest/gtest.h>

using modZahlenreigen::Zaehlerstand;

TEST(Zaehlerstand, SaysOneInTheSingular) {
    EXPECT_EQ(Zaehlerstand(0, 0), "0 Vergleiche, 0 Vertauschungen");
    EXPECT_EQ(Zaehlerstand(1, 0), "1 Vergleich, 0 Vertauschungen");
    EXPECT_EQ(Zaehlerstand(1, 1), "1 Vergleich, 1 Vertauschung");
    EXPECT_EQ(Zaehlerstand(2, 1), "2 Vergleiche, 1 Vertauschung");
    EXPECT_EQ(Zaehlerstand(21, 11), "21 Vergleiche, 11 Vertauschungen");
    EXPECT_EQ(Zaehlerstand(166749, 4950), "166749 Vergleiche, 4950 Vertauschungen");
}
