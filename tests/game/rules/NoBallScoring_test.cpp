#include "../support/MatchSceneFixture.h"
#include "game/presentation/ScoreBoardMenu.h"

using GM = MenuManger::GAMEMODE;

namespace {

class NoBallScoringTest : public MatchSceneTest {
protected:
    GameManager& innings() {
        GameManager& gm = loadMatch(GM::OFF);
        gm.isGameRunning = true;
        gm.ballno = 2;
        gm.overno = gm.score = gm.wiketno = gm.current = 0;
        gm.player1index = 0;
        gm.player2index = 1;
        gm.player1score = gm.player2score = gm.player1ball = gm.player2ball = 0;
        gm.target = 100;
        return gm;
    }
    // One ball from its preparation to its count: `noBall` as the umpire calls it at release,
    // `outcome` how it ended.
    void bowl(GameManager& gm, bool noBall, BallOutcome outcome) {
        gm.flow.prepared();
        if (noBall) gm.flow.calledNoBall();
        gm.flow.ended(outcome);
        gm.addBall();
    }
    ScoreBoardMenu& card() { return *GameManager::scoreBoard(); }
};

} // namespace

// A no-ball gives the side one run, none to the striker, and is bowled again: no ball on the over,
// the striker's card or his balls faced at the crease.
TEST_F(NoBallScoringTest, ANoBallAddsARunAndIsNotCounted) {
    GameManager& gm = innings();
    bowl(gm, true, BallOutcome::DeadBall);
    EXPECT_EQ(gm.score, 1);
    EXPECT_EQ(gm.player1score, 0);
    EXPECT_EQ(gm.ballno, 2);
    EXPECT_EQ(gm.player1ball, 0);
    EXPECT_EQ(card().entries[0].nOfballs, 0);
    EXPECT_EQ(gm.current, 0);
}

// The ball after a no-ball is a free hit, and stays one through a wide or a second no-ball, until a
// ball is counted.
TEST_F(NoBallScoringTest, TheFreeHitLastsUntilABallIsCounted) {
    GameManager& gm = innings();
    const struct Step {
        bool noBall;
        BallOutcome outcome;
        bool freeHitAfter; // the next ball's
    } steps[] = {
        {false, BallOutcome::DeadBall, false}, {true, BallOutcome::DeadBall, true},   {false, BallOutcome::Wide, true},
        {true, BallOutcome::DeadBall, true},   {false, BallOutcome::DeadBall, false},
    };
    for (const Step& s : steps) {
        bowl(gm, s.noBall, s.outcome);
        gm.flow.prepared();
        EXPECT_EQ(gm.flow.freeHit(), s.freeHitAfter) << "after ball " << (&s - steps);
        EXPECT_EQ(gm.flow.spared(), s.freeHitAfter);
    }
    EXPECT_EQ(gm.score, 2);
    EXPECT_EQ(gm.ballno, 4); // the two legal balls
}

// The no-ball's run is a run like any other for the chase: reaching the target with it wins.
TEST_F(NoBallScoringTest, ANoBallsRunCanWinTheChase) {
    GameManager& gm = innings();
    gm.score = 99;
    bowl(gm, true, BallOutcome::DeadBall);
    EXPECT_EQ(gm.score, 100);
    EXPECT_FALSE(gm.isGameRunning);
}
