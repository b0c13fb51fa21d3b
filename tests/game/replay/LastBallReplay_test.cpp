#include "../match/BallTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/replay/LastBallReplay.h"
#include "game/replay/LastBallTrace.h"

using engine::TimeHold;
using engine::TimeScale;
using engine::Vector3;

// Between two frames the ball is where the time says; frozen frames add nothing, so a paused
// delivery replays without a standstill.
TEST(LastBallTraceTest, PlacesTheBallByGameTimeAndSkipsFrozenFrames) {
    LastBallTrace trace;
    trace.add({0, 0, 0}, 0.0f);
    trace.add({1, 0, 0}, 0.5f);
    trace.add({1, 0, 0}, 0.0f); // frozen: dropped
    trace.add({1, 2, 0}, 0.5f);
    ASSERT_EQ(trace.samples().size(), 3u);
    EXPECT_FLOAT_EQ(trace.length(), 1.0f);
    const struct {
        float seconds;
        Vector3 expected;
    } cases[] = {{-1.0f, {0, 0, 0}}, {0.25f, {0.5f, 0, 0}}, {0.75f, {1, 1, 0}}, {5.0f, {1, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const Vector3 at = trace.at(c.seconds);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f);
    }
}

namespace {
class LastBallReplayTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        ground({200, 1, 200});
        ball = matchBall();
        replay = &LastBallReplay::build(*engine::GameObject::Create("ground root"), *ball);
        frames(1);
    }
    void TearDown() override {
        TimeScale::reset();
        BallTest::TearDown();
    }
    // A delivery down the pitch that ends idle after `seconds` of flight.
    void bowl(float seconds) {
        ball->show();
        ball->transform().setPosition(kRelease);
        ball->rb->setVelocity({0, 2, -20});
        ball->state = Ball::BallState::throww;
        frames(static_cast<int>(seconds * 60));
        ball->state = Ball::BallState::idle;
        frames(static_cast<int>(LastBallReplay::settleSeconds * 60) + 2);
    }
    Ball* ball = nullptr;
    LastBallReplay* replay = nullptr;
};
} // namespace

TEST_F(LastBallReplayTest, KeepsOnlyTheLastDeliveryFromItsRelease) {
    EXPECT_TRUE(replay->lastBall().empty());
    replay->replayLastBall();
    EXPECT_FALSE(replay->replaying()) << "nothing to show before the first ball";

    bowl(0.5f);
    const float first = replay->lastBall().length();
    bowl(1.0f);
    const LastBallTrace& trace = replay->lastBall();
    EXPECT_GT(trace.length(), first) << "the second delivery replaced the first";
    EXPECT_NEAR(trace.length(), 1.0f + LastBallReplay::settleSeconds, 0.1f);
    EXPECT_NEAR(trace.samples().front().position.z, kRelease.z, 0.5f);
}

// The replay plays the ball at full speed, then slowed, on its own ball and camera; the frozen
// match under it does not move, and its hold is gone afterwards with the panel's own still there.
TEST_F(LastBallReplayTest, ShowsTheBallTwiceAndLeavesTheFrozenMatchAsItWas) {
    bowl(1.0f);
    TimeScale::hold(TimeHold::OverInfo, 0.0f);
    const Vector3 ballAt = ball->transform().position();
    const Vector3 ballVelocity = ball->rb->velocity();
    const size_t recorded = replay->lastBall().samples().size();

    replay->replayLastBall();
    ASSERT_TRUE(replay->replaying());
    EXPECT_TRUE(replay->rig->activeSelf());
    EXPECT_TRUE(TimeScale::holds(TimeHold::Replay));
    EXPECT_FLOAT_EQ(TimeScale::effective(), 0.0f);

    const float length = replay->lastBall().length();
    int frame = 0;
    float travelled = 0.0f;
    Vector3 last = replay->replayBall->transform().position();
    while (replay->replaying() && frame < 60 * 30) {
        frames(1);
        ++frame;
        travelled += Vector3::Distance(last, replay->replayBall->transform().position());
        last = replay->replayBall->transform().position();
    }
    EXPECT_FALSE(replay->replaying());
    const float shown = static_cast<float>(frame) / 60.0f;
    // Full speed, then slowed, each held a moment on the ball's last place.
    EXPECT_NEAR(shown, length * (1.0f + 1.0f / LastBallReplay::slowRate) + 2 * 0.6f, 0.1f);
    EXPECT_GT(travelled, 2 * 10.0f) << "the replay ball went down the pitch twice";

    EXPECT_FALSE(replay->rig->activeSelf());
    EXPECT_FALSE(TimeScale::holds(TimeHold::Replay));
    EXPECT_TRUE(TimeScale::holds(TimeHold::OverInfo));
    EXPECT_EQ(ball->transform().position(), ballAt);
    EXPECT_EQ(ball->rb->velocity(), ballVelocity);
    EXPECT_EQ(replay->lastBall().samples().size(), recorded) << "watching records nothing";
}
