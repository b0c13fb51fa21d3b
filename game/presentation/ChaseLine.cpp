/*
 * Turns the match counters into the two chase texts, six balls to the over: target 50, score 38, 5
 * overs, overno 3 and ballno 2 leave 12 runs off 30 - 20 = 10 balls, a rate of 7.20.
 */
#include "game/presentation/ChaseLine.h"

#include <algorithm>
#include <cstdio>

ChaseLine ChaseLine::of(int target, int score, int maxOver, int overno, int ballno) {
    const int runs = target - score;
    const int balls = std::max(0, maxOver * 6 - (overno * 6 + ballno));
    if (runs <= 0) return {"Target reached", ""};
    ChaseLine line{"Need " + std::to_string(runs) + " off " + std::to_string(balls) + (balls == 1 ? " ball" : " balls"),
                   ""};
    if (balls > 0) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "Required rate %.2f", static_cast<double>(runs) * 6.0 / balls);
        line.rate = rate;
    }
    return line;
}
