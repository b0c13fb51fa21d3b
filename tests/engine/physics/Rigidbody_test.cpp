#include "PhysicsFixture.h"

using namespace engine;

namespace {
constexpr float kDt = 0.02f;

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

// Made kinematic mid-flight the ball holds its pose; made dynamic again it falls from rest, or
// flies off with the velocity the game gave it meanwhile.
TEST_F(PhysicsTest, KinematicSwitchMidFlightHoldsThenFalls) {
    for (bool velocitySetWhileKinematic : {false, true}) {
        SCOPED_TRACE(velocitySetWhileKinematic ? "velocity set while kinematic" : "from rest");
        World::get().clear();
        GameObject* ball = makeBall({0, 5, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->setVelocity({3, 4, 0});
        steps(10);
        rb->setIsKinematic(true);
        const Vector3 held = ball->transform().position();
        steps(20);
        EXPECT_EQ(ball->transform().position().x, held.x);
        EXPECT_EQ(ball->transform().position().y, held.y);
        expectNear(rb->velocity(), Vector3::zero(), 1e-4f);

        if (velocitySetWhileKinematic) rb->setVelocity({0, 0, 5});
        rb->setIsKinematic(false);
        steps(1);
        const Vector3 start = velocitySetWhileKinematic ? Vector3{0, 0, 5} : Vector3::zero();
        expectNear(rb->velocity(), start + Vector3{0, -9.81f * kDt, 0}, 1e-3f);
        steps(9);
        const float t = 10 * kDt;
        EXPECT_NEAR(ball->transform().position().y, held.y - 0.5f * 9.81f * t * t, 0.03f);
        EXPECT_NEAR(ball->transform().position().z, held.z + start.z * t, 1e-3f);
    }
}

TEST_F(PhysicsTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        bool relative;
        Vector3 expected; // velocity after one step of a 2 kg body given (4, 0, 0)
    };
    // The relative rows push along the body's own x, turned to world -z by a 90 degree yaw.
    for (Case c : {Case{ForceMode::Force, false, {0.04f, 0, 0}}, Case{ForceMode::Acceleration, false, {0.08f, 0, 0}},
                   Case{ForceMode::Impulse, false, {2, 0, 0}}, Case{ForceMode::VelocityChange, false, {4, 0, 0}},
                   Case{ForceMode::VelocityChange, true, {0, 0, -4}}, Case{ForceMode::Impulse, true, {0, 0, -2}}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << (c.relative ? " relative" : ""));
        World::get().clear();
        GameObject* o = GameObject::Create("body");
        o->transform().localRotation = Quaternion::Euler(0, 90, 0);
        o->AddComponent<SphereCollider>();
        auto* rb = o->AddComponent<Rigidbody>();
        rb->setMass(2);
        rb->setUseGravity(false);
        if (c.relative)
            rb->AddRelativeForce({4, 0, 0}, c.mode);
        else
            rb->AddForce({4, 0, 0}, c.mode);
        steps(1);
        expectNear(rb->velocity(), c.expected, 1e-4f);
    }
}

TEST_F(PhysicsTest, DragSlowsByOnePlusDragTimesStepEachStep) {
    GameObject* o = GameObject::Create("body");
    o->AddComponent<SphereCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setDrag(1.0f);
    rb->setVelocity({10, 0, 0});
    steps(50);
    EXPECT_NEAR(rb->velocity().x, 10.0f / std::pow(1.0f + kDt, 50.0f), 0.01f);
}

// The Transform is the truth for a kinematic body, and for a dynamic one moved between steps.
TEST_F(PhysicsTest, GameCodeMovesBodiesThroughTheirTransforms) {
    GameObject* ball = makeBall({0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({1, 0, 0});
    steps(5);
    ball->transform().localPosition = {0, 20, 0}; // teleport: keeps its velocity
    steps(5);
    expectNear(ball->transform().position(), {5 * kDt, 20, 0}, 1e-4f);
    expectNear(rb->velocity(), {1, 0, 0}, 1e-4f);

    // A kinematic paddle moved by MovePosition takes the velocity of the move and pushes the ball.
    GameObject* paddle = GameObject::Create("paddle");
    paddle->transform().localPosition = {-0.5f, 20, 0};
    paddle->AddComponent<BoxCollider>()->setSize({0.2f, 1, 1});
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->setIsKinematic(true);
    steps(1);
    kinematic->MovePosition({-0.45f, 20, 0});
    EXPECT_EQ(paddle->transform().position().x, -0.5f); // not before the step
    steps(1);
    EXPECT_FLOAT_EQ(paddle->transform().position().x, -0.45f);
    expectNear(kinematic->velocity(), {0.05f / kDt, 0, 0}, 1e-3f);
}

// Switched off, the body leaves the simulation and its colliders stay behind as static ones.
TEST_F(PhysicsTest, DisabledBodyLeavesItsCollidersStatic) {
    GameObject* crate = GameObject::Create("crate");
    crate->transform().localPosition = {0, 2, 0};
    auto* box = crate->AddComponent<BoxCollider>();
    auto* rb = crate->AddComponent<Rigidbody>();
    rb->setEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    GameObject* ball = makeBall({0, 3, 0});
    steps(50);
    EXPECT_EQ(crate->transform().position().y, 2.0f);
    EXPECT_NEAR(ball->transform().position().y, 2.5f + kBallRadius, 0.01f); // resting on the crate

    rb->setEnabled(true);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    steps(10);
    EXPECT_LT(crate->transform().position().y, 1.9f);
}
