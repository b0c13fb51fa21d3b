#include "BallTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/Fielder2.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/match/GroundHitChecker.h"
#include "game/match/Player.h"
#include "game/presentation/CutManager.h"
#include "game/presentation/TitorialManager.h"

#include <set>
#include <string>

using engine::GameObject;
using engine::Vector3;
using P = BallThrowPower;
using S = PlayerAnimState;
using BS = Ball::BallState;
using CS = CutManager::CutState;
using Fielding = FieldingManager::ControlllerState;

namespace {

constexpr Vector3 kStumps{0, 0, -10};

// The ball on a real ground with the match controller, the game state, the fielding controller
// and the cut-scene director it hands its endings to.
class BallEndingTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        ground({200, 1, 200});
        ball = matchBall();
        GameObject* b = &ball->gameObject();

        GameObject* stamp = GameObject::Create("stamp");
        stamp->transform().localPosition = kStumps;
        gm = quiet<GameManager>("GameManager");
        gm->ball = b;
        gm->BallScript = ball;
        gm->stamp = stamp;
        gm->UmpireCam = GameObject::Create("UmpireCam");
        gm->UmpireCam->SetActive(false);
        gm->ballno = 0;
        batsman = quiet<Player>("batman");
        gm->BatScript = batsman;
        menu = quiet<MenuManger>("MenuManger");
        cuts = quiet<CutManager>("CutManager");
        tutorial = quiet<TitorialManager>("TitorialManager");
        frames(1);
    }
    static GameObject* box(const char* name, const char* tag, Vector3 at, Vector3 size, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->tag = tag;
        o->transform().localPosition = at;
        auto* c = o->AddComponent<engine::BoxCollider>();
        c->setSize(size);
        c->setIsTrigger(trigger);
        return o;
    }

    // The ball in play from `from` at `v`: a struck ball unless told otherwise.
    void launch(Vector3 from, Vector3 v, BS state = BS::moving, bool struck = true) {
        ball->show();
        ball->transform().setPosition(from);
        ball->rb->setVelocity(v);
        ball->state = state;
        ball->gotHit = struck;
        ball->firstTip = true;
    }
    float seconds(int frameCount) const { return static_cast<float>(frameCount) / 60.0f; }

    Ball* ball = nullptr;
    GameManager* gm = nullptr;
    Player* batsman = nullptr;
    MenuManger* menu = nullptr;
    CutManager* cuts = nullptr;
    TitorialManager* tutorial = nullptr;
};

} // namespace

// Over the rope along the ground is four, over it on the full six, whatever happens outside.
TEST_F(BallEndingTest, LeavingTheFieldIsFourAfterTouchingItAndSixOnTheFull) {
    GameObject* field = box("field", "Untagged", {0, 0, 0}, {40, 1, 40}, true);
    field->AddComponent<GroundHitChecker>();
    box("Boundary", "boundary1", {0, 10, 0}, {40, 40, 40}, true);
    auto* fielding = quiet<FieldingManager>("FieldingManager");
    struct Case {
        Vector3 v;
        int score;
    };
    for (const Case& c : {Case{{12, 2, 0}, 4}, Case{{12, 12, 0}, 6}}) {
        SCOPED_TRACE(c.score);
        const int fours = menu->mfour, sixes = menu->msix;
        gm->flow.ended(outcomeOfCode(-1));
        gm->UmpireCam->SetActive(false);
        fielding->changestate(static_cast<int>(Fielding::ON));
        launch({0, 1, 0}, c.v);
        frames(60 * 6);
        EXPECT_EQ(splashCode(gm->flow.outcome()), c.score);
        EXPECT_EQ(menu->mfour, fours + (c.score == 4 ? 1 : 0));
        EXPECT_EQ(menu->msix, sixes + (c.score == 6 ? 1 : 0));
        EXPECT_TRUE(gm->UmpireCam->activeSelf());
        EXPECT_EQ(fielding->fieldingState, Fielding::OFF);
        EXPECT_EQ(ball->state, BS::idle);
        EXPECT_FALSE(ball->gotHit);
        EXPECT_FALSE(ball->groundHit);
    }
}

