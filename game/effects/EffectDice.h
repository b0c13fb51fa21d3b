#pragma once
#include <cstdint>

// Draws for looks only (which colour a light flashes, when a crowd starts to move), kept apart
// from the game's seeded stream so that an effect never shifts what a match draws.
class EffectDice {
public:
    explicit EffectDice(uint64_t seed = 0x9e3779b97f4a7c15ULL) : state_(seed) {}
    // Uniform over [low, high].
    float range(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 40) / 16777215.0f; }
    // Uniform over 0 .. n-1; 0 when n < 1.
    int below(int n) { return n < 1 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t next() {
        // splitmix64
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};
