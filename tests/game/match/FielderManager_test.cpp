/*
 * Checks the simple fielders in three parts: the manager's choice and chase, a fielder's trigger
 * taking the ball, and his answers to the rope and to showBall(). They share the ball and a
 * GameManager through which the fielders reach the stumps, the umpire's camera and the fake balls.
 * The chase is counted in physics steps of 0.02 s, so 60 frames hold 50 of them.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Ball.h"
#include "game/match/Fielder.h"
#include "game/match/FielderManager.h"
#include "game/match/GameManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The simple fielders with the match ball. The match controller is present only as the holder
// of the scene references the fielders read (it never wakes).
class FielderManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        GameObject* holder = GameObject::Create("GameManager");
        // The object has to be off before the component is added, or GameManager would wake. As it
        // never does, the instance is set by hand below and cleared by hand in TearDown.
        holder->SetActive(false);
        gm = holder->AddComponent<GameManager>();
        GameManager::instance = gm;
        gm->stamp = GameObject::Create("stamp");
        gm->stamp->transform().localPosition = {0, 0, -10};
        gm->UmpireCam = GameObject::Create("UmpireCam");
        gm->UmpireCam->SetActive(false);

        GameObject* b = GameObject::Create("ball");
        b->tag = "ball";
        b->AddComponent<engine::SphereCollider>()->setRadius(0.036f);
        body = b->AddComponent<engine::Rigidbody>();
        // Without gravity the ball stays where a test puts it, or keeps a level path once it is
        // given a velocity.
        body->setUseGravity(false);
        ball = b->AddComponent<Ball>();
        gm->BallScript = ball;
        gm->ball = b;
    }
    void TearDown() override {
        GameManager::instance = nullptr;
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }
    // Gives the object only the tag and a place. The chase test needs no more, and the other tests
    // add a Fielder themselves.
    GameObject* addFielder(const std::string& name, const Vector3& at) {
        GameObject* f = GameObject::Create(name);
        f->tag = "fielder";
        f->transform().localPosition = at;
        return f;
    }

    GameManager* gm = nullptr;
    Ball* ball = nullptr;
    engine::Rigidbody* body = nullptr;
};

} // namespace

TEST_F(FielderManagerTest, TheSelectedFielderChasesTheBallFasterAndFasterUnlessTheStrokeWasBad) {
    GameObject* far = addFielder("far", {0, 0, 40});
    GameObject* near = addFielder("near", {0, 0, 25});
    auto* manager = GameObject::Create("FielderManager")->AddComponent<FielderManager>();
    // From here near is 25 away and far is 40.
    ball->transform().setPosition({0, 0, 0});
    frames(1);
    manager->activeNearPlayer();
    EXPECT_EQ(manager->selected, near);
    // Together with the frame above this makes 15 frames, or 0.25 s. A choice made earlier is
    // lost, so the chase below selects again after it.
    frames(14); // 0.25 s: the start clears the choice
    EXPECT_EQ(manager->selected, nullptr);
    const Vector3 nearAt = near->transform().position();

    // Now far is 20 away and near at least 35, so the choice changes over.
    ball->transform().setPosition({0, 0, 60});
    manager->activeNearPlayer();
    EXPECT_EQ(manager->selected, far);
    const float from = far->transform().position().z;
    frames(60); // 50 steps
    EXPECT_NEAR(manager->currentAcceleration, 3.5f, 1e-3f);
    // Each step adds 3.5 * 0.02 = 0.07 to the acceleration and then moves him 1.9 * that * 0.02.
    // The steps grow as 1, 2, ... 50, which add up to 1275, so he covers about 3.39 m.
    EXPECT_NEAR(far->transform().position().z - from, 1.9f * 3.5f * 0.02f * 0.02f * (50 * 51 / 2), 0.01f);
    EXPECT_EQ(near->transform().position(), nearAt);

    // A bad stroke must drop the built-up acceleration to zero as well as stop him, so that he
    // does not resume at full speed.
    ball->casee = Ball::BallHitCase::BAD;
    const Vector3 stopped = far->transform().position();
    frames(10);
    EXPECT_EQ(manager->currentAcceleration, 0.0f);
    EXPECT_EQ(far->transform().position(), stopped);
}

TEST_F(FielderManagerTest, TheBallEnteringAFieldersTriggerIsFieldedUnlessTheUmpireIsSignalling) {
    for (bool umpireSignalling : {true, false}) {
        SCOPED_TRACE(umpireSignalling);
        GameObject* f = addFielder("fielderA", {3, 0, 20});
        // Facing +x he is nearly square to the stumps, so the facing check below passes only if
        // fielding the ball turned him.
        f->transform().setEulerAngles({0, 90, 0});
        auto* reach = f->AddComponent<engine::SphereCollider>();
        reach->setIsTrigger(true);
        reach->setRadius(1.0f);
        f->AddComponent<Fielder>();
        gm->UmpireCam->SetActive(umpireSignalling);

        frames(1);
        ball->transform().setPosition({3, 0.5f, 15});
        ball->state = Ball::BallState::moving;
        ball->gotHit = true;
        body->setIsKinematic(false);
        body->setVelocity({0, 0, 10});
        // At 10 m/s the ball meets the trigger after about 0.4 s and covers 6.7 m in these 40
        // frames. If it is not fielded it has gone right through and out by z = 21.7.
        frames(40);
        EXPECT_EQ(ball->gotHit, umpireSignalling);
        EXPECT_EQ(body->isKinematic(), !umpireSignalling);
        if (!umpireSignalling) {
            EXPECT_EQ(body->velocity(), Vector3::zero());
            const Vector3 toStumps = (gm->stamp->transform().position() - f->transform().position()).normalized();
            EXPECT_GT(Vector3::Dot(f->transform().forward(), toStumps), 0.9999f);
        }
        // The extra frame lets the removal finish before the next pass adds another fielderA at
        // the same spot.
        GameObject::Destroy(f);
        frames(1);
    }
}

TEST_F(FielderManagerTest, AtTheRopeHeGivesUpAndHeShowsHisOwnFakeBall) {
    GameObject* f = addFielder("fielderB", {0, 0, 60});
    auto* fielder = f->AddComponent<Fielder>();
    fielder->playAnimation(static_cast<int>(Fielder::AnimState::run));
    GameObject* rope = GameObject::Create("Boundary");
    rope->tag = "boundary1";
    // The touch is made up and handed straight to the handler, so no physics contact is needed.
    // The rope is known by its tag.
    engine::Collision touch;
    touch.collider = rope->AddComponent<engine::BoxCollider>();
    touch.gameObject = rope;
    ball->gotHit = true;
    fielder->OnCollisionEnter(touch);
    EXPECT_FALSE(ball->gotHit);
    EXPECT_EQ(fielder->state, Fielder::AnimState::idle);
    EXPECT_NEAR(f->transform().forward().z, -1.0f, 1e-4f);

    // A fake ball belongs to the fielder whose name follows "Ball", so fielderB must show
    // BallfielderB and leave the other hidden.
    GameObject* mine = GameObject::Create("BallfielderB");
    GameObject* other = GameObject::Create("BallfielderC");
    for (GameObject* fake : {mine, other}) {
        fake->SetActive(false);
        gm->fakeballs.push_back(fake);
    }
    fielder->showBall();
    EXPECT_TRUE(mine->activeSelf());
    EXPECT_FALSE(other->activeSelf());
}
