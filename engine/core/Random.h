#pragma once
#include <cstdint>

namespace engine {

// Seeded draws, identical on every platform (own generator and mapping, no std distributions).
class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform over [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform over [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform over [0, 1].
    static float value();
    static uint32_t nextU32();
};

} // namespace engine
