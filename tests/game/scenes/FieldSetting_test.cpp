/*
 * Builds the field around a ball near the batsman and checks it in three ways: how each fielder is
 * placed and equipped, whether straight strokes pass near enough to someone, and whether a ball
 * driven at one man meets him in the physics. The first two read positions and components. The
 * last runs the whole chain, from a velocity on the ball through the fielding manager's change of
 * state to a collision recorded by the probe.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"
#include "game/scenes/FieldSetting.h"
#include "game/scenes/StadiumDressing.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// Remembers the first fielder the ball runs into.
class FielderProbe : public engine::Behaviour {
public:
    std::string touched;
    void OnCollisionEnter(engine::Collision& c) override {
        // Only the first fielder is kept, so later contacts cannot change the answer; an empty
        // name means that none has been touched.
        if (touched.empty() && c.gameObject->CompareTag("fielder")) touched = c.gameObject->name;
    }
};

class FieldSettingTest : public EngineTest {
protected:
    // The physics world is reached through static calls, so it is reset here and again in TearDown
    // to keep one test's bodies out of the next.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::Animator::install();
        ball = GameObject::Create("ball");
        ball->tag = "ball";
        ball->transform().localPosition = {0.7f, 0.3f, -9.0f};
        field = FieldSetting::build(nullptr, ball);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }

    static constexpr Vector3 stumps = StadiumDressing::batsmanStumps;
    GameObject* ball = nullptr;
    FieldSetting::Objects field;
};

} // namespace

TEST_F(FieldSettingTest, NineOrMoreFieldersStandInsideTheRopeReadyToBeSent) {
    ASSERT_GE(field.fielders.size(), 9u);
    ASSERT_NE(field.fieldingManager, nullptr);
    EXPECT_EQ(FieldingManager::instance, field.fieldingManager);
    EXPECT_EQ(field.fieldingManager->allFielders, field.fielders);
    // What follows must hold once a frame has run, not just straight after the build.
    frames(1);

    int behind = 0, off = 0, leg = 0;
    for (GameObject* f : field.fielders) {
        SCOPED_TRACE(f->name);
        const Vector3 at = f->transform().position();
        EXPECT_EQ(f->tag, "fielder");
        EXPECT_EQ(at.y, 0.0f);
        // The rope is measured from the middle of the ground, while the distances below are
        // measured from the batsman's stumps.
        EXPECT_LT(std::hypot(at.x, at.z), StadiumDressing::boundaryRadius - 5.0f);
        const float fromBat = Vector3::Distance(at, stumps);
        EXPECT_GE(fromBat, 15.0f);
        EXPECT_LE(fromBat, 55.0f);
        // Each comparison adds 0 or 1. Off is +x and leg is -x, so a man standing exactly at x = 0
        // counts for neither side.
        behind += at.z < stumps.z;
        off += at.x > 0;
        leg += at.x < 0;

        // The ball meets the object that carries the tag: his own kinematic body and capsule,
        // the capsule off until he is sent.
        auto* body = f->GetComponent<engine::Rigidbody>();
        auto* capsule = f->GetComponent<engine::CapsuleCollider>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FALSE(capsule->enabled());
        EXPECT_FALSE(capsule->isTrigger());

        auto* fielder = f->GetComponent<Fielder2>();
        ASSERT_NE(fielder, nullptr);
        EXPECT_EQ(fielder->target, ball);
        ASSERT_NE(fielder->fakeball, nullptr);
        EXPECT_TRUE(fielder->fakeball->transform().IsChildOf(f->transform()));
        EXPECT_FALSE(fielder->fakeball->activeSelf());
        for (GameObject* prop : {fielder->bat, fielder->gloves, fielder->helmet, fielder->glasses}) {
            ASSERT_NE(prop, nullptr);
            EXPECT_FALSE(prop->activeSelf());
        }
        // Compared by address: the figure must hold the very controller that load hands out, not
        // an equal one.
        EXPECT_EQ(f->GetComponent<engine::Animator>()->controller(),
                  engine::AnimatorController::load("fielder.json").get());
        // Watching the batsman until the ball comes.
        EXPECT_GT(Vector3::Dot(f->transform().forward(), (stumps - at).normalized()), 0.99f);
    }
    EXPECT_GE(behind, 3); // the slips, third man and fine leg
    EXPECT_GE(off, 4);
    EXPECT_GE(leg, 4);
}

TEST_F(FieldSettingTest, EveryStrokeFromSquareLegRoundToPointPassesWithinReachOfAFielder) {
    // The controller sends a fielder in once the ball is within 10 m of him; beyond everyone's
    // reach it sends the first idle one, wherever he is.
    for (int bearing = -100; bearing <= 100; bearing += 5) {
        // Bearing 0 is straight down the pitch (+z) and positive bearings turn to the off side: 90
        // gives (1, 0, 0), and 100 is a little behind square.
        SCOPED_TRACE("bearing " + std::to_string(bearing));
        const float b = static_cast<float>(bearing) * engine::Mathf::Deg2Rad;
        const Vector3 dir(std::sin(b), 0.0f, std::cos(b));
        float nearest = 1e9f;
        for (GameObject* f : field.fielders) {
            const Vector3 rel = f->transform().position() - stumps;
            // How far along the stroke the ball comes closest to him. For bearing 0 and a man at
            // (6, 0, 20) from the stumps this is 20, which leaves a miss of 6 m. The floor at 0
            // stops the line from running backwards: a man 12 m straight behind the stumps is 12 m
            // away, not 0.
            const float along = std::max(0.0f, Vector3::Dot(rel, dir));
            nearest = std::min(nearest, (rel - dir * along).magnitude());
        }
        EXPECT_LT(nearest, 10.0f);
    }
}

TEST_F(FieldSettingTest, ABallDrivenAtCoverRunsIntoHim) {
    auto* probe = ball->AddComponent<FielderProbe>();
    ball->AddComponent<engine::SphereCollider>()->setRadius(0.036f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->setMass(0.16f);
    // Without gravity the ball keeps its height of 0.3 m all the way, so the aim need only be
    // right in x and z.
    body->setUseGravity(false);
    // At 25 m/s the ball covers about 0.42 m in 1/60 s, nearly six times its own diameter, so
    // checks at separate positions alone could step over a contact.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    frames(40); // fielding goes off at the start

    GameObject* cover = GameObject::Find("Cover");
    ASSERT_NE(cover, nullptr);
    const Vector3 at = cover->transform().position();
    const Vector3 from = ball->transform().position();
    // The target takes the ball's own height to make the drive level, and the direction is
    // normalised before scaling so the speed does not depend on how far away he stands.
    body->setVelocity((Vector3(at.x, from.y, at.z) - from).normalized() * 25.0f);
    field.fieldingManager->changestate(1); // the bat contact
    // Stops at the first touch; after 180 frames without one the name is still empty and the check
    // below fails.
    for (int i = 0; i < 180 && probe->touched.empty(); ++i) frames(1);
    EXPECT_EQ(probe->touched, "Cover");
    // His capsule is off until he is sent, so the touch and this state together show that the
    // contact set him going.
    EXPECT_EQ(cover->GetComponent<Fielder2>()->state, Fielder2::FielderState::run);
}
