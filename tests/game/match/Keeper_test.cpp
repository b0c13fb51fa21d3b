/*
 * Checks what happens when the ball reaches the keeper: which outcome is recorded, whether a ball
 * is counted, what he and the umpire show, and how the next delivery starts. The fixture supplies
 * the figures, the ball and the controller, and most tests set the ball's flags by hand before
 * launching or holding it. The outcome in gm->flow links the steps: a dead ball records one, and
 * the first reset that finds it readies the next delivery and puts it back to -1.
 */
#include "../scenes/MatchFiguresFixture.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Collider.h"

#include <string>

using engine::Vector3;
using P = BallThrowPower;

namespace {

class KeeperTest : public MatchFiguresTest {
protected:
    // The controller exists only once the base fixture has run, so the script pointers are taken
    // from it afterwards.
    void SetUp() override {
        MatchFiguresTest::SetUp();
        keeper = gm->KeeperScript;
        umpire = gm->UmpireScript;
        player = gm->BatScript;
    }
    // The ball comes through to the keeper from behind the stumps.
    void sendToKeeper(Ball::BallState state) {
        // Taking his own x sends the ball straight at him along z, wherever he stands.
        const Vector3 at = figures.keeper->transform().position();
        launch({at.x, 0.6f, -11.5f}, {0.0f, 0.0f, -12.0f}, state);
        frames(40);
    }

    Keeper* keeper = nullptr;
    Umpire* umpire = nullptr;
    Player* player = nullptr;
};

} // namespace

