#include "../scenes/MatchFiguresFixture.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace {

class BowlerTest : public MatchFiguresTest {
protected:
    bool countdownRunning() const { return engine::World::get().scheduler().isRunning(gm->machineSystem); }
    // Releases over `seconds`: the ball going into flight.
    int releasesOver(float seconds) {
        int releases = 0;
        Ball::BallState last = ball->state;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            if (ball->state == Ball::BallState::throww && last != Ball::BallState::throww) ++releases;
            last = ball->state;
        }
        return releases;
    }
};

} // namespace

// The exit dialog pauses and resumes the start-lights countdown; dismissed during a
// plain run-up it must not add a release of its own.
TEST_F(BowlerTest, TheExitDialogResumesOnlyACountdownItInterrupted) {
    gm->readyBowler();
    gm->BowlerScript->DoThrow();
    frames(30);
    gm->BowlerScript->stopco();
    gm->BowlerScript->resumeStoppedCountdown();
    EXPECT_FALSE(countdownRunning());
    EXPECT_EQ(releasesOver(6.0f), 1);

    gm->readyBowler();
    gm->BowlerScript->startco();
    frames(60);
    gm->BowlerScript->stopco();
    EXPECT_FALSE(countdownRunning());
    gm->BowlerScript->resumeStoppedCountdown();
    EXPECT_TRUE(countdownRunning());
    EXPECT_EQ(releasesOver(5.0f), 1) << "the lights end in the release";
}
