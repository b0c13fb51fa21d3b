#include "PhysicsFixture.h"

using namespace engine;

namespace {
// A 0.1 m thick slab across the ball's path, its near face at z = 0.
GameObject* makeWall(const char* name, float thickness, bool trigger) {
    GameObject* w = GameObject::Create(name);
    w->transform().localPosition = {0, 1, thickness * 0.5f};
    auto* box = w->AddComponent<BoxCollider>();
    box->setSize({2, 2, thickness});
    box->setIsTrigger(trigger);
    return w;
}
} // namespace

// Bounce heights follow the average of the two bouncinesses, whatever the drop height.
TEST_F(PhysicsTest, BallBouncesWithTheAverageOfBothBouncinesses) {
    struct Case {
        float ball, ground, drop;
    };
    for (Case c : {Case{0.6f, 0.6f, 2.0f}, Case{0.8f, 0.4f, 2.0f}, Case{0.6f, 0.6f, 0.5f}, Case{0.3f, 0.9f, 5.0f},
                   Case{0.0f, 0.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "ball " << c.ball << " ground " << c.ground << " drop " << c.drop);
        World::get().clear();
        makeGround(c.ground);
        GameObject* ball = makeBall({0, c.drop + kBallRadius, 0}, c.ball);
        auto* rb = ball->GetComponent<Rigidbody>();
        float impact = 0, rebound = 0, apex = 0;
        for (int i = 0; i < 200 && !(rebound > 0 && rb->velocity().y < 0); ++i) {
            float before = rb->velocity().y;
            steps(1);
            if (rebound == 0 && rb->velocity().y > 0) {
                impact = -before;
                rebound = rb->velocity().y;
            }
            apex = std::max(apex, rebound > 0 ? ball->transform().position().y - kBallRadius : 0.0f);
        }
        const float e = 0.5f * (c.ball + c.ground);
        if (e == 0) {
            EXPECT_LT(rebound, 0.01f);
            EXPECT_NEAR(ball->transform().position().y, kBallRadius, 0.01f); // at rest on the pitch
            continue;
        }
        EXPECT_NEAR(rebound / impact, e, 0.02f);
        EXPECT_NEAR(apex, e * e * c.drop, 0.1f * e * e * c.drop + 0.01f);
    }
}

// A thin wall stops the ball at any speed (the bat's 0.1 m and faster than a delivery).
TEST_F(PhysicsTest, FastBallNeverPassesAThinStaticWall) {
    for (float speed : {5.0f, 10.0f, 20.0f, 30.0f, 40.0f, 60.0f}) {
        for (float start : {-3.0f, -3.13f, -3.37f}) { // different phases of the step against the wall
            SCOPED_TRACE(testing::Message() << speed << " m/s from z " << start);
            World::get().clear();
            GameObject* wall = makeWall("wall", 0.1f, false);
            GameObject* ball = makeBall({0, 1, start}, 0.5f);
            record(wall);
            ball->GetComponent<Rigidbody>()->setUseGravity(false);
            ball->GetComponent<Rigidbody>()->setVelocity({0, 0, speed});
            log.clear();
            for (int i = 0; i < 40; ++i) {
                steps(1);
                ASSERT_LT(ball->transform().position().z, 0.0f) << "after step " << i;
            }
            EXPECT_EQ(count("wall:CollisionEnter:ball"), 1);
            EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().z, 0.0f); // bounced back
        }
    }
}

// A ball shaving the edge of a stump at full pace still hits it: the sweep uses the whole ball.
TEST_F(PhysicsTest, FastBallGrazingAStumpHitsIt) {
    for (float offset : {0.0f, 0.02f, 0.04f, 0.05f}) { // ball centre beside the stump's axis; touching below 0.0535
        SCOPED_TRACE(testing::Message() << "offset " << offset);
        World::get().clear();
        GameObject* stump = GameObject::Create("stump");
        stump->transform().localPosition = {0, 0.355f, 0};
        stump->AddComponent<BoxCollider>()->setSize({0.035f, 0.71f, 0.035f});
        GameObject* ball = makeBall({offset, 0.4f, -3.1f}, 0.5f);
        record(stump);
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setVelocity({0, 0, 40});
        log.clear();
        steps(10);
        EXPECT_EQ(count("stump:CollisionEnter:ball"), 1);
        EXPECT_LT(rb->velocity().z, 39.0f);
    }
}

