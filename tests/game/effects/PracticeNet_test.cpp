// The practice net as the match builds it: a ball thrown into each part of the netting bulges
// that part (and only that one) and the net settles back; the ball's bounce is the walls'.
#include "../../engine/core/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "game/effects/Netting.h"
#include "game/scenes/PracticeNetBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {
// Adds physics and animation to the plain engine fixture, since the ball's flight and the net's
// sway depend on them. The base set-up runs first, and physics is reset before it is installed.
class PracticeNetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::Animator::install();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }
    // The match ball's body, thrown from `from` at `velocity`.
    static GameObject* throwBall(Vector3 from, Vector3 velocity) {
        GameObject* b = GameObject::Create("Ball");
        b->transform().localPosition = from;
        b->AddComponent<engine::SphereCollider>()->setRadius(0.036f);
        auto* rb = b->AddComponent<engine::Rigidbody>();
        rb->setMass(0.16f);
        // Without gravity the ball keeps a straight line and strikes the part that the case aims
        // at.
        rb->setUseGravity(false);
        // At 25 units a second the ball covers about 0.42 in a sixtieth of a second, over eleven
        // times its radius, so checking only its end positions could miss thin netting.
        rb->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
        rb->setVelocity(velocity);
        return b;
    }
    // Reads the bulge as the panel's z scale. The joint must be a child of the cloth and have a
    // Panel under it.
    static float depthOf(GameObject& cloth, const char* joint) {
        return cloth.transform().Find(std::string(joint) + "/Panel")->localScale.z;
    }
};

constexpr const char* kJoints[] = {"TopRight_joint", "BottomRight_joint", "MiddleDown_joint",
                                   "MiddleUp_joint", "TopLeft_joint",     "BottomLeft_joint"};
} // namespace

TEST_F(PracticeNetTest, TheBallBulgesThePartOfTheNetItStrikesAndTheNetSettles) {
    // Sideways throws pick left or right by the sign of x and top or bottom by height: 2.8 meets
    // the top, 0.6 and 0.8 the bottom. The middle parts are met by throwing straight up and
    // straight back along z.
    struct Case {
        const char* joint;
        const char* state;
        Vector3 from, velocity; // from the stumps
    } cases[] = {
        {"TopLeft_joint", "Top Left", {0, 2.8f, 2}, {-12, 0, 0}},
        {"BottomLeft_joint", "Bottom Left", {0, 0.8f, 3}, {-12, 0, 0}},
        {"TopRight_joint", "Top Right", {0, 2.8f, 4}, {12, 0, 0}},
        {"BottomRight_joint", "Bottom Right", {0, 0.6f, 8}, {12, 0, 0}},
        {"MiddleUp_joint", "Middle Up", {0.5f, 1.5f, 6}, {0, 20, 0}},
        {"MiddleDown_joint", "Middle Down", {0.3f, 1.0f, 2}, {0, 0, -25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint);
        // The fixture prepares the engine once per test, but each case needs a world without the
        // last net, so the same reset and install order is repeated here.
        resetEngine();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        engine::Animator::install();
        const Vector3 stumps{0, 0, -10};
        // The ball has to exist before the net, because the builder takes a reference to it.
        GameObject* ball = throwBall(stumps + c.from, c.velocity);
        GameObject* net = PracticeNetBuilder::build(nullptr, stumps, *ball);
        net->SetActive(true);
        GameObject& cloth = net->transform().Find("NetCloth")->gameObject();
        auto* animator = cloth.GetComponent<engine::Animator>();
        // The ball is already flying during these two frames, so a new case must start it far
        // enough away not to strike before the rest depth is measured.
        frames(2);
        for (const char* j : kJoints) ASSERT_NEAR(depthOf(cloth, j), 0.03f, 1e-4f) << j << " hangs at rest";

        float deepest = 0, others = 0;
        bool played = false;
        // The bulge swells and sinks again within these frames, so the test keeps the largest
        // depth and remembers whether the state was seen at all.
        for (int i = 0; i < 30; ++i) {
            frames(1);
            played = played || animator->IsName(c.state);
            deepest = std::max(deepest, depthOf(cloth, c.joint));
            for (const char* j : kJoints)
                if (std::string(j) != c.joint) others = std::max(others, depthOf(cloth, j));
        }
        EXPECT_TRUE(played);
        EXPECT_GT(deepest, 0.3f) << "the struck part bulges out";
        // The limit leaves only 0.001 above the rest depth of 0.03, so even a slight stir in
        // another part fails.
        EXPECT_LT(others, 0.031f) << "the rest of the net stays still";
        GameObject::Destroy(ball); // before it finds another part of the net
        frames(60);
        EXPECT_TRUE(animator->IsName("still"));
        EXPECT_NEAR(depthOf(cloth, c.joint), 0.03f, 1e-4f);
    }
}

TEST(Netting, PanelsHangFromTheirFrameAndSagInTheMiddle) {
    // Both arguments run from 0 to 1 across the panel: the sag is full at the centre and none on
    // any edge.
    EXPECT_FLOAT_EQ(Netting::slack(0.5f, 0.5f), 1.0f);
    for (float edge : {0.0f, 1.0f}) {
        EXPECT_NEAR(Netting::slack(edge, 0.3f), 0.0f, 1e-6f);
        EXPECT_NEAR(Netting::slack(0.7f, edge), 0.0f, 1e-6f);
    }
    // A width of 16 and a height of 1.75 centred on the origin put the frame at x = ±8 and y =
    // ±0.875, the values tested below.
    const auto panel = Netting::panel(16.0f, 1.75f, 0.12f);
    float deepest = 0;
    for (const auto& v : panel->vertices) {
        deepest = std::max(deepest, v.position.z);
        const bool onFrame =
            std::abs(std::abs(v.position.x) - 8.0f) < 1e-4f || std::abs(std::abs(v.position.y) - 0.875f) < 1e-4f;
        if (onFrame) {
            EXPECT_NEAR(v.position.z, 0.0f, 1e-5f) << "the edges stay on the frame";
        }
    }
    // The mesh is built about one unit deep, so the panel's z scale sets its depth in the scene.
    // The limit is 0.9 because no vertex has to lie exactly at the centre.
    EXPECT_GT(deepest, 0.9f);
    EXPECT_EQ(panel->indices.size() % 3, 0u);
}
