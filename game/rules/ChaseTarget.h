#pragma once
#include "game/rules/RealisticNumbers.h"

#include <functional>

// The chase under realistic scoring: the computer side's first innings is drawn from real T20
// scoring for the overs and the match's difficulty, and the player needs one run more.
namespace ChaseTarget {

// Uniform numbers in [0, 1): the match's seeded random stream, or a fixed list in tests.
using Draw = std::function<float()>;

// The runs the first innings made: runs an over within +- the spread (a triangle, most often
// near the middle), never below one an over.
int firstInnings(int overs, int difficulty, const RealisticNumbers& numbers, const Draw& draw);

inline int target(int overs, int difficulty, const RealisticNumbers& numbers, const Draw& draw) {
    return firstInnings(overs, difficulty, numbers, draw) + 1;
}

} // namespace ChaseTarget
