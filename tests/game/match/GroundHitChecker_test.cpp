/*
 * Drops a ball by physics into a flat trigger volume that carries GroundHitChecker, then reads the
 * ball's groundHit flag. Three cases vary the tag and whether the ball was struck, each in a
 * freshly built world.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Ball.h"
#include "game/match/GroundHitChecker.h"

using engine::GameObject;

namespace {
class GroundHitCheckerTest : public EngineTest {
protected:
    // The test installs the physics world itself, so it is also cleared here and no body reaches
    // the next test.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }
};
} // namespace

// A ball dropped through the field's trigger: only a struck ball carrying the "ball" tag counts as
// having touched the field.
TEST_F(GroundHitCheckerTest, OnlyAStruckBallInsideMarksTheFieldTouched) {
    struct Case {
        const char* tag;
        bool struck, marked;
    };
    for (const Case& c : {Case{"ball", true, true}, Case{"ball", false, false}, Case{"Untagged", true, false}}) {
        SCOPED_TRACE(c.tag + std::string(c.struck ? " struck" : " unstruck"));
        resetEngine();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();

        GameObject* field = GameObject::Create("field");
        auto* volume = field->AddComponent<engine::BoxCollider>();
        // One unit high around the origin, so its top lies at y 0.5, well below the ball's start
        // at 3.
        volume->setSize({20, 1, 20});
        volume->setIsTrigger(true);
        field->AddComponent<GroundHitChecker>();

        GameObject* b = GameObject::Create("ball");
        b->tag = c.tag;
        b->transform().localPosition = {0, 3, 0};
        b->AddComponent<engine::SphereCollider>()->setRadius(0.036f);
        b->AddComponent<engine::Rigidbody>();
        Ball* ball = b->AddComponent<Ball>();
        frames(2); // Start holds it in the hand
        ball->show();
        ball->gotHit = c.struck;
        ball->groundHit = false;
        frames(60);
        // Proves the ball got inside; without it the two unmarked cases would pass even if it
        // never fell.
        EXPECT_LT(b->transform().position().y, 0.5f) << "fell into the field";
        EXPECT_EQ(ball->groundHit, c.marked);
    }
}
