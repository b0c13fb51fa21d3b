/*
 * Tests how the controller picks a fielder, switches the chase on and off, and stops or sends back
 * the whole side. It gathers the fielders when it is added, so every test adds them first and the
 * controller last. Once running, it sends the picked fielder while fielding is ON; from then on
 * the fielder chases the ball by himself. Fielding also turns itself OFF half a second after the
 * start, which a test must wait out before turning it ON.
 */
#include "../../engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"

#include <vector>

using engine::GameObject;
using engine::Vector3;
using State = Fielder2::FielderState;
using CS = FieldingManager::ControlllerState;

namespace {

// Fielders as the match builds them (kinematic body, capsule off until sent, a held ball), the
// ball they chase and the controller, created after them so that it collects them.
class FieldingManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsWorld::reset();
        engine::PhysicsWorld::install();
        ball = GameObject::Create("ball");
        // Far from everyone, so nobody is in reach until a test moves the ball.
        ball->transform().localPosition = {0, 0, 200};
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::PhysicsWorld::reset();
    }

    // Takes the current ball as the target, so the ball must exist first. The order of the calls
    // is the order in the fielders list, which the expected indexes refer to.
    Fielder2* addFielder(const Vector3& at) {
        GameObject* f = GameObject::Create("fielder" + std::to_string(fielders.size()));
        f->tag = "fielder";
        f->transform().localPosition = at;
        auto* body = f->AddComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        body->setIsKinematic(true);
        f->AddComponent<engine::CapsuleCollider>()->setEnabled(false);
        GameObject* held = GameObject::Create("HeldBall", f);
        held->SetActive(false);
        auto* fielder = f->AddComponent<Fielder2>();
        fielder->target = ball;
        fielder->fakeball = held;
        fielders.push_back(fielder);
        return fielder;
    }
    FieldingManager* addManager(int interval = 1) {
        manager = GameObject::Create("FieldingManager")->AddComponent<FieldingManager>();
        manager->interval = interval;
        return manager;
    }
    static bool capsuleOn(const Fielder2* f) { return f->GetComponent<engine::CapsuleCollider>()->enabled(); }

    GameObject* ball = nullptr;
    std::vector<Fielder2*> fielders;
    FieldingManager* manager = nullptr;
};

} // namespace

