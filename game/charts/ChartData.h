#pragma once
#include "engine/core/Vector3.h"
#include "game/record/MatchRecord.h"

#include <vector>

// What the three match charts show, taken from the ball-by-ball record: the wagon wheel (where
// each scoring stroke went), the worm (runs against balls, with the target) and the Manhattan
// (runs in each over, with its wickets).
namespace ChartData {

struct Stroke {
    engine::Vector2 to; // where it went, field metres (x across, z along the pitch)
    int runs = 0;
};
std::vector<Stroke> wagonWheel(const MatchRecord& match, float ropeRadius);

struct Worm {
    std::vector<int> runsAfter; // the total after each ball, from 0 before the first
    std::vector<int> wicketBalls; // the balls (1-based) a wicket fell on
    int balls = 0; // the innings' length in balls
    int target = 0;
};
Worm worm(const MatchRecord& match);

struct Over {
    int runs = 0, wickets = 0;
};
std::vector<Over> manhattan(const MatchRecord& match);

} // namespace ChartData
