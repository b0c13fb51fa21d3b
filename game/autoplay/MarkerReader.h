#pragma once
#include "game/match/DeliveryTable.h"

#include <optional>
#include <vector>

class Hint;

// What the pitch marker tells the batsman before the run-up ends: where the ball will land and
// which of its pictures is up. Two kinds of delivery whose spots lie closer than an eye can
// tell apart on the pitch read as one sight, so a reading can name several deliveries.
class MarkerReader {
public:
    // Spots nearer than this (metres on the pitch) cannot be told apart.
    static constexpr float tolerance = 0.3f;

    struct Sight {
        float x = 0.0f, z = 0.0f;
        int picture = 0; // 1..5, 0 when none is shown
    };

    // The marker as it stands, or nothing when it is not on show.
    static std::optional<Sight> look(const Hint& hint);
    // The deliveries that show this sight, nearest spot first; empty when none does.
    static std::vector<BallThrowPower> candidates(const Sight& sight);
};