TEST_F(FieldingManagerTest, TheNearestFielderWithinTenOfTheBallElseTheFirstIdleOne) {
    struct Case {
        const char* what;
        std::vector<Vector3> at;
        std::vector<State> states;
        float ballScale;
        int expected;
    };
    // The limit of 10 and the order both decide. In the tie three fielders stand 4 away, and the
    // first of them, index 1, is kept. With a ball of scale 2, world distances of 24 and 16 count
    // as 12 and 8, so index 1 is in reach; unscaled, both would be too far and the first idle one,
    // index 0, would win.
    const Case cases[] = {
        {"all beyond 10: the first idle one, wherever he is",
         {{0, 0, 30}, {0, 0, 11}, {0, 0, 50}},
         {State::stand, State::idle, State::idle},
         1,
         1},
        {"all beyond 10 and none idle: the first one", {{0, 0, 30}, {0, 0, 11}}, {State::run, State::stand}, 1, 0},
        {"the nearest within 10 wins over the order",
         {{0, 0, 9}, {0, 0, 3}, {0, 0, 6}},
         {State::idle, State::idle, State::idle},
         1,
         1},
        {"a fielder already running can be the nearest", {{0, 0, 9}, {0, 0, 2}}, {State::idle, State::run}, 1, 1},
        {"a tie keeps the earlier one",
         {{0, 0, 20}, {4, 0, 0}, {0, 0, -4}, {-4, 0, 0}},
         {State::idle, State::idle, State::idle, State::idle},
         1,
         1},
        {"measured in the ball's frame: 16 m from a ball of scale 2 is 8",
         {{0, 0, 24}, {16, 0, 0}},
         {State::idle, State::idle},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fielders left from the case before would be gathered by the new controller too. The
        // reset also removes the ball, and the list is cleared because its pointers are stale by
        // then.
        resetEngine();
        engine::PhysicsWorld::reset();
        fielders.clear();
        ball = GameObject::Create("ball");
        ball->transform().localScale = Vector3::one() * c.ballScale;
        for (const Vector3& at : c.at) addFielder(at);
        addManager();
        // Set after the fielders and the controller exist, with no frame run before the choice, so
        // nothing can alter these states first.
        for (size_t i = 0; i < fielders.size(); ++i) fielders[i]->state = c.states[i];
        ASSERT_EQ(manager->allFielders.size(), fielders.size());
        EXPECT_EQ(manager->neareastPlayer(), &fielders[static_cast<size_t>(c.expected)]->gameObject());
    }
}

TEST_F(FieldingManagerTest, FieldingGoesOffAtStartAndChangestateSwitchesTheFieldersChase) {
    addFielder({0, 0, 30});
    addFielder({20, 0, 30});
    addManager();
    ASSERT_EQ(FieldingManager::instance, manager);
    // Ten slots from the start, though there are only two fielders.
    EXPECT_EQ(manager->distances, std::vector<float>(10, 0.0f));
    frames(20);
    EXPECT_TRUE(fielders[0]->enabled()); // not yet 0.5 s
    // Now 40 frames, or 0.67 s, have passed and the switch-off at 0.5 s is behind.
    frames(20);
    EXPECT_EQ(manager->fieldingState, CS::OFF);
    for (Fielder2* f : fielders) EXPECT_FALSE(f->enabled());

    manager->changestate(1);
    EXPECT_EQ(manager->fieldingState, CS::ON);
    for (Fielder2* f : fielders) EXPECT_TRUE(f->enabled());
    manager->changestate(2); // not a state the controller enters
    manager->changestate(7);
    EXPECT_EQ(manager->fieldingState, CS::ON);
    for (Fielder2* f : fielders) EXPECT_TRUE(f->enabled());
    manager->changestate(0);
    EXPECT_EQ(manager->fieldingState, CS::OFF);
    for (Fielder2* f : fielders) EXPECT_FALSE(f->enabled());

    // A second controller leaves the first in charge.
    GameObject* second = GameObject::Create("FieldingManager2");
    // The newcomer must remove its own object and leave the instance pointing at the first, so
    // both are checked after a frame.
    second->AddComponent<FieldingManager>();
    frames(1);
    EXPECT_EQ(FieldingManager::instance, manager);
    EXPECT_EQ(GameObject::Find("FieldingManager2"), nullptr);
}

TEST_F(FieldingManagerTest, ASentFielderKeepsRunningWhileTheBallBringsAnotherIntoReach) {
    Fielder2* a = addFielder({0, 0, 30});
    Fielder2* b = addFielder({40, 0, 30});
    Fielder2* c = addFielder({-40, 0, -30});
    addManager(4);
    // 31 frames are just over 0.5 s. Turned on any sooner, fielding would be switched off again by
    // the delayed start.
    frames(31); // fielding off at the start
    // The ball is 5 from a, about 40 from b and 68 from c, so only a is in reach. The four frames
    // below match the interval of 4, enough for one choice.
    ball->transform().localPosition = {0, 0, 25};
    manager->changestate(1);
    frames(4);
    EXPECT_EQ(a->state, State::run);
    EXPECT_TRUE(capsuleOn(a));
    EXPECT_EQ(b->state, State::idle);
    EXPECT_FALSE(capsuleOn(b));

    // Now b is 3 away and a about 37. Being out of reach does not call a back: he stays in the run
    // and turns after the ball.
    ball->transform().localPosition = {37, 0, 30};
    frames(4);
    EXPECT_EQ(a->state, State::run);
    EXPECT_EQ(b->state, State::run);
    EXPECT_TRUE(capsuleOn(b));
    EXPECT_EQ(c->state, State::idle);
    EXPECT_GT(a->transform().position().x, 0.0f); // turned after the ball

    // Stopped: everyone stands where he is and fielding goes off.
    const Vector3 aAt = a->transform().position();
    // The checks follow at once, without a frame, so the call itself must do it all. It reaches c
    // as well, who was never sent and was still idle.
    manager->stopallfielders();
    EXPECT_EQ(manager->fieldingState, CS::OFF);
    for (Fielder2* f : fielders) {
        EXPECT_EQ(f->state, State::stand);
        EXPECT_EQ(f->currentAcceleration, 0.0f);
        EXPECT_FALSE(f->enabled());
    }
    frames(10);
    EXPECT_EQ(a->transform().position(), aAt);

    // Sent back: at their places, the ball out of their hands, capsules off until sent again.
    a->fakeball->SetActive(true);
    // The held ball was shown by hand just above, so that there is one to hide. Both a and b have
    // left their places by now, so the position check means something for them.
    manager->idleallfielders();
    EXPECT_EQ(manager->fieldingState, CS::OFF);
    EXPECT_EQ(manager->distances, std::vector<float>(10, 0.0f));
    for (Fielder2* f : fielders) {
        EXPECT_EQ(f->state, State::idle);
        EXPECT_EQ(f->transform().position(), f->initailPosition);
        EXPECT_FALSE(f->fakeball->activeSelf());
        EXPECT_FALSE(capsuleOn(f));
        EXPECT_FALSE(f->enabled());
    }
}
