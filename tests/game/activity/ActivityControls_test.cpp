// The pieces of the warm-up that need no scene: the stick's steering, the bot's aim and the
// --match value that reaches a task.
#include "game/activity/RunnerMovement.h"
#include "game/autoplay/ActivityBot.h"
#include "game/modes/MatchLauncher.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Vector2;
using engine::Vector3;

namespace {
void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(RunnerMovementSteering, TheStickIsReadInTheCameraHeadingOnTheGround) {
    struct Case {
        Vector2 stick;
        Vector3 heading;
        Vector3 velocity;
    };
    const Case cases[] = {
        {{0, 1}, {0, 0, 1}, {0, 0, 4}}, // up: ahead
        {{1, 0}, {0, 0, 1}, {4, 0, 0}}, // right: to the camera's right
        {{0, 1}, {1, -0.5f, 0}, {4, 0, 0}}, // a camera looking down and along +x
        {{-1, 0}, {1, 0, 0}, {0, 0, 4}}, // left of +x is +z (y up, z forward)
        {{0.5f, 0}, {0, -1, 0}, {2, 0, 0}}, // straight down: +z is taken as ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << "," << c.stick.y);
        expectNear(RunnerMovement::velocityFor(c.stick, c.heading, 4.0f), c.velocity);
    }
}

TEST(ActivityBotAim, TheThumbPointsTheRunnerAtItsAim) {
    // Steering with the thumb and reading the stick are inverse of each other.
    for (Vector3 heading : {Vector3{0, 0, 1}, Vector3{1, 0, 1}, Vector3{-1, -0.3f, 0.2f}})
        for (Vector3 way : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{-2, 0, -3}}) {
            const Vector2 thumb = ActivityBot::thumbFor(way, heading, 100.0f);
            const Vector3 v = RunnerMovement::velocityFor({thumb.x / 100.0f, thumb.y / 100.0f}, heading, 1.0f);
            expectNear(v, way.normalized());
        }
}

TEST(ActivityBotAim, AConeInTheWayIsPassedOnItsFreerSide) {
    const Vector3 from{0, 0, 0}, goal{0, 0, 20};
    EXPECT_EQ(ActivityBot::aimPoint(from, goal, {}).z, 20.0f);
    // Off the way, or behind: ignored.
    const Vector3 clear = ActivityBot::aimPoint(from, goal, {{2.5f, 0, 5}, {0, 0, -3}});
    expectNear(clear, goal);
    // Slightly left of the way: passed on the right, just beyond it; the nearer of two first.
    const Vector3 aim = ActivityBot::aimPoint(from, goal, {{-0.3f, 0, 12}, {-0.2f, 0, 6}});
    EXPECT_GT(aim.x, 0.5f);
    EXPECT_NEAR(aim.z, 6.6f, 1e-4f);
}

TEST(MatchLauncherActivity, ActivityValuesNameTheTasksOneToFive) {
    EXPECT_EQ(MatchLauncher::activityOf("activity:1"), 1);
    EXPECT_EQ(MatchLauncher::activityOf("activity:5"), 5);
    EXPECT_EQ(MatchLauncher::activityOf("quick"), std::nullopt);
    for (const char* bad : {"activity:0", "activity:6", "activity:", "activity:x", "activity:-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(MatchLauncher::activityOf(bad), std::invalid_argument);
        EXPECT_THROW(MatchLauncher::checkMode(bad), std::invalid_argument);
    }
    EXPECT_NO_THROW(MatchLauncher::checkMode("activity:3"));
}
