/*
 * Loads the match scene through loadMatch and checks its objects and camera layers, then bowls in
 * it. Most of the deliveries are set up by hand: the ball's fields are filled from DeliveryTable,
 * the ball is hidden, reset, shown and thrown, and frames are stepped until the result can be read
 * from the ball, the batsman or the ball count. A probe added to the ball records its flight for
 * the test that compares each pitch with the hint marker. The last test goes through doBowling
 * instead, so the controller itself plays the delivery out.
 */
#include "../support/MatchSceneFixture.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/match/DeliveryTable.h"
#include "game/match/Hint.h"
#include "game/match/Player.h"
#include "game/scenes/SceneLayers.h"

#include <optional>

using engine::GameObject;
using engine::Vector3;
using P = BallThrowPower;
using GM = MenuManger::GAMEMODE;

namespace {

// Where a delivery first meets the ground, and whether it then reaches the batsman's end.
class PitchProbe : public engine::Behaviour {
public:
    // Empty until the ball first touches the ground; the test empties it again for each draw.
    std::optional<Vector3> pitched;
    // The batsman's end is towards negative z, so the lowest z is the farthest the ball has come.
    // The start of 100 lies well behind the bowler, so the first physics step replaces it.
    float lowestZ = 100.0f;
    // Keeps only the first touch of the ground, so later bounces do not move the recorded point.
    // The contact count is checked before contact 0 is read.
    void OnCollisionEnter(engine::Collision& c) override {
        if (!pitched && c.collider->gameObject().CompareTag("ground") && c.contactCount() > 0)
            pitched = c.GetContact(0).point;
    }
    // Samples on each physics step rather than once at the end, so a ball that is later moved back
    // still shows how far it got.
    void FixedUpdate() override { lowestZ = std::min(lowestZ, transform().position().z); }
};

class MatchSceneBuildTest : public MatchSceneTest {};

TEST_F(MatchSceneBuildTest, TheSceneHasEveryNameTagAndLayerTheMatchLooksFor) {
    GameManager& gm = loadMatch(GM::OFF);
    for (const char* name : {"Main Camera", "D_L_Shoulder_Jnt", "boundary_ad_fence", "stamp", "GameManager"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    // AutoBall is hidden until a player-bowled delivery, so it is checked through the controller.
    EXPECT_EQ(gm.autoballer->name, "AutoBall");
    for (const char* tag : {"swipe", "ball", "batman", "fielder", "ground", "boundary1", "STOP"})
        EXPECT_NE(GameObject::FindWithTag(tag), nullptr) << tag;
    EXPECT_GE(GameObject::FindGameObjectsWithTag("fielder").size(), 9u);
    for (GameObject* o :
         {gm.batman, gm.bowler, gm.ball, gm.stamp, gm.Camera, gm.umpire, gm.keeper, gm.hint, gm.UmpireCam, gm.swipe,
          gm.fieldCam, gm.bowlercam, gm.outcam, gm.net, gm.red, gm.orange, gm.green})
        EXPECT_NE(o, nullptr);
    EXPECT_NE(gm.BallScript, nullptr);
    EXPECT_NE(gm.BatScript, nullptr);
    EXPECT_NE(gm.BowlerScript, nullptr);
    EXPECT_NE(gm.KeeperScript, nullptr);
    EXPECT_NE(gm.UmpireScript, nullptr);
    EXPECT_NE(gm.StampScript, nullptr);
    EXPECT_NE(gm.swipeManager, nullptr);

    // A normal match shows every layer of the field; net practice hides the fielding side and the crowd.
    const auto* cam = gm.Camera->GetComponent<engine::Camera>();
    // Each layer is one bit of the mask, and a set bit means the camera draws it. Looking the
    // layers up by name also checks the name table.
    for (const char* layer : {"Player", "Umpire", "Keeper", "2ndPlayer", "Bowler", "Crowd"})
        EXPECT_TRUE(cam->cullingMask & SceneLayers::mask(SceneLayers::NameToLayer(layer))) << layer;
    EXPECT_EQ(gm.batman->layer, SceneLayers::Player);
    EXPECT_EQ(gm.keeper->layer, SceneLayers::Keeper);
    EXPECT_EQ(gm.umpire->layer, SceneLayers::Umpire);
    EXPECT_EQ(gm.bowler->layer, SceneLayers::Bowler);
}

TEST_F(MatchSceneBuildTest, NetPracticeShowsTheNetAndHidesTheFieldingSide) {
    GameManager& gm = loadMatch(GM::NETPRACTICE, GM::NETPRACTICE);
    EXPECT_TRUE(gm.net->activeSelf());
    const auto* cam = gm.Camera->GetComponent<engine::Camera>();
    for (const char* layer : {"Umpire", "Keeper", "2ndPlayer", "Crowd"})
        EXPECT_FALSE(cam->cullingMask & SceneLayers::mask(SceneLayers::NameToLayer(layer))) << layer;
    EXPECT_TRUE(cam->cullingMask & SceneLayers::mask(SceneLayers::Bowler));
}

TEST_F(MatchSceneBuildTest, EveryDeliveryPitchesAtItsMarkerAndReachesTheBatsman) {
    GameManager& gm = loadMatch(GM::OFF);
    gm.isGameRunning = false; // the test bowls by hand; nothing else may prepare a ball
    Ball& b = ball();
    auto* probe = gm.ball->AddComponent<PitchProbe>();
    for (int d = 0; d < 12; ++d) {
        // forDraw returns an optional; reading it unchecked requires that each draw from 0 to 11
        // has a delivery.
        const DeliveryTable::Delivery delivery = *DeliveryTable::forDraw(d);
        if (delivery.type == P::FULLTOSS) continue; // never bowled: its authored flight does not reach the marker
        SCOPED_TRACE("draw " + std::to_string(d));
        b.powerState = delivery.type;
        b.offsetz = delivery.offsetz;
        b.offsety = delivery.offsety;
        b.rand = 2; // a draw that is never bowled out: the flight alone is measured
        b.Hide();
        b.reset();
        gm.HintScript->move(0.0f);
        // Read only after the hint has been moved for this delivery; an earlier reading could
        // still be the previous draw's marker.
        const Vector3 marker = gm.hint->transform().position();
        // One probe serves all the draws. Without this, the first draw's point would stay, since
        // the probe ignores later touches once it has one.
        probe->pitched.reset();
        probe->lowestZ = 100.0f;
        gm.ballno = 0;
        // A time scale left by the previous delivery would change how much flight fits into the
        // 150 frames.
        engine::TimeScale::reset();
        b.show();
        b.throwBall();
        frames(150);
        // Stops the whole test if the ball never touched the ground, as the lines below read the
        // point.
        ASSERT_TRUE(probe->pitched.has_value());
        // Distance along the ground only, with height ignored. An error of 0.3 in x and 0.4 in z
        // gives 0.5, which is already too far.
        const float dx = probe->pitched->x - marker.x, dz = probe->pitched->z - marker.z;
        EXPECT_LT(std::sqrt(dx * dx + dz * dz), 0.5f)
            << "pitched at " << probe->pitched->x << ", " << probe->pitched->z;
        // The bouncer rises into the batsman himself; every other ball carries on past his stumps.
        if (delivery.type == P::BOUNCER)
            EXPECT_EQ(b.state, Ball::BallState::moving);
        else
            EXPECT_LT(probe->lowestZ, gm.stamp->transform().position().z)
                << "the ball stopped short of the batsman's end";
    }
}

TEST_F(MatchSceneBuildTest, ABouncerRisesIntoTheBatsmansShoulder) {
    GameManager& gm = loadMatch(GM::OFF);
    Ball& b = ball();
    const DeliveryTable::Delivery bouncer = *DeliveryTable::forDraw(8);
    // Guards the fixed draw number: if the table were reordered, the test would stop here rather
    // than bowl another delivery.
    ASSERT_EQ(bouncer.type, P::BOUNCER);
    b.powerState = bouncer.type;
    b.offsetz = bouncer.offsetz;
    b.offsety = bouncer.offsety;
    b.rand = 2;
    gm.ballno = 0;
    b.Hide();
    b.reset();
    b.show();
    b.throwBall();
    // Stops as soon as the ball leaves throww, so the batsman's state is read right after the hit,
    // before later frames can change it.
    for (int i = 0; i < 150 && b.state == Ball::BallState::throww; ++i) frames(1);
    EXPECT_EQ(b.state, Ball::BallState::moving);
    EXPECT_EQ(gm.BatScript->state, Player::AnimState::gotHit);
    EXPECT_EQ(gm.ballno, 1); // a dead ball, counted
}

TEST_F(MatchSceneBuildTest, ADeliveryThatDiesShortOfTheKeeperIsGatheredAsADotBall) {
    GameManager& gm = loadMatch(GM::OFF);
    Ball& b = ball();
    gm.ballno = 0;
    b.rand = 2;
    b.powerState = P::TWO;
    b.Hide();
    b.reset();
    b.show();
    // State, firstTip, position and velocity are written after reset and show, so that neither
    // call can overwrite them. throwBall is not used.
    b.state = Ball::BallState::throww;
    b.firstTip = true; // already pitched: it only rolls
    b.transform().setPosition({0.6f, 0.04f, -6.0f});
    // Even without slowing, 0.5 a second would take 8 seconds from z = -6 to the stumps at -10, so
    // the ball cannot reach the keeper within these frames.
    b.rb->setVelocity({0.0f, 0.0f, -0.5f});
    frames(150);
    EXPECT_EQ(b.state, Ball::BallState::idle);
    EXPECT_EQ(gm.ballno, 1);
}

TEST_F(MatchSceneBuildTest, AWideTheComputerLeavesIsTakenByTheKeeperAndCountsNoBall) {
    GameManager& gm = loadMatch(GM::BOWLING, GM::BOWLING);
    Ball& b = ball();
    gm.ballno = 0;
    b.casee = BallHitCase::BEST; // the last ball's class: a left wide keeps it
    int sawWide = 0;
    gm.doBowling(5.6f);
    // The rest only makes sense if the value passed above makes doBowling choose a wide.
    ASSERT_EQ(b.powerState, P::WIDE);
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        // Looked at after every frame, because the running match may clear the outcome before the
        // 480 frames are over. Any count above zero will do.
        if (splashCode(gm.flow.outcome()) == 3) ++sawWide;
    }
    EXPECT_GT(sawWide, 0) << "the keeper never took the wide";
    EXPECT_EQ(gm.ballno, 0);
}

} // namespace
