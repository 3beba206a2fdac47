/*
 * Checks that random fractions stay at or above 0 and below 1, and that a seed fixes their
 * sequence.
 */
#include "ui/random.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Random, FractionsStayInTheHalfOpenUnitInterval) {
    ui::RandomGenerator generator(20050101);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const double r = generator.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Spread over the whole interval, not bunched.
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(Random, EvenTheLargestDrawIsBelowOne) {
    EXPECT_EQ(ui::RandomGenerator::fraction(0), 0.0);
    // As a double the largest 64-bit value rounds up to 2^64, so simply dividing it by 2^64 would
    // give exactly 1.
    EXPECT_LT(ui::RandomGenerator::fraction(std::numeric_limits<std::uint64_t>::max()), 1.0);
    EXPECT_GT(ui::RandomGenerator::fraction(std::numeric_limits<std::uint64_t>::max()), 0.999);
}

TEST(Random, TheSameSeedGivesTheSameFractions) {
    ui::RandomGenerator a(7), b(1);
    // b began with another seed, so seeding must replace its state completely.
    b.seed(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.next(), b.next());
}

} // namespace
