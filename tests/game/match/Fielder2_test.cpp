/*
 * Drives one fielder by hand through his states and animations, with no controller to send him.
 * Changing his state sets the animation and the chase, which then moves the figure frame by frame
 * towards the target, and leaving the boundary trigger ends the run. The target is a bare object,
 * so a test steers him just by placing it. The physics world is reset before and after each test
 * so that no rope or body carries over.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Fielder2.h"
#include "game/scenes/FigureBuilder.h"

using engine::GameObject;
using engine::Vector3;
using State = Fielder2::FielderState;
using Anim = Fielder2::AnimState;

namespace {

// One fielder figure on the fielder controller, with the body and capsule the match gives him,
// and no fielding controller: his chase runs whenever he is enabled.
class Fielder2Test : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::Animator::install();
        target = GameObject::Create("ball");
        figure = FigureBuilder::build({"fielder", "fielder.json", nullptr, nullptr, {"Bat", "HeldBall"}, "fielder"});
        // He must be placed before Fielder2 is added: the first test reads initailPosition before
        // a frame has run, and that is also where he is later sent back to.
        figure->transform().localPosition = {0, 0, 60};
        auto* body = figure->AddComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setIsKinematic(true);
        auto* capsule = figure->AddComponent<engine::CapsuleCollider>();
        capsule->setCenter({0, 1, 0});
        fielder = figure->AddComponent<Fielder2>();
        fielder->target = target;
        fielder->bat = GameObject::Find("fielder/Hips/Spine/Chest/ShoulderR/UpperArmR/ForeArmR/HandR/Bat");
        fielder->ball = GameObject::Find("fielder/Hips/Spine/Chest/ShoulderR/UpperArmR/ForeArmR/HandR/HeldBall");
        // Hidden here so that the first test can see him bring it out himself in his first frame.
        fielder->ball->SetActive(false);
        animator = figure->GetComponent<engine::Animator>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }

    GameObject* target = nullptr;
    GameObject* figure = nullptr;
    Fielder2* fielder = nullptr;
    engine::Animator* animator = nullptr;
};

} // namespace

TEST_F(Fielder2Test, AtStartHeIsIdleAtHisPlaceCarryingOnlyTheBall) {
    EXPECT_EQ(fielder->state, State::idle);
    EXPECT_EQ(fielder->initailPosition, Vector3(0, 0, 60));
    frames(1);
    EXPECT_FALSE(fielder->bat->activeSelf());
    EXPECT_TRUE(fielder->ball->activeSelf());

    // Idle, he turns to watch the ball at his own height.
    target->transform().localPosition = {10, 5, 60};
    // The ball is 10 to his side and 5 above him. Looking straight at it would give forward a y of
    // about 0.45; he must turn level instead.
    frames(3);
    EXPECT_NEAR(figure->transform().forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(figure->transform().forward().y, 0.0f, 1e-4f);
    EXPECT_EQ(figure->transform().position(), Vector3(0, 0, 60));
}

TEST_F(Fielder2Test, RunningHisSpeedGrowsByThreeAndAHalfPerSecondAndHeStopsAtTheRope) {
    GameObject* rope = GameObject::Create("Boundary");
    rope->tag = "boundary1";
    auto* inside = rope->AddComponent<engine::SphereCollider>();
    // Centred on the origin, the sphere holds him at z = 60, so the rope is met by leaving a
    // trigger, not by entering one.
    inside->setRadius(65);
    inside->setIsTrigger(true);
    target->transform().localPosition = {0, 3, 200}; // beyond the rope
    frames(1);

    fielder->changeFielderState(static_cast<int>(State::run));
    EXPECT_EQ(fielder->animstate, Anim::run);
    EXPECT_TRUE(animator->GetBool("action"));
    EXPECT_EQ(animator->GetFloat("Blend"), 0.0f);
    frames(60);
    EXPECT_NEAR(fielder->currentAcceleration, 3.5f, 1e-3f); // after one second
    const float z = figure->transform().position().z;
    frames(1);
    // The speed grows before he moves: in frame 61 it is already 3.5 * 61/60 = 3.56 m/s, which
    // makes a step of 0.059 m.
    EXPECT_NEAR(figure->transform().position().z - z, 3.5f * (61.0f / 60.0f) / 60.0f, 1e-4f);
    EXPECT_EQ(figure->transform().position().y, 0.0f);

    // From rest at 3.5 m/s per second, the 5 m to the rope take about 1.7 s, some 101 frames in
    // all. The limit of 240 only keeps a fielder who never stops from hanging the test.
    for (int i = 0; i < 240 && fielder->state == State::run; ++i) frames(1);
    ASSERT_EQ(fielder->state, State::stand);
    const Vector3 stopped = figure->transform().position();
    EXPECT_GT(stopped.z, 65.0f);
    EXPECT_LT(stopped.z, 67.0f);
    EXPECT_EQ(fielder->currentAcceleration, 0.0f);
    EXPECT_FALSE(animator->GetBool("action"));
    frames(30);
    EXPECT_EQ(figure->transform().position(), stopped);

    // Sent back, he is at his place again.
    fielder->changeFielderState(static_cast<int>(State::idle));
    // No frame runs in between, so the change of state itself puts him back; he does not walk.
    EXPECT_EQ(figure->transform().position(), Vector3(0, 0, 60));
    EXPECT_EQ(fielder->state, State::idle);
}

TEST_F(Fielder2Test, PlayAnimationDrivesBlendAndActionAndUnknownRequestsChangeNothing) {
    struct Step {
        int request;
        Anim animstate;
        bool action;
        float blend;
    };
    // The rows run in order on the same fielder, each starting from what the last one left.
    // Requests 4 and 9 come after idle, so idle's values are what must survive them.
    const Step steps[] = {
        {2, Anim::walk, true, 1},  {3, Anim::pick, true, 2},  {1, Anim::run, true, 0},
        {0, Anim::idle, false, 0}, {4, Anim::idle, false, 0}, {9, Anim::idle, false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.request);
        fielder->playAnimation(s.request);
        EXPECT_EQ(fielder->animstate, s.animstate);
        EXPECT_EQ(animator->GetBool("action"), s.action);
        EXPECT_EQ(animator->GetFloat("Blend"), s.blend);
    }
    // States he does not know leave him as he is.
    fielder->changeFielderState(static_cast<int>(State::off));
    fielder->changeFielderState(static_cast<int>(State::other));
    EXPECT_EQ(fielder->state, State::idle);
}
