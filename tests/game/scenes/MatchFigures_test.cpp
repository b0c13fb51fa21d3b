/*
 * Checks the figures that MatchFigures builds, first by lookup and then by bowling with them under
 * the fixture's quiet match controller. The second test throws the ball directly, without a
 * run-up, and steps frames until the controller's flow holds an outcome; the third starts the
 * bowler's run-up and watches the ball's state for the release. As the controller runs no frames
 * of its own, the tests ready the bowler and clear the last outcome themselves.
 */
#include "MatchFiguresFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/SceneLayers.h"

#include <string>

using engine::GameObject;
using engine::Vector3;
using P = BallThrowPower;

TEST_F(MatchFiguresTest, TheMatchFindsItsFiguresByTheirNamesTagsAndLayers) {
    struct Expected {
        const char* name;
        GameObject* built;
        int layer;
    };
    for (const Expected& e : {Expected{"batman", figures.batman, SceneLayers::Player},
                              Expected{"Bowler", figures.bowler, SceneLayers::Bowler},
                              Expected{"keeper", figures.keeper, SceneLayers::Keeper},
                              Expected{"umpire", figures.umpire, SceneLayers::Umpire},
                              Expected{"NonStriker", figures.nonStriker, SceneLayers::SecondPlayer}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(GameObject::Find(e.name), e.built);
        EXPECT_EQ(e.built->layer, e.layer);
    }
    EXPECT_EQ(GameObject::FindWithTag("batman"), figures.batman);
    EXPECT_EQ(figures.shoulder->name, "D_L_Shoulder_Jnt");
    EXPECT_TRUE(figures.shoulder->transform().IsChildOf(figures.batman->transform()));
    EXPECT_TRUE(figures.shoulderCollider->isTrigger()) << "only the bouncer is stopped by him";
    EXPECT_TRUE(figures.keeperTrigger->isTrigger());
    EXPECT_EQ(figures.keeper->GetComponent<engine::BoxCollider>(), figures.keeperTrigger);
    // Larger z lies farther from the batsman: his stumps are at -10, and a pitch of 20.12 puts the
    // bowler's at 10.12.
    EXPECT_GT(figures.umpire->transform().position().z, 10.12f) << "behind the bowler's stumps";

    for (GameObject* held : {figures.fakeball, figures.keepball}) {
        SCOPED_TRACE(held->name);
        ASSERT_GE(held->transform().childCount(), 1);
        EXPECT_NE(held->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    }
}

TEST_F(MatchFiguresTest, EveryDeliveryTheBatsmanMissesEndsInTheKeepersGloves) {
    // BOUNCER is left out because the batsman's shoulder stops it before the keeper.
    for (P type :
         {P::ZERO, P::ONE, P::TWO, P::THREE, P::LEGSPIN, P::OFFSPIN, P::GOODLENGTH, P::FLIPPER, P::YORKER, P::WIDE}) {
        SCOPED_TRACE(static_cast<int>(type));
        gm->readyBowler();
        prepare(type);
        ball->show();
        ball->throwBall();
        // Ends on the first frame with an outcome, or after 240 frames, when the check below
        // reports the code still at -1.
        for (int i = 0; i < 240 && splashCode(gm->flow.outcome()) == -1; ++i) frames(1);
        EXPECT_EQ(splashCode(gm->flow.outcome()), type == P::WIDE ? 3 : 5);
        EXPECT_EQ(gm->KeeperScript->state, Keeper::AnimState::catchh);
        EXPECT_EQ(ball->state, Ball::BallState::idle);
        gm->flow.ended(outcomeOfCode(-1)); // no dead-ball chain between the cases
        // A catchh left over from this delivery could otherwise satisfy the next one's check.
        gm->KeeperScript->reset();
    }
}

TEST_F(MatchFiguresTest, ARunUpLetsTheBallGoOnceFromTheBowlersHand) {
    gm->readyBowler();
    gm->BowlerScript->DoThrow();
    int releases = 0;
    Vector3 heldAtRelease;
    Ball::BallState last = ball->state;
    // Runs all 360 frames even after a release, so that a second one would be counted too.
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        // Counts the change into throww, not the frames spent in it: a flight of 40 frames adds
        // one release.
        if (ball->state == Ball::BallState::throww && last != Ball::BallState::throww) {
            ++releases;
            heldAtRelease = figures.fakeball->transform().position();
        }
        last = ball->state;
    }
    EXPECT_EQ(releases, 1);
    // Sampled at the end of the release frame: the hand is a frame's swing past the release.
    EXPECT_LT(Vector3::Distance(heldAtRelease, kRelease), 0.3f)
        << "the ball leaves from his hand, held at " << heldAtRelease.x << ' ' << heldAtRelease.y << ' '
        << heldAtRelease.z;
}
