/*
 * Drives the batsman through whole frames and checks how his strokes, his place and the ball
 * depend on each other. playAnimation sets the state and the animator's parameters, the running
 * clip then raises the bat contact event that reaches the ball, and near its end the batsman goes
 * back to idle and to his place. Most checks therefore need a number of frames to pass between the
 * request and its result.
 */
#include "../scenes/MatchFiguresFixture.h"

#include <string>

using engine::Vector3;
using S = PlayerAnimState;

namespace {

class PlayerTest : public MatchFiguresTest {
protected:
    // The base set-up builds the match and its figures, so it has to run before the two pointers
    // are taken from them.
    void SetUp() override {
        MatchFiguresTest::SetUp();
        player = gm->BatScript;
        animator = figures.batman->GetComponent<engine::Animator>();
    }
    Player* player = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace

TEST_F(PlayerTest, EachStrokePlaysItsClipOnTheStrokesBlend) {
    // Square and drive share blend 13, so the blend alone does not tell which of them is being
    // played; the state does.
    const std::pair<S, float> table[] = {
        {S::pull, 0},   {S::straight, 1}, {S::sweep, 2},  {S::cover, 3},      {S::cut, 4},      {S::front, 5},
        {S::gotHit, 6}, {S::reverse, 7},  {S::hock, 8},   {S::helicoptor, 9}, {S::defence, 10}, {S::flick, 11},
        {S::uper, 12},  {S::square, 13},  {S::drive, 13}, {S::leave, 14},
    };
    for (const auto& [stroke, blend] : table) {
        SCOPED_TRACE(static_cast<int>(stroke));
        player->playAnimation(static_cast<int>(stroke));
        EXPECT_EQ(player->state, stroke);
        EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), blend);
        EXPECT_TRUE(animator->GetBool("bating"));
        frames(2);
        EXPECT_EQ(animator->currentStateName(), "strokes");
        // The reset and the frames after it let the animator settle before the next stroke is
        // asked for.
        player->reset();
        frames(20);
    }
}

TEST_F(PlayerTest, AskedForTheStrokeHeIsPlayingHeIsResetToHisPlaceFirst) {
    const Vector3 place = player->initailPosition;
    const Vector3 across = place + Vector3{0.4f, 0.0f, 0.0f};

    player->playAnimation(static_cast<int>(S::cover));
    figures.batman->transform().setPosition(across);
    player->playAnimation(static_cast<int>(S::drive));
    EXPECT_EQ(figures.batman->transform().position(), across) << "another stroke keeps him where he is";

    // The same stroke again, with him still 0.4 to the side: this time the request itself puts him
    // back, with no frame in between.
    player->playAnimation(static_cast<int>(S::drive));
    EXPECT_EQ(figures.batman->transform().position(), place);
    EXPECT_EQ(player->state, S::drive);
    EXPECT_TRUE(animator->GetBool("bating"));
}

TEST_F(PlayerTest, NineTenthsThroughAStrokeHeIsBackAndADeadBallGoesOn) {
    // The ball is ended before the stroke starts, so that the end of the stroke finds a dead ball
    // and moves on to the next delivery.
    gm->flow.ended(outcomeOfCode(5));
    player->playAnimation(static_cast<int>(S::cover));
    figures.batman->transform().setPosition(player->initailPosition + Vector3{0.4f, 0.0f, 0.0f});
    frames(30);
    EXPECT_EQ(player->state, S::cover);
    frames(40); // the cover drive's clip is a second long
    EXPECT_EQ(player->state, S::idle);
    EXPECT_FALSE(animator->GetBool("bating"));
    EXPECT_EQ(figures.batman->transform().position(), player->initailPosition);
    EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "the next delivery is being prepared";
    EXPECT_TRUE(gm->bowlercam->activeSelf());
}

TEST_F(PlayerTest, TheBatContactEventOfTheStrokeReachesTheBall) {
    prepare(BallThrowPower::ZERO);
    ball->casee = BallHitCase::BEST;
    launch({0.0f, 0.6f, -2.0f}, Vector3::zero(), Ball::BallState::throww);
    ball->Hide(); // held inside the hit window
    frames(1);
    player->playAnimation(static_cast<int>(S::cover));
    // The contact event lies between these two waits: 12 frames into the stroke the ball is still
    // a thrown one, and by frame 32 it has been struck.
    frames(12);
    EXPECT_EQ(ball->state, Ball::BallState::throww) << "before the bat comes down";
    frames(20);
    EXPECT_EQ(ball->state, Ball::BallState::moving);
    EXPECT_TRUE(ball->gotHit);
}

TEST_F(PlayerTest, ShufflesAcrossToKeepTheBallPassingAtHisRight) {
    ball->Hide();
    ball->transform().setPosition({0.9f, 0.6f, 0.0f});
    ball->state = Ball::BallState::throww;
    // Long enough for him to finish his walk. He stops 0.7 short of the ball's x, at 0.2 for a
    // ball at 0.9, and his z does not change.
    frames(600);
    const Vector3 at = figures.batman->transform().position();
    EXPECT_NEAR(at.x, 0.9f - 0.7f, 0.01f);
    EXPECT_FLOAT_EQ(at.z, player->initailPosition.z);
}
