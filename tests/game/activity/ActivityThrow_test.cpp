// The timing bar and the throw at the stumps: the reading picks the throw, the ball flies by the
// real physics and either breaks the stumps (once) or reaches the stop line behind them.
#include "../support/ActivitySceneFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/activity/ColliderManager.h"
#include "game/activity/MovingBarManager.h"

using engine::GameObject;

namespace {
// Each row pairs a bar reading with the turn and the force it has to give.
struct ThrowCase {
    float reading;
    bool turns;
    float force;
};
} // namespace

TEST(MovingBarManagerThrow, TheReadingPicksTheTurnAndTheForce) {
    // The rows sit on both sides of each limit, and a limit belongs to the band below it: 1.0
    // still turns and 1.01 does not, 2.0 still throws with 900 and 2.01 with 1200.
    const ThrowCase cases[] = {{0.0f, true, 900},  {1.0f, true, 900},    {1.01f, false, 900},
                               {2.0f, false, 900}, {2.01f, false, 1200}, {3.0f, false, 1200}};
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.reading);
        const MovingBarManager::Throw t = MovingBarManager::throwFor(c.reading);
        EXPECT_EQ(t.turns, c.turns);
        EXPECT_EQ(t.force, c.force);
    }
}

class ActivityThrowTest : public ActivitySceneTest {
protected:
    // Uses EXPECT because ASSERT returns without a value, which a function returning a reference
    // can't do. The ball has to start inactive, since a test below takes its activation as the
    // moment of release.
    GamePlayManager& atTheThrow() {
        GamePlayManager& gp = loadActivity(3);
        EXPECT_EQ(ActivityManager::activityCount, 4);
        EXPECT_TRUE(gp.otherPanel->activeSelf());
        EXPECT_TRUE(gp.movingBarManager->throwBalllButton->activeSelf());
        EXPECT_FALSE(gp.movingBarManager->catchBallButton->activeSelf());
        EXPECT_FALSE(gp.movingBarManager->ball->activeSelf());
        return gp;
    }
    // Waits for the pin to stand near `reading`, then taps the bar's button.
    static void tapAt(MovingBarManager& bar, float reading) {
        // The pin's x scale is the reading. It moves in steps and could skip an exact value, so a
        // window of 0.07 is accepted: 2.6 may be tapped from 2.53 to 2.67, still inside the 1200
        // band. A timeout returns from this helper only, not from the calling test.
        ASSERT_TRUE(
            runUntil([&] { return std::fabs(bar.movingPin->transform().localScale.x - reading) < 0.07f; }, 3.0f));
        bar.TapButtonPressed();
    }
    // One wicket that is still kinematic makes this false, so a false result doesn't mean that all
    // of them stand.
    static bool stumpsBroken(const GamePlayManager& gp) {
        for (engine::Rigidbody* w : gp.wickets)
            if (w->isKinematic()) return false;
        return true;
    }
};

TEST_F(ActivityThrowTest, TheBarMovesUntilTheTapAndItsReadingIsKept) {
    GamePlayManager& gp = atTheThrow();
    MovingBarManager& bar = *gp.movingBarManager;
    const float before = bar.movingPin->transform().localScale.x;
    seconds(0.3f);
    EXPECT_NE(bar.movingPin->transform().localScale.x, before);
    tapAt(bar, 1.5f);
    const float reading = GameConstants::movingBarValue;
    EXPECT_NEAR(reading, 1.5f, 0.07f);
    seconds(0.3f);
    // Compared exactly, because the pin has to rest on the very value that was stored at the tap.
    EXPECT_EQ(bar.movingPin->transform().localScale.x, reading);
}

TEST_F(ActivityThrowTest, AHardThrowBreaksTheStumpsAndMovesOnToTheCard) {
    GamePlayManager& gp = atTheThrow();
    tapAt(*gp.movingBarManager, 2.6f);
    // The thrower's clip releases the ball; 0.5 s later it flies, slowed.
    GameObject* ball = gp.movingBarManager->ball;
    ASSERT_TRUE(runUntil([&] { return ball->activeSelf(); }, 2.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.6f);
    EXPECT_TRUE(gp.mainCamera->transform().GetChild(0)->gameObject().activeSelf());
    // Taken before the hit, as the height to compare with once the bails have moved.
    const float bailY = gp.wickets[3]->transform().position().y;
    ASSERT_TRUE(runUntil([&] { return stumpsBroken(gp); }, 3.0f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(gp.cheerBG->activeSelf());
    EXPECT_FALSE(ball->GetComponent<engine::SphereCollider>()->enabled());
    seconds(0.3f);
    EXPECT_GT(gp.wickets[3]->transform().position().y, bailY); // the bails fly up
    EXPECT_FALSE(gp.missed());
    seconds(5.0f);
    EXPECT_EQ(ActivityManager::activityCount, ActivityManager::kTasks);
    EXPECT_TRUE(gp.activityManager->isRealMatchStart);
}

TEST_F(ActivityThrowTest, ALowReadingThrowsWideAndTheStopLineRepeatsTheThrow) {
    GamePlayManager& gp = atTheThrow();
    tapAt(*gp.movingBarManager, 0.5f);
    ASSERT_TRUE(runUntil([&] { return gp.missed(); }, 4.0f));
    EXPECT_FALSE(stumpsBroken(gp));
    EXPECT_EQ(bannerText(gp.warnBG), "YOU JUST MISSED, LETS DO IT AGAIN");
    // Read after the miss, so that the one extra load counted below is the repeat.
    const uint64_t loads = engine::SceneManager::loadCount();
    // 4 s at a scale of 0.6 last 4 / 0.6, about 6.7 s, so 7 s is just enough.
    seconds(7.0f); // 4 s of play slowed to 0.6
    EXPECT_EQ(engine::SceneManager::loadCount(), loads + 1);
    EXPECT_EQ(ActivityManager::activityCount, 4);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(ActivityThrowTest, TwoWicketContactsOfOneBallBreakTheStumpsOnce) {
    GamePlayManager& gp = atTheThrow();
    GameObject* ball = gp.movingBarManager->ball;
    // No tap releases the ball here, so it is activated by hand and the contacts are delivered
    // straight to its handler.
    ball->SetActive(true);
    auto* contact = ball->GetComponent<ColliderManager>();
    engine::Collision hit;
    hit.gameObject = &gp.wickets[1]->gameObject();
    contact->OnCollisionEnter(hit);
    seconds(2.0f);
    hit.gameObject = &gp.wickets[3]->gameObject();
    contact->OnCollisionEnter(hit);
    // 5.1 s after the first contact but only 3.1 s after the second. The count of 5 therefore
    // comes from the first, and a move scheduled by the second would still be pending, which the
    // IsInvoking check rules out.
    seconds(3.1f); // 5 s after the first
    EXPECT_EQ(ActivityManager::activityCount, 5);
    EXPECT_FALSE(gp.activityManager->IsInvoking(&ActivityManager::NextActivity));
}
