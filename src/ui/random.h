#pragma once

#include <cstdint>
#include <random>

namespace ui {

// Evenly spread fractions in [0, 1), reseedable.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    double next() { return fraction(engine_()); }
    // The top 53 bits of a draw scaled into [0, 1): exact in a double, so never 1 itself.
    static double fraction(std::uint64_t bits) {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace ui
