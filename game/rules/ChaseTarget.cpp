/*
 * Draws a first-innings total from the difficulty's mean rate and two uniform numbers.
 */
#include "game/rules/ChaseTarget.h"

#include <algorithm>
#include <cmath>

namespace ChaseTarget {

int firstInnings(int overs, int difficulty, const RealisticNumbers& n, const Draw& draw) {
    const auto level =
        static_cast<size_t>(std::clamp(difficulty, 0, static_cast<int>(n.firstInningsRunsPerOver.size()) - 1));
    const float u1 = draw();
    const float u2 = draw();
    // With draws 0.5 and 0.75 at difficulty 0, 9.2 + 2.4 * 0.25 = 9.8 an over.
    const float perOver = std::max(1.0f, n.firstInningsRunsPerOver[level] + n.firstInningsSpread * (u1 + u2 - 1.0f));
    return static_cast<int>(std::lround(perOver * static_cast<float>(std::max(overs, 1))));
}

} // namespace ChaseTarget