// A bat swung into the ball: the bat jumps up to 0.3 m a step, the ball 0.8 m the other way.
TEST_F(PhysicsTest, FastBallNeverPassesAMovingKinematicBat) {
    for (float batSpeed : {0.0f, 5.0f, 10.0f, 15.0f}) {
        for (float start : {-3.0f, -3.11f, -3.29f}) {
            SCOPED_TRACE(testing::Message() << "bat " << batSpeed << " m/s, ball from z " << start);
            World::get().clear();
            GameObject* bat = GameObject::Create("bat");
            bat->transform().localPosition = {0, 1, 0.5f};
            bat->AddComponent<BoxCollider>()->setSize({0.11f, 0.8f, 0.1f});
            bat->AddComponent<Rigidbody>()->setIsKinematic(true);
            GameObject* ball = makeBall({0, 1.2f, start}, 0.5f);
            auto* rb = ball->GetComponent<Rigidbody>();
            rb->setUseGravity(false);
            rb->setVelocity({0, 0, 40});
            record(ball);
            log.clear();
            for (int i = 0; i < 30; ++i) {
                Vector3 p = bat->transform().position();
                bat->transform().localPosition = {p.x, p.y, p.z - batSpeed * Time::fixedDeltaTime};
                steps(1);
                const float batFront = bat->transform().position().z - 0.05f;
                ASSERT_LT(ball->transform().position().z, batFront) << "after step " << i;
            }
            EXPECT_EQ(count("ball:CollisionEnter:bat"), 1);
            EXPECT_LT(rb->velocity().z, -batSpeed); // sent back faster than the bat moves
        }
    }
}

// Bullet's sweep skips triggers: a thin one crossed between two steps is still reported.
TEST_F(PhysicsTest, FastBallCrossingAThinTriggerReportsEnterAndExit) {
    for (float speed : {10.0f, 40.0f}) {
        SCOPED_TRACE(testing::Message() << speed << " m/s");
        World::get().clear();
        GameObject* line = makeWall("boundary", 0.02f, true);
        GameObject* ball = makeBall({0, 1, -2.03f});
        record(line);
        record(ball);
        ball->GetComponent<Rigidbody>()->setUseGravity(false);
        ball->GetComponent<Rigidbody>()->setVelocity({0, 0, speed});
        log.clear();
        steps(30);
        EXPECT_GT(ball->transform().position().z, 2.0f); // passed straight through
        // Once in and once out on both sides (with stays when a step happens to land inside).
        std::erase_if(log, [](const std::string& l) { return l.find("TriggerStay") != std::string::npos; });
        EXPECT_EQ(log, (std::vector<std::string>{"boundary:TriggerEnter:ball", "ball:TriggerEnter:boundary",
                                                 "boundary:TriggerExit:ball", "ball:TriggerExit:boundary"}));
    }
}

TEST_F(PhysicsTest, IgnoredLayersNeitherTouchNorReport) {
    makeGround();
    GameObject* ball = makeBall({0, 0.5f, 0});
    ball->layer = 8;
    GameObject* field = GameObject::Create("field");
    field->layer = 9;
    field->AddComponent<BoxCollider>()->setSize({40, 2, 40});
    field->GetComponent<BoxCollider>()->setIsTrigger(true);
    record(ball);
    Physics::IgnoreLayerCollision(8, 0); // the ground is on the default layer
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    steps(40);
    EXPECT_LT(ball->transform().position().y, -0.5f); // fell through the ground
    EXPECT_TRUE(log.empty());

    // Allowed again, the layers meet at the next step.
    Physics::IgnoreLayerCollision(8, 9, false);
    ball->GetComponent<Rigidbody>()->setUseGravity(false);
    ball->GetComponent<Rigidbody>()->setVelocity(Vector3::zero());
    ball->transform().localPosition = {0, 0.5f, 0};
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ball:TriggerEnter:field"}));
}

