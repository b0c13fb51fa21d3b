#include "game/rules/ChaseTarget.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Hands out `values` in turn, then the last one again.
ChaseTarget::Draw fixed(std::vector<float> values) {
    return [values, i = size_t{0}]() mutable { return values[std::min(i++, values.size() - 1)]; };
}
} // namespace

// The chase is one more than a first innings inside the band for its difficulty and overs: the
// lowest draws give the band's foot, the highest its top, the middle its centre.
TEST(ChaseTarget, TheTargetLiesInTheBandOfItsDifficulty) {
    RealisticNumbers n;
    n.firstInningsRunsPerOver = {9.0f, 8.4f, 7.8f, 7.2f};
    n.firstInningsSpread = 2.0f;
    const struct Case {
        int overs, difficulty;
        std::vector<float> draws;
        int target;
    } cases[] = {
        {4, 1, {0.5f, 0.5f}, 35}, // 8.4 an over: 33.6 runs
        {4, 1, {0.0f, 0.0f}, 27}, // 6.4 an over
        {4, 1, {1.0f, 1.0f}, 43}, // 10.4 an over
        {20, 0, {0.5f, 0.5f}, 181}, {2, 3, {0.5f, 0.5f}, 15},
        {4, 7, {0.5f, 0.5f}, 30}, // past the table: the easiest side
        {4, -2, {0.5f, 0.5f}, 37}, // before it: the hardest
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChaseTarget::target(c.overs, c.difficulty, n, fixed(c.draws)), c.target)
            << c.overs << " overs, difficulty " << c.difficulty;
}

// However wide the spread, a side makes at least a run an over.
TEST(ChaseTarget, AFirstInningsMakesAtLeastARunAnOver) {
    RealisticNumbers n;
    n.firstInningsRunsPerOver = {2.0f, 2.0f, 2.0f, 2.0f};
    n.firstInningsSpread = 6.0f;
    EXPECT_EQ(ChaseTarget::firstInnings(5, 1, n, fixed({0.0f})), 5);
}

// The shipped figures are real T20 ones: first innings inside 7 to 9.6 an over, no-balls inside
// 0.1 to 0.3 an over.
TEST(ChaseTarget, TheShippedFiguresAreRealOnes) {
    const RealisticNumbers shipped = RealisticNumbers::read(RealisticNumbers::file);
    for (float perOver : shipped.firstInningsRunsPerOver) {
        EXPECT_GE(perOver, 7.0f);
        EXPECT_LE(perOver, 9.6f);
    }
    EXPECT_GT(shipped.noBallChance * 6.0f, 0.1f);
    EXPECT_LT(shipped.noBallChance * 6.0f, 0.3f);
}
