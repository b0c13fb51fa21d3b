#include "game/charts/ChartData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

BallRecord ball(int over, int runs, bool wicket = false) {
    BallRecord b;
    b.over = over;
    b.runs = runs;
    b.wicket = wicket;
    return b;
}

MatchRecord twoOvers() {
    MatchRecord m;
    m.overs = 3;
    m.target = 20;
    m.balls = {ball(0, 1), ball(0, 4), ball(0, 0, true), ball(0, 2),      ball(0, 0),
               ball(0, 6), ball(1, 1), ball(1, 0, true), ball(1, 0, true)};
    return m;
}

} // namespace

// The worm climbs by each ball's runs from nought and marks the balls wickets fell on; the
// Manhattan sums each over and keeps the overs not yet bowled, empty.
TEST(ChartData, WormAndManhattanFollowTheBalls) {
    const MatchRecord m = twoOvers();
    const ChartData::Worm w = ChartData::worm(m);
    EXPECT_EQ(w.runsAfter, (std::vector<int>{0, 1, 5, 5, 7, 7, 13, 14, 14, 14}));
    EXPECT_EQ(w.wicketBalls, (std::vector<int>{3, 8, 9}));
    EXPECT_EQ(w.balls, 18);
    EXPECT_EQ(w.target, 20);

    const std::vector<ChartData::Over> overs = ChartData::manhattan(m);
    ASSERT_EQ(overs.size(), 3u);
    EXPECT_EQ(overs[0].runs, 13);
    EXPECT_EQ(overs[0].wickets, 1);
    EXPECT_EQ(overs[1].runs, 1);
    EXPECT_EQ(overs[1].wickets, 2);
    EXPECT_EQ(overs[2].runs, 0);
}

// Only strokes that scored are drawn: a run goes to where the ball came down, a boundary to the
// rope along the shot's line, and a dot, a wide or a miss not at all.
TEST(ChartData, TheWagonWheelDrawsScoringStrokesToWhereTheyWent) {
    MatchRecord m;
    BallRecord single = ball(0, 1);
    single.hit = true;
    single.landing = BallRecord::Point{-12.0f, 5.0f};
    BallRecord six = ball(0, 6);
    six.hit = true;
    six.shot = BallRecord::Velocity{0.0f, 10.0f, 30.0f}; // straight back over the bowler
    BallRecord dot = ball(0, 0);
    dot.hit = true;
    dot.landing = BallRecord::Point{3.0f, 3.0f};
    BallRecord wide = ball(0, 1);
    wide.wide = true;
    BallRecord edgedFour = ball(0, 4);
    edgedFour.hit = true;
    edgedFour.landing = BallRecord::Point{0.0f, -20.0f}; // fine behind the keeper, then to the rope
    m.balls = {single, six, dot, wide, edgedFour};

    const std::vector<ChartData::Stroke> strokes = ChartData::wagonWheel(m, 65.0f);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].runs, 1);
    EXPECT_FLOAT_EQ(strokes[0].to.x, -12.0f);
    EXPECT_FLOAT_EQ(strokes[0].to.y, 5.0f);
    EXPECT_EQ(strokes[1].runs, 6);
    EXPECT_NEAR(strokes[1].to.x, 0.0f, 1e-4f);
    EXPECT_NEAR(strokes[1].to.y, 65.0f, 1e-3f);
    EXPECT_EQ(strokes[2].runs, 4);
    EXPECT_NEAR(strokes[2].to.y, -65.0f, 1e-3f);
}
