#include "game/rules/ScoringFigures.h"

#include <gtest/gtest.h>

namespace {

BallRecord ball(int runs, bool wicket = false, bool hit = true, bool wide = false) {
    BallRecord b;
    b.runs = runs;
    b.wicket = wicket;
    b.hit = hit;
    b.wide = wide;
    return b;
}

} // namespace

// Wides add runs but no ball; shares are of legal balls; a wicket off the bat counts as caught.
TEST(ScoringFigures, CountsAsTheScorerDoes) {
    MatchRecord won;
    won.result = "WIN";
    won.balls = {ball(1),
                 ball(0),
                 ball(4),
                 ball(6),
                 ball(1, false, false, true),
                 ball(0, true, true),
                 ball(3),
                 ball(2),
                 ball(0, true, false),
                 ball(0),
                 ball(1),
                 ball(0)};
    MatchRecord lost;
    lost.result = "LOST";
    lost.balls = {ball(0)};
    const ScoringFigures f = ScoringFigures::of({won, lost});
    EXPECT_EQ(f.matches, 2);
    EXPECT_DOUBLE_EQ(f.winRate(), 50.0);
    EXPECT_EQ(f.balls, 12);
    EXPECT_EQ(f.runs, 18);
    EXPECT_DOUBLE_EQ(f.runsPerOver(), 9.0);
    EXPECT_DOUBLE_EQ(f.share(f.dots), 50.0);
    EXPECT_EQ(f.singles, 2);
    EXPECT_EQ(f.twos, 1);
    EXPECT_EQ(f.threes, 1);
    EXPECT_EQ(f.fours, 1);
    EXPECT_EQ(f.sixes, 1);
    EXPECT_DOUBLE_EQ(f.ballsPerWicket(), 6.0);
    EXPECT_EQ(f.caught, 1);
    EXPECT_EQ(f.bowled, 1);
    EXPECT_DOUBLE_EQ(f.widesPerOver(), 0.5);
}

// A no-ball is no legal ball and its run is in the total; the free hit after it is a legal ball
// like any other.
TEST(ScoringFigures, NoBallsAreExtrasAndFreeHitsLegalBalls) {
    MatchRecord m;
    BallRecord noBall = ball(5); // a four off it
    noBall.noBall = true;
    BallRecord freeHit = ball(6);
    freeHit.freeHit = true;
    m.balls = {ball(1), noBall, freeHit, ball(0), ball(0), ball(0), ball(1)};
    const ScoringFigures f = ScoringFigures::of({m});
    EXPECT_EQ(f.balls, 6);
    EXPECT_EQ(f.noBalls, 1);
    EXPECT_EQ(f.freeHits, 1);
    EXPECT_EQ(f.runs, 13);
    EXPECT_DOUBLE_EQ(f.noBallsPerOver(), 1.0);
    EXPECT_EQ(f.sixes, 1);
    EXPECT_EQ(noBall.batRuns(), 4);
}