TEST_F(KeeperTest, TheBallReachingHimEndsTheDeliveryByHowItCame) {
    // The flags describe the ball before it arrives. bowled means an outcome is already recorded,
    // while alreadyOut alone leaves it undecided.
    struct Case {
        std::string name;
        P type;
        bool struck, grounded, bowled, alreadyOut;
        int showScore; // afterwards
        int ballsCounted;
        bool catches; // his catch and the ball in his gloves
        Umpire::AnimState signal;
    };
    const Case cases[] = {
        {"missed", P::ZERO, false, false, false, false, 5, 1, true, Umpire::AnimState::idle},
        {"wide", P::WIDE, false, false, false, false, 3, 0, true, Umpire::AnimState::wide},
        {"struck into the ground first", P::ONE, true, true, false, false, 5, 1, true, Umpire::AnimState::idle},
        {"edged on the full", P::ONE, true, false, false, false, 0, 0, false, Umpire::AnimState::outt},
        {"bowled, in slow motion", P::THREE, false, false, true, true, 0, 0, false, Umpire::AnimState::outt},
        {"missed after a dismissal", P::ZERO, false, false, false, true, -1, 0, true, Umpire::AnimState::idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // readyBowler clears isOut, so it has to run before the case sets that flag.
        gm->readyBowler();
        prepare(c.type);
        gm->ballno = 0;
        gm->isOut = c.alreadyOut;
        // A bowled batsman already has outcome 0 when the ball comes through, and the keeper must
        // leave it so; the other cases start undecided.
        gm->flow.ended(outcomeOfCode(c.bowled ? 0 : -1));
        gm->outcam->SetActive(c.bowled);
        engine::TimeScale::reset();
        // Stands for the slowed replay of a bowled wicket; the ball reaching the keeper must bring
        // time back to 1 and switch outcam off.
        if (c.bowled) engine::TimeScale::hold(engine::TimeHold::SlowMotion, 0.2f);
        ball->gotHit = c.struck;
        ball->groundHit = c.grounded;

        sendToKeeper(c.struck ? Ball::BallState::moving : Ball::BallState::throww);

        EXPECT_FALSE(figures.keeperTrigger->enabled()) << "a dead ball is taken once";
        EXPECT_EQ(ball->state, Ball::BallState::idle);
        EXPECT_FALSE(ball->groundHit);
        // A ball that follows a dismissal stays at -1 and is not counted, although he still
        // gathers it.
        EXPECT_EQ(splashCode(gm->flow.outcome()), c.showScore);
        EXPECT_EQ(gm->ballno, c.ballsCounted);
        // No catch pose is expected for a wicket: the edge taken on the full and the bowled ball
        // both go to the umpire's out signal.
        EXPECT_EQ(keeper->state == Keeper::AnimState::catchh, c.catches);
        EXPECT_EQ(figures.keepball->activeSelf(), c.catches);
        if (c.catches) {
            // A kinematic body is no longer moved by physics, so the ball stays where it was
            // gathered.
            EXPECT_TRUE(ball->rb->isKinematic());
        }
        EXPECT_EQ(umpire->state, c.signal);
        if (c.bowled) {
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
            EXPECT_FALSE(gm->outcam->activeSelf());
        }
        // The umpire's camera comes on only when he has something to signal, a wide or a wicket.
        EXPECT_EQ(gm->UmpireCam->activeSelf(), c.signal != Umpire::AnimState::idle);

        // Back to idle without handing anything on.
        gm->flow.ended(outcomeOfCode(-1));
        gm->UmpireCam->SetActive(false);
        // With the outcome back at -1 this reset only returns him to idle; a recorded outcome
        // would make it start a delivery.
        keeper->reset();
        umpire->reset();
    }
}

// A bouncer that rises into the batsman's shoulder is a dead ball there; running on into the
// keeper's gloves it is still that one ball.
TEST_F(KeeperTest, ABouncerOffTheShoulderIntoTheGlovesIsOneBall) {
    gm->readyBowler();
    prepare(P::BOUNCER);
    gm->ballno = 0;
    gm->flow.ended(outcomeOfCode(-1));
    launch(figures.shoulder->transform().position(), {0.0f, 0.0f, -12.0f}, Ball::BallState::throww);
    auto* shoulder = figures.shoulder->GetComponent<engine::Collider>();
    ASSERT_NE(shoulder, nullptr);
    // The contact is reported by hand, so the test does not depend on physics finding the overlap
    // first.
    ball->OnTriggerEnter(*shoulder);
    ASSERT_EQ(gm->ballno, 1) << "the shoulder counts the ball";

    // Passes on the state the shoulder contact left, so the second launch continues the same
    // delivery.
    sendToKeeper(ball->state);
    EXPECT_EQ(keeper->state, Keeper::AnimState::catchh) << "the ball reached the gloves";
    EXPECT_EQ(ball->state, Ball::BallState::idle);
    EXPECT_EQ(splashCode(gm->flow.outcome()), 5);
    // Both contacts can end a delivery, but only the first may count: the number stays at 1, not
    // 2.
    EXPECT_EQ(gm->ballno, 1);
}

TEST_F(KeeperTest, SlidesOntoTheLineOfAnUnstruckDeliveryOutsideTheTutorial) {
    TitorialManager* tutorial = quiet<TitorialManager>("TitorialManager");
    struct Case {
        std::string name;
        Ball::BallState state;
        bool struck;
        TitorialManager::TitiralState lesson;
        bool slides;
    };
    const Case cases[] = {
        {"on its way", Ball::BallState::throww, false, TitorialManager::TitiralState::OFF, true},
        {"left alone by the bat", Ball::BallState::moving, false, TitorialManager::TitiralState::OFF, true},
        {"struck", Ball::BallState::moving, true, TitorialManager::TitiralState::OFF, false},
        {"in a lesson", Ball::BallState::throww, false, TitorialManager::TitiralState::SWEEP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the slide of the previous case, which left him at x 1.4.
        keeper->resetPosition();
        tutorial->state = c.lesson;
        ball->Hide(); // held where it is: the line stays at x 1.4
        ball->transform().setPosition({1.4f, 0.5f, 0.0f});
        ball->state = c.state;
        ball->gotHit = c.struck;
        frames(60);
        const float x = figures.keeper->transform().position().x;
        // When he must not slide he is expected at his starting x, so even a partial move fails.
        EXPECT_NEAR(x, c.slides ? 1.4f : keeper->initailPosition.x, 0.01f);
        ball->state = Ball::BallState::idle;
        ball->gotHit = false;
    }
}

// After a dead ball the keeper's catch and the batsman's stroke both end in a reset; whichever
// comes first readies the next delivery, and the bowler runs in a second later.
TEST_F(KeeperTest, TheFirstResetAfterADeadBallStartsTheNextDeliveryOnce) {
    // Both orders are run because either clip may finish first.
    for (bool keeperFirst : {true, false}) {
        SCOPED_TRACE(keeperFirst ? "keeper first" : "batsman first");
        // The previous pass ends with the bowler running in, so he is stopped before isThrowing is
        // tested again.
        figures.bowler->GetComponent<Bowler>()->reset();
        gm->flow.ended(outcomeOfCode(5));
        auto first = [&] { keeperFirst ? keeper->reset() : player->reset(); };
        auto second = [&] { keeperFirst ? player->reset() : keeper->reset(); };

        first();
        EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "the delivery is being prepared";
        EXPECT_TRUE(gm->bowlercam->activeSelf());
        // Used as a marker: if the second reset prepared a delivery too, readyBowler would wipe
        // it.
        gm->isOut = true; // readyBowler would clear it
        second();
        EXPECT_TRUE(gm->isOut) << "the later reset prepares nothing";

        // Covers the one-second wait, after which bowlercam goes off and the run-up begins.
        frames(70);
        EXPECT_FALSE(gm->bowlercam->activeSelf());
        EXPECT_TRUE(gm->BowlerScript->isThrowing) << "the bowler runs in";
        gm->isOut = false;
    }
}

TEST_F(KeeperTest, TheEndOfTheCatchClipIsHisReset) {
    gm->flow.ended(outcomeOfCode(5));
    keeper->playAnimation(static_cast<int>(Keeper::AnimState::catchh));
    // At this point the clip is still playing, which shows that the reset comes from its end and
    // not its start.
    frames(30);
    EXPECT_EQ(keeper->state, Keeper::AnimState::catchh);
    EXPECT_EQ(splashCode(gm->flow.outcome()), 5);
    frames(90);
    EXPECT_EQ(keeper->state, Keeper::AnimState::idle);
    // The reset found a recorded outcome, so it also began the next delivery.
    EXPECT_EQ(splashCode(gm->flow.outcome()), -1);
    EXPECT_FALSE(figures.keeper->GetComponent<engine::Animator>()->GetBool("action"));
}