// Sliding to rest: the stopping distance follows the average of the two frictions.
TEST_F(PhysicsTest, SlidingBoxUsesTheAverageFriction) {
    struct Case {
        float box, ground;
    };
    for (Case c : {Case{0.4f, 0.4f}, Case{0.8f, 0.0f}, Case{0.2f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << "box " << c.box << " ground " << c.ground);
        World::get().clear();
        makeGround(0.0f, c.ground);
        GameObject* box = GameObject::Create("box");
        box->transform().localPosition = {0, 0.25f, 0};
        box->AddComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
        box->GetComponent<BoxCollider>()->setMaterial({0.0f, c.box, 0.0f});
        auto* rb = box->AddComponent<Rigidbody>();
        steps(10); // settle
        rb->setVelocity({4, 0, 0});
        steps(150);
        const float mu = 0.5f * (c.box + c.ground);
        EXPECT_NEAR(box->transform().position().x, 16.0f / (2 * mu * 9.81f), 0.15f);
    }
}

// A body whose colliders differ in material bounces with the one that touches.
TEST_F(PhysicsTest, CompoundBodyBouncesWithTheTouchingChildsMaterial) {
    makeGround(0.8f);
    GameObject* body = GameObject::Create("body");
    body->transform().localPosition = {0, 1, 0};
    auto* rb = body->AddComponent<Rigidbody>();
    rb->setAngularDrag(0);
    GameObject* mast = GameObject::Create("mast", body); // first collider, never touches
    mast->transform().localPosition = {0, 3, 0};
    mast->AddComponent<SphereCollider>()->setMaterial({0.0f, 0.6f, 0.0f});
    GameObject* foot = GameObject::Create("foot", body);
    foot->AddComponent<SphereCollider>()->setRadius(0.1f);
    foot->GetComponent<SphereCollider>()->setMaterial({0.8f, 0.6f, 0.0f});
    float impact = 0, rebound = 0;
    for (int i = 0; i < 100 && rebound == 0; ++i) {
        float before = rb->velocity().y;
        steps(1);
        if (rb->velocity().y > 0) {
            impact = -before;
            rebound = rb->velocity().y;
        }
    }
    EXPECT_NEAR(rebound / impact, 0.8f, 0.03f);
}

// A field-sized trigger that ignores the fielders' layer: the fielders' kinematic bodies never
// report, while the ball goes on reporting after it turns kinematic in a fielder's hands.
TEST_F(PhysicsTest, TriggerPairsByLayerWhateverTheBodysKind) {
    constexpr int kSensor = 14, kFielding = 15;
    GameObject* field = GameObject::Create("field");
    field->layer = kSensor;
    auto* box = field->AddComponent<BoxCollider>();
    box->setSize({40, 2, 40});
    box->setIsTrigger(true);
    record(field);
    Physics::IgnoreLayerCollision(kSensor, kFielding);

    GameObject* fielder = GameObject::Create("fielder");
    fielder->layer = kFielding;
    fielder->transform().localPosition = {3, 0, 0};
    fielder->AddComponent<CapsuleCollider>()->setCenter({0, 1, 0});
    fielder->AddComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* ball = makeBall({0, 0.5f, 0});
    ball->GetComponent<Rigidbody>()->setUseGravity(false);
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"field:TriggerEnter:ball"}));

    log.clear();
    ball->GetComponent<Rigidbody>()->setIsKinematic(true); // fielded
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"field:TriggerStay:ball", "field:TriggerStay:ball"}));
}

// Colliders of objects marked static are placed once, when built; others follow their object.
TEST_F(PhysicsTest, StaticObjectsCollidersStayWhereTheyWereBuilt) {
    struct Case {
        bool isStatic;
        bool ballStopped; // the wall still stands at z = 2 after its object moved away
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.isStatic ? "static" : "movable");
        engine::PhysicsWorld::reset();
        GameObject* wall = GameObject::Create("wall");
        wall->isStatic = c.isStatic;
        wall->transform().localPosition = {0, 0, 2};
        wall->AddComponent<BoxCollider>()->setSize({4, 4, 0.2f});
        GameObject* ball = makeBall({0, 0, 0});
        ball->GetComponent<Rigidbody>()->setUseGravity(false);
        steps(1);
        wall->transform().localPosition = {0, 0, 40};
        ball->GetComponent<Rigidbody>()->setVelocity({0, 0, 10});
        steps(30);
        EXPECT_EQ(ball->transform().position().z < 2.0f, c.ballStopped) << ball->transform().position().z;
        GameObject::Destroy(wall);
        GameObject::Destroy(ball);
        steps(1);
    }
}
