#pragma once
#include <cstdint>

// The bot's own seeded draws (PCG32), kept apart from the game's stream so that what the bot
// decides never shifts what the bowler draws, and the same seed replays the same run.
class BotRandom {
public:
    explicit BotRandom(uint64_t seed);

    uint32_t next();
    // Uniform over [0, 1).
    double uniform();
    // Uniform over 0 .. n-1; 0 when n < 1.
    int below(int n);
    // Standard normal (mean 0, deviation 1).
    double normal();

private:
    uint64_t state_ = 0;
};
