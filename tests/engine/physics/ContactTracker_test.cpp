#include "PhysicsFixture.h"

using namespace engine;

namespace {
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Disables a collider from inside a contact callback, as a keeper's catch does.
class DisableOnEnter : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { GetComponent<BoxCollider>()->setEnabled(false); }
};
} // namespace

TEST_F(PhysicsTest, EnterStayExitReachBothObjectsInOrder) {
    GameObject* ground = makeGround();
    GameObject* ball = makeBall({0, 0.3f, 0});
    ContactRecorder* onBall = record(ball);
    ContactRecorder* onGround = record(ground);
    steps(30); // lands and rests
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({0, 1, 0});
    steps(10);
    const size_t n = log.size();
    steps(5);
    EXPECT_EQ(log.size(), n) << "nothing after the exit";

    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2),
              (std::vector<std::string>{"ground:CollisionEnter:ball", "ball:CollisionEnter:ground"}));
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"ground:CollisionExit:ball", "ball:CollisionExit:ground"}));
    const int stays = count("ball:CollisionStay:ground");
    EXPECT_GT(stays, 10);
    EXPECT_EQ(count("ground:CollisionStay:ball"), stays);
    EXPECT_EQ(static_cast<int>(log.size()), 4 + 2 * stays);

    // What each side learns of the other at the impact.
    EXPECT_EQ(onBall->enter.collider, ground->GetComponent<BoxCollider>());
    EXPECT_EQ(onBall->enter.gameObject, ground);
    EXPECT_EQ(onBall->enter.rigidbody, nullptr);
    EXPECT_GT(onBall->enter.relativeVelocity.y, 2.0f); // the ground rushing up at the ball
    ASSERT_FALSE(onBall->enterContacts.empty());
    EXPECT_NEAR(onBall->enterContacts[0].normal.y, 1.0f, 1e-3f); // from the ground towards the ball
    EXPECT_NEAR(onBall->enterContacts[0].point.y, 0.0f, 0.02f);
    EXPECT_EQ(onGround->enter.gameObject, ball);
    EXPECT_EQ(onGround->enter.rigidbody, rb);
    EXPECT_LT(onGround->enter.relativeVelocity.y, -2.0f);
    ASSERT_FALSE(onGround->enterContacts.empty());
    EXPECT_NEAR(onGround->enterContacts[0].normal.y, -1.0f, 1e-3f);
}

// Who reports to whom: solid contacts need a body the solver moves, triggers need any body, and
// a body's own colliders never meet.
TEST_F(PhysicsTest, PairsReportAsGameEnginesDo) {
    enum Kind { Static, Kinematic, Dynamic };
    struct Side {
        Kind kind;
        bool trigger;
    };
    struct Case {
        Side a, b;
        const char* expected; // "Collision", "Trigger" or "" for nothing
    };
    const Case cases[] = {
        {{Static, false}, {Static, false}, ""},
        {{Static, true}, {Static, false}, ""},
        {{Kinematic, false}, {Static, false}, ""},
        {{Kinematic, false}, {Kinematic, false}, ""},
        {{Dynamic, false}, {Static, false}, "Collision"},
        {{Dynamic, false}, {Kinematic, false}, "Collision"},
        {{Dynamic, false}, {Dynamic, false}, "Collision"},
        {{Kinematic, true}, {Static, false}, "Trigger"},
        {{Static, true}, {Kinematic, false}, "Trigger"},
        {{Static, true}, {Dynamic, false}, "Trigger"},
        {{Kinematic, true}, {Static, true}, "Trigger"},
    };
    auto make = [](const char* name, Side s, float x) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = {x, 1, 0};
        auto* box = o->AddComponent<BoxCollider>();
        box->setIsTrigger(s.trigger);
        if (s.kind != Static) {
            auto* rb = o->AddComponent<Rigidbody>();
            rb->setUseGravity(false);
            rb->setIsKinematic(s.kind == Kinematic);
        }
        return o;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a.kind << (c.a.trigger ? " trigger" : "") << ", b " << c.b.kind
                                        << (c.b.trigger ? " trigger" : ""));
        World::get().clear();
        log.clear();
        record(make("a", c.a, 0.0f));
        record(make("b", c.b, 0.5f));
        steps(1);
        if (*c.expected == '\0') {
            EXPECT_TRUE(log.empty());
        } else {
            const std::string kind = c.expected;
            EXPECT_EQ(log, (std::vector<std::string>{"a:" + kind + "Enter:b", "b:" + kind + "Enter:a"}));
        }
    }

    // A catch trigger on a fielder's hand against the fielder's own body: nothing.
    World::get().clear();
    log.clear();
    GameObject* fielder = make("fielder", {Kinematic, false}, 0.0f);
    GameObject* hand = GameObject::Create("hand", fielder);
    hand->AddComponent<SphereCollider>()->setIsTrigger(true);
    record(fielder);
    record(hand);
    steps(2);
    EXPECT_TRUE(log.empty());
}

