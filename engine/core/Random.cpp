/*
 * Produces random numbers from one shared 64-bit state that nextU32 advances. The ranged draws all
 * go through it, so a repeatable sequence needs the same seed and the same order of calls.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
// PCG32 (O'Neill): small state, good statistics, fully specified arithmetic.
uint64_t gState = 0x853c49e6748fea9bULL;
// The increment must stay odd for the generator to reach its full period.
constexpr uint64_t kInc = 0xda3e39cb94b95bdbULL;
} // namespace

uint32_t Random::nextU32() {
    uint64_t old = gState;
    gState = old * 6364136223846793005ULL + kInc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Masking with 31 makes a rotation of 0 shift by 0 instead of 32, which would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

void Random::InitState(uint64_t seed) {
    gState = 0;
    nextU32();
    gState += seed;
    nextU32();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the top six values are redrawn.
    uint64_t r;
    do {
        r = nextU32();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// Dividing by 2^32 - 1 rather than 2^32 lets the largest draw reach exactly 1.
float Random::value() { return static_cast<float>(nextU32() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace engine
