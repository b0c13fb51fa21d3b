#include "game/rules/RealisticPlay.h"

#include "engine/core/Random.h"
#include "game/match/DeliveryTable.h"

#include <gtest/gtest.h>

using engine::Vector3;

// The ball's line decides: one that would pass outside off, over the bails or that has already
// gone by does not break the stumps; one that hits them does, whatever its height now.
TEST(RealisticPlay, OnlyALineThatHitsTheStumpsBreaksThem) {
    const RealisticNumbers n;
    const Vector3 stumps(0, 0, -10);
    struct Case {
        Vector3 position, velocity;
        bool hits;
    } cases[] = {
        {{0.05f, 0.4f, -9.2f}, {0.0f, -1.0f, -20.0f}, true},
        {{0.40f, 0.4f, -9.2f}, {0.0f, -1.0f, -20.0f}, false}, // wide of off stump
        {{0.30f, 0.4f, -9.2f}, {-8.0f, 0.0f, -20.0f}, true}, // angling in onto them
        {{0.00f, 1.2f, -9.2f}, {0.0f, 0.0f, -20.0f}, false}, // over the bails
        {{0.00f, 0.4f, -10.8f}, {0.0f, 0.0f, -20.0f}, false}, // already past
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealisticPlay::wouldHitStumps(c.position, c.velocity, stumps, n), c.hits)
            << c.position.x << "," << c.position.y << "," << c.position.z;
}

// The computer bowler strays at the set rate even where the table's range holds no wide, and a
// wide the table draws is replaced by a delivery in range.
TEST(RealisticPlay, TheBowlersWidesComeAtTheirRate) {
    RealisticNumbers n;
    n.wideChance = 0.05f;
    int wideDraw = -1;
    for (int d = 0; DeliveryTable::forDraw(d); ++d)
        if (DeliveryTable::forDraw(d)->type == BallThrowPower::WIDE) wideDraw = d;
    ASSERT_GE(wideDraw, 0);
    const int range = DeliveryTable::drawRange(0);
    engine::Random::InitState(11);
    int wides = 0;
    const int balls = 20000;
    for (int i = 0; i < balls; ++i) {
        const int d = RealisticPlay::bowlerDraw(i % range, range, n);
        if (d == wideDraw)
            ++wides;
        else
            EXPECT_LT(d, range);
    }
    EXPECT_NEAR(static_cast<double>(wides) / balls, 0.05, 0.006);
    n.wideChance = 0.0f;
    for (int i = 0; i < 200; ++i) EXPECT_NE(RealisticPlay::bowlerDraw(wideDraw, wideDraw + 1, n), wideDraw);
}