// A collider on a child of the body reports to the child and to the body's object; the other
// side sees the body's object.
TEST_F(PhysicsTest, ColliderOnAChildReportsToItsBodyToo) {
    GameObject* batsman = GameObject::Create("batsman");
    batsman->AddComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* bat = GameObject::Create("bat", batsman);
    bat->transform().localPosition = {0, 1, 0};
    bat->AddComponent<BoxCollider>()->setSize({0.5f, 0.1f, 0.5f});
    GameObject* ball = makeBall({0, 1.3f, 0});
    ContactRecorder* onBall = record(ball);
    record(bat);
    record(batsman);
    EXPECT_EQ(bat->GetComponent<BoxCollider>()->attachedRigidbody(), batsman->GetComponent<Rigidbody>());
    steps(20);
    EXPECT_EQ(count("ball:CollisionEnter:bat"), 1);
    EXPECT_EQ(count("bat:CollisionEnter:ball"), 1);
    EXPECT_EQ(count("batsman:CollisionEnter:ball"), 1);
    EXPECT_EQ(onBall->enter.collider, bat->GetComponent<BoxCollider>());
    EXPECT_EQ(onBall->enter.gameObject, batsman);
    EXPECT_GT(ball->transform().position().y, 1.05f); // resting on the bat, not through it
}

TEST_F(PhysicsTest, TriggerLetsTheBallThroughAndReportsBothWays) {
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<BoxCollider>()->setIsTrigger(true); // a 1 m cube around the origin
    GameObject* ball = makeBall({0, 1, 0});
    record(zone);
    record(ball);
    steps(40); // 0.8 s: falls about 3 m, straight through
    const float fall = 0.5f * 9.81f * 0.8f * 0.8f;
    EXPECT_NEAR(ball->transform().position().y, 1.0f - fall, 0.1f);
    EXPECT_EQ(count("zone:TriggerEnter:ball"), 1);
    EXPECT_EQ(count("ball:TriggerEnter:zone"), 1);
    EXPECT_EQ(count("zone:TriggerExit:ball"), 1);
    EXPECT_EQ(count("ball:TriggerExit:zone"), 1);
    EXPECT_GT(count("zone:TriggerStay:ball"), 2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.find("Collision") != l.npos; }),
              0);
    EXPECT_TRUE(startsWith(log.front(), "zone:TriggerEnter"));
    EXPECT_EQ(log.back(), "ball:TriggerExit:zone");
}

// Switched off or deactivated, a collider reports nothing more and ends its stay with an exit to
// the other side, and to itself while its object is active.
TEST_F(PhysicsTest, ColliderLeavingEndsItsContactsWithAnExit) {
    enum How { DisableGroundCollider, DeactivateGround, DisableBallCollider };
    for (How how : {DisableGroundCollider, DeactivateGround, DisableBallCollider}) {
        SCOPED_TRACE(how);
        World::get().clear();
        GameObject* ground = makeGround();
        GameObject* ball = makeBall({0, 0.1f, 0});
        record(ground);
        record(ball);
        steps(20);
        ASSERT_EQ(log.back(), "ball:CollisionStay:ground");
        log.clear();
        switch (how) {
        case DisableGroundCollider: ground->GetComponent<BoxCollider>()->setEnabled(false); break;
        case DeactivateGround: ground->SetActive(false); break;
        case DisableBallCollider: ball->GetComponent<SphereCollider>()->setEnabled(false); break;
        }
        steps(10);
        std::vector<std::string> expected;
        if (how != DeactivateGround) expected.push_back("ground:CollisionExit:ball");
        expected.push_back("ball:CollisionExit:ground");
        EXPECT_EQ(log, expected);
        EXPECT_LT(ball->transform().position().y, -0.1f); // nothing holds the ball up any more
    }
}

TEST_F(PhysicsTest, DestroyedObjectEndsItsContactsWithoutHearingOfIt) {
    for (bool destroyBall : {true, false}) {
        SCOPED_TRACE(destroyBall ? "ball destroyed" : "ground destroyed");
        World::get().clear();
        GameObject* ground = makeGround();
        GameObject* ball = makeBall({0, 0.1f, 0});
        record(ground);
        record(ball);
        steps(20);
        log.clear();
        GameObject::Destroy(destroyBall ? ball : ground);
        steps(1); // stays in this frame's step, then the destroy at its end
        ASSERT_FALSE(log.empty());
        const std::string exit = destroyBall ? "ground:CollisionExit:ball" : "ball:CollisionExit:ground";
        EXPECT_EQ(log.back(), exit);
        EXPECT_EQ(count(exit), 1);
        EXPECT_EQ(count(destroyBall ? "ball:CollisionExit:ground" : "ground:CollisionExit:ball"), 0);
        log.clear();
        steps(10);
        EXPECT_TRUE(log.empty());
        if (!destroyBall) {
            EXPECT_LT(ball->transform().position().y, -0.1f);
        }
    }
}

// A keeper's catch switches its own trigger off inside the enter: the exit follows at once and
// no stay comes after.
TEST_F(PhysicsTest, CallbackSwitchingAColliderOffEndsItsPairAtOnce) {
    GameObject* gloves = GameObject::Create("gloves");
    gloves->AddComponent<BoxCollider>()->setIsTrigger(true);
    gloves->AddComponent<DisableOnEnter>();
    record(gloves);
    GameObject* ball = makeBall({0, 1, 0});
    record(ball);
    steps(30);
    EXPECT_EQ(log, (std::vector<std::string>{"gloves:TriggerEnter:ball", "ball:TriggerEnter:gloves",
                                             "gloves:TriggerExit:ball", "ball:TriggerExit:gloves"}));
}
