#pragma once
#include "game/rules/RealisticNumbers.h"
#include "game/rules/ShotFate.h"

#include <functional>
#include <vector>

// The realistic fate of a struck ball, from the shot's line, loft and quality and where the
// fielders stand: how far it carries, whether a fielder gets under it (and holds it), whether one
// cuts it off on the ground before the rope, and how many runs the batsmen make while the ball is
// gathered and thrown to the nearer end.
namespace ShotJudge {

struct Shot {
    FieldPoint striker; // the batsman's stumps
    FieldPoint otherEnd; // the bowler's stumps
    FieldPoint line; // the shot's direction (need not be unit length)
    float loftDegrees = 0.0f;
    int quality = 1; // 0 middled, 1 fair, 2 mishit
    std::vector<FieldPoint> fielders;
};

// Uniform numbers in [0, 1): the match's seeded random stream, or a fixed list in tests.
using Draw = std::function<float()>;

ShotFate judge(const Shot& shot, const RealisticNumbers& numbers, const Draw& draw);

// Runs made when the ball is back at the stumps `returnSeconds` after the stroke (before overthrows).
int runsBefore(float returnSeconds, const RealisticNumbers& numbers);

} // namespace ShotJudge
