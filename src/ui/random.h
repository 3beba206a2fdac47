#pragma once

#include <cstdint>
#include <random>

namespace ui {

// Evenly spread fractions in [0, 1), reseedable.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // 53 random bits scaled into [0, 1): never 1 itself.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

} // namespace ui
