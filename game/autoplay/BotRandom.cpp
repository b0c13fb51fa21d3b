#include "game/autoplay/BotRandom.h"

#include <cmath>
#include <numbers>

namespace {
// A stream of its own: another increment than the game's generator.
constexpr uint64_t kIncrement = 0x9e3779b97f4a7c15ULL | 1u;
} // namespace

BotRandom::BotRandom(uint64_t seed) {
    next();
    state_ += seed;
    next();
}

uint32_t BotRandom::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double BotRandom::uniform() { return next() / 4294967296.0; }

int BotRandom::below(int n) {
    if (n < 1) return 0;
    return static_cast<int>(uniform() * n);
}

double BotRandom::normal() {
    // Box-Muller; 1 - u keeps the logarithm away from zero.
    const double u = 1.0 - uniform(), v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}