// Passing the stumps unstruck breaks them, except on the easy draws, during a lesson, or when a
// wicket is already being shown.
TEST_F(BallEndingTest, TheBowledTestNeedsAnUnstruckDeliveryAtTheStumps) {
    struct Case {
        const char* what;
        int rand;
        float d;
        BS state;
        bool struck, out;
        TitorialManager::TitiralState lesson;
        bool bowled;
    };
    using T = TitorialManager::TitiralState;
    const Case cases[] = {
        {"plain", 0, 0.8f, BS::throww, false, false, T::OFF, true},
        {"draw 1", 1, 0.8f, BS::throww, false, false, T::OFF, true},
        {"draw 9", 9, 0.6f, BS::throww, false, false, T::OFF, true},
        {"draw 2", 2, 0.8f, BS::throww, false, false, T::OFF, false},
        {"draw 3", 3, 0.8f, BS::throww, false, false, T::OFF, false},
        {"too near", 0, 0.45f, BS::throww, false, false, T::OFF, false},
        {"too far", 0, 1.15f, BS::throww, false, false, T::OFF, false},
        {"struck", 0, 0.8f, BS::throww, true, false, T::OFF, false},
        {"moving", 0, 0.8f, BS::moving, false, false, T::OFF, false},
        {"already out", 0, 0.8f, BS::throww, false, true, T::OFF, false},
        {"lesson", 0, 0.8f, BS::throww, false, false, T::SWEEP, false},
        {"tutorial done", 0, 0.8f, BS::throww, false, false, T::DONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TimeScale::reset();
        gm->isOut = c.out;
        gm->wiketno = 0;
        tutorial->state = c.lesson;
        ball->Hide(); // held in place
        ball->transform().setPosition(kStumps + Vector3{0, 0, c.d});
        ball->state = c.state;
        ball->gotHit = c.struck;
        ball->rand = c.rand;
        frames(1);
        EXPECT_EQ(engine::Time::timeScale, c.bowled ? 0.2f : 1.0f);
        EXPECT_EQ(gm->wiketno, c.bowled ? 1 : 0);
        if (c.bowled) {
            EXPECT_TRUE(gm->isOut);
            EXPECT_EQ(splashCode(gm->flow.outcome()), 0);
            EXPECT_EQ(ball->state, BS::idle); // it runs on to the keeper
        }
    }
    engine::TimeScale::reset();
}

// A fielder reaching the struck ball: caught on the full, two runs away from the pitch, no run
// when it is stopped near the pitch, nothing more once the umpire is already signalling.
TEST_F(BallEndingTest, AFielderPickUpEndsTheBallByWhereAndHowHeTookIt) {
    struct Case {
        const char* what;
        float reach; // the fielder's distance from the stumps, along x
        bool grounded, umpireUp;
        std::set<CS> cut; // the cut-scene requested; empty: none
        bool out;
    };
    const Case cases[] = {
        {"on the full", 10, false, false, {}, true},
        {"in the deep", 30, true, false, {CS::RUNNER}, false},
        {"near the pitch", 10, true, false, {CS::HANDSHAKE, CS::PLAYERSWEAT}, false},
        {"after the signal", 30, true, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* man = GameObject::Create("fielder");
        man->tag = "fielder";
        man->transform().localPosition = kStumps + Vector3{c.reach, 1, 0};
        auto* capsule = man->AddComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.5f);
        capsule->setHeight(2.4f);
        auto* fielder = man->AddComponent<Fielder2>();
        fielder->target = &ball->gameObject();
        fielder->fakeball = GameObject::Create("fakeball", man);
        fielder->fakeball->SetActive(false);
        auto* fielding = quiet<FieldingManager>("FieldingManager");
        fielding->changestate(static_cast<int>(Fielding::ON));

        gm->isOut = false;
        gm->wiketno = 0;
        gm->UmpireCam->SetActive(c.umpireUp);
        cuts->state = CS::OFF;
        const float height = c.grounded ? 0.036f : 1.2f;
        launch(kStumps + Vector3{c.reach - 3, height, 0}, {12, 0, 0});
        ball->groundHit = c.grounded;
        frames(30);
        EXPECT_TRUE(ball->rb->isKinematic()) << "held where the fielder met it";
        EXPECT_FALSE(capsule->enabled());
        EXPECT_EQ(fielding->fieldingState, Fielding::OFF);
        frames(60 * 2);
        if (c.cut.empty()) {
            EXPECT_EQ(cuts->state, CS::OFF);
        } else {
            EXPECT_TRUE(c.cut.count(cuts->state)) << "cut-scene " << static_cast<int>(cuts->state);
        }
        EXPECT_EQ(gm->isOut, c.out);
        EXPECT_EQ(gm->wiketno, c.out ? 1 : 0);
        EXPECT_EQ(fielder->fakeball->activeSelf(), !c.umpireUp);
        EXPECT_EQ(ball->gotHit, c.umpireUp) << "the ball is dead once picked up";

        GameObject::Destroy(man);
        GameObject::Destroy(&fielding->gameObject());
        frames(1);
        FieldingManager::instance = nullptr;
    }
}

// The practice net stops the ball; an unstruck delivery brings the next one a second after it
// enters the net's trigger, two after it hits the net itself, and a struck ball is only slowed.
TEST_F(BallEndingTest, TheNetBringsTheNextDeliveryAfterItsDelay) {
    ball->netDampingvalue = 4.0f;
    struct Case {
        const char* what;
        bool trigger, struck;
        float delay; // 0: no next delivery
    };
    const Case cases[] = {
        {"into the netting", true, false, 1.0f},
        {"onto the frame", false, false, 2.0f},
        {"struck into the netting", true, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* net = box("net", "NET", {0, 1.5f, -14}, {6, 4, 0.6f}, c.trigger);
        gm->flow.ended(outcomeOfCode(7));
        launch({0, 1.5f, -10}, {0, 1, -10}, c.struck ? BS::moving : BS::throww, c.struck);
        int frame = 0;
        while (ball->transform().position().z > -13.6f && frame < 120) {
            frames(1);
            ++frame;
        }
        ASSERT_LT(frame, 120) << "never reached the net";
        frames(2);
        EXPECT_LT(ball->rb->velocity().magnitude(), 4.0f) << "the net takes the pace off";
        EXPECT_EQ(ball->state, c.struck ? BS::moving : BS::idle);
        int waited = 0;
        while (splashCode(gm->flow.outcome()) == 7 && waited < 60 * 3) {
            frames(1);
            ++waited;
        }
        if (c.delay > 0) {
            EXPECT_NEAR(seconds(waited + 2), c.delay, 0.1f);
            EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "the next delivery is prepared";
            EXPECT_EQ(ball->state, BS::idle);
            EXPECT_EQ(menu->state, MenuManger::MenuState::HUD);
        } else {
            EXPECT_EQ(splashCode(gm->flow.outcome()), 7);
            EXPECT_TRUE(ball->gotHit);
        }
        GameObject::Destroy(net);
        frames(1);
    }
}

// A ball that comes to rest short of the net ends there: the nets have no fielders, so struck or
// not it is a dot, nothing is counted and the next delivery follows. In a match the fielders deal
// with a struck ball at rest; the ball leaves it alone.
TEST_F(BallEndingTest, ABallAtRestShortOfTheNetBringsTheNextDelivery) {
    struct Case {
        const char* what;
        MenuManger::GAMEMODE mode;
        bool struck;
        bool nextDelivery;
    };
    const Case cases[] = {
        {"struck, in the nets", MenuManger::GAMEMODE::NETPRACTICE, true, true},
        {"died on the pitch, in the nets", MenuManger::GAMEMODE::NETPRACTICE, false, true},
        {"struck, in a match", MenuManger::GAMEMODE::BEAT, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu->mode = c.mode;
        gm->ballno = 0;
        gm->flow.ended(outcomeOfCode(7));
        launch({0, 0.036f, -2}, {0, 0, 0}, c.struck ? BS::moving : BS::throww, c.struck);
        ball->rb->setIsKinematic(false);
        int waited = 0;
        while (splashCode(gm->flow.outcome()) == 7 && waited < 60 * 6) {
            frames(1);
            ++waited;
        }
        if (c.nextDelivery) {
            // A second at rest, then the net's one-second pause before the bowler runs in.
            EXPECT_GT(seconds(waited), 1.9f);
            EXPECT_LT(seconds(waited), 3.5f);
            EXPECT_EQ(splashCode(gm->flow.outcome()), -1) << "the next delivery is prepared";
            EXPECT_EQ(ball->state, BS::idle);
            EXPECT_FALSE(ball->gotHit);
            EXPECT_EQ(gm->ballno, 0) << "the nets count no balls";
        } else {
            EXPECT_EQ(splashCode(gm->flow.outcome()), 7);
            EXPECT_EQ(ball->state, BS::moving);
        }
    }
}

// The other things a ball can hit: the batsman's shoulder (a bouncer only), the boards and the
// slow-down zones.
TEST_F(BallEndingTest, SolidContactsSlowOrStopTheBall) {
    struct Case {
        const char* name;
        const char* tag;
        P type;
        Vector3 after; // from (1, -2, -10)
        bool dead; // a dead ball counted
    };
    const Case cases[] = {
        {"D_L_Shoulder_Jnt", "Untagged", P::BOUNCER, {1, 0, -10 - 16 * -0.2f}, true},
        {"D_L_Shoulder_Jnt", "Untagged", P::ZERO, {1, -2, -10}, false},
        {"boundary_ad_fence", "Untagged", P::ZERO, {0.2f, -0.4f, -2}, false},
        {"zone", "STOP", P::ZERO, {0.2f, -0.4f, -2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(static_cast<int>(c.type)));
        GameObject* other = box(c.name, c.tag, {0, 30, 0}, {1, 1, 1}, false);
        gm->ballno = 0;
        gm->flow.ended(outcomeOfCode(-1));
        ball->show();
        ball->rb->setUseGravity(false);
        ball->state = BS::throww;
        ball->gotHit = false;
        ball->firstTip = true;
        ball->rand = 2;
        ball->powerState = c.type;
        ball->offsetz = c.type == P::BOUNCER ? -0.2f : 0.0f;
        ball->rb->setVelocity({1, -2, -10});
        engine::Collision touch;
        touch.collider = other->GetComponent<engine::BoxCollider>();
        touch.gameObject = other;
        ball->OnCollisionEnter(touch);
        const Vector3 v = ball->rb->velocity();
        EXPECT_NEAR(v.x, c.after.x, 1e-4f);
        EXPECT_NEAR(v.y, c.after.y, 1e-4f);
        EXPECT_NEAR(v.z, c.after.z, 1e-4f);
        EXPECT_EQ(ball->state, c.dead ? BS::moving : BS::throww);
        EXPECT_EQ(splashCode(gm->flow.outcome()), c.dead ? 5 : -1);
        EXPECT_EQ(gm->ballno, c.dead ? 1 : 0);
        if (c.dead) {
            EXPECT_EQ(batsman->state, S::gotHit);
        }
        GameObject::Destroy(other);
        frames(1);
    }
}

// In the bowling modes the computer batsman picks his stroke from the delivery's row as the ball
// passes the cue; an already struck ball is left alone.
TEST_F(BallEndingTest, TheComputerBatsmanPicksHisStrokeAtTheCue) {
    struct Row {
        P type;
        S strokes[4]; // by draw 0..3
    };
    const Row rows[] = {
        {P::YORKER, {S::cut, S::helicoptor, S::straight, S::uper}},
        {P::FULLTOSS, {S::cut, S::helicoptor, S::straight, S::uper}},
        {P::BOUNCER, {S::cut, S::uper, S::straight, S::flick}},
        {P::LEGSPIN, {S::cut, S::pull, S::sweep, S::straight}},
        {P::OFFSPIN, {S::hock, S::drive, S::cut, S::flick}},
        {P::FLIPPER, {S::cut, S::helicoptor, S::sweep, S::hock}},
        {P::WIDE, {S::leave, S::leave, S::leave, S::leave}},
        {P::ZERO, {S::straight, S::hock, S::pull, S::cut}},
        {P::THREE, {S::straight, S::hock, S::pull, S::cut}},
        {P::GOODLENGTH, {S::straight, S::hock, S::pull, S::cut}},
    };
    menu->mode = MenuManger::GAMEMODE::BOWLING;
    for (const Row& row : rows) {
        std::set<int> draws;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            const int a = engine::Random::Range(0, 4);
            draws.insert(a);
            engine::Random::InitState(seed);
            ball->powerState = row.type;
            ball->gotHit = false;
            batsman->state = S::idle;
            ball->doPlayerMovement();
            EXPECT_EQ(batsman->state, row.strokes[a]) << "type " << static_cast<int>(row.type) << " draw " << a;
        }
        EXPECT_EQ(draws.size(), 4u);
    }

    // The cue on the pitch, crossed by a delivery, then by a struck ball, then outside the
    // bowling modes.
    GameObject* cue = box("AutoBall", "Untagged", {0, 1, -6}, {3, 3, 1}, true);
    gm->autoballer = cue;
    struct Pass {
        MenuManger::GAMEMODE mode;
        bool struck, plays;
    };
    for (const Pass& p :
         {Pass{MenuManger::GAMEMODE::LEVELS_BALL, false, true}, Pass{MenuManger::GAMEMODE::BOWLING, true, false},
          Pass{MenuManger::GAMEMODE::TOURNAMENT, false, false}}) {
        SCOPED_TRACE(static_cast<int>(p.mode));
        menu->mode = p.mode;
        cue->SetActive(true);
        batsman->state = S::idle;
        ball->powerState = P::WIDE;
        ball->rand = 2; // never bowled on the way through
        launch({0, 1, -3}, {0, 0, -10}, BS::throww, p.struck);
        frames(30);
        EXPECT_EQ(batsman->state, p.plays ? S::leave : S::idle);
        EXPECT_EQ(cue->activeSelf(), !GameManager::bowlingMode());
    }
}
