/*
 * Follows a delivery from the choice of its type to its first bounce. The computer's draw or the
 * bowling slider sets type and offsets, prepare() puts ball and marker in place, bowl() releases
 * the ball, and its first touch of the ground applies the change of that type. The fixture builds
 * just a ground, stumps at z -10 and managers without per-frame work, and a probe on the ball
 * records the flight. Ball counters, random seed and time scale are shared by the whole program,
 * so tests reset the ones they depend on.
 */
#include "BallTestKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/DeliveryTable.h"
#include "game/match/GameManager.h"
#include "game/match/Hint.h"
#include "game/match/Loft.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/TitorialManager.h"

#include <optional>
#include <set>

using engine::GameObject;
using engine::Vector3;
using P = BallThrowPower;
using Tutorial = TitorialManager::TitiralState;

namespace {

constexpr Vector3 kRelease = BallTest::kRelease;

// Where the ball first meets the ground, and how high it is as it passes the batsman's stumps.
class FlightProbe : public engine::Behaviour {
public:
    // Both stay empty until the event happens and then keep the first value, so a test that bowls
    // again must reset them.
    std::optional<Vector3> pitched;
    std::optional<float> heightAtStumps;

    void OnCollisionEnter(engine::Collision& c) override {
        // GetContact(0) needs at least one contact, so a touch without any is passed over.
        if (!pitched && c.collider->gameObject().CompareTag("ground") && c.contactCount() > 0)
            pitched = c.GetContact(0).point;
    }
    void FixedUpdate() override {
        const Vector3 now = transform().position();
        if (!heightAtStumps && last_.z > -10.0f && now.z <= -10.0f) {
            // The ball flies towards negative z and can jump over -10 within one step, so the
            // height is interpolated. From z -9.8 to -10.2, t is 0.2 / 0.4 = 0.5, halfway between
            // the two heights. The crossing test above keeps the divisor positive.
            const float t = (last_.z + 10.0f) / (last_.z - now.z);
            heightAtStumps = last_.y + (now.y - last_.y) * t;
        }
        last_ = now;
    }

private:
    // Starts at the release point, so the first physics step already has a position to compare
    // with.
    Vector3 last_ = kRelease;
};

// The delivery's part of the match ground: pitch, stumps, marker and the ball at the bowler's hand.
class BallDeliveryTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        // These counters are static and outlive a test, so they are cleared here and again in
        // TearDown.
        GameConstants::ballCounter = 0;
        GameConstants::ballCounter_Jason = 0;

        pitch = ground({60, 1, 60});

        stamp = GameObject::Create("stamp");
        stamp->transform().localPosition = {0, 0, -10};

        ball = matchBall();
        GameObject* b = &ball->gameObject();
        ball->stamp = stamp;
        probe = b->AddComponent<FlightProbe>();

        hint = &Hint::build(nullptr, {0, 0.01f, 0});
        hint->ball = ball;

        // The managers the delivery reads and calls, without their own per-frame work.
        gm = quiet<GameManager>("GameManager");
        hud = quiet<HudManager>("HudManager");
        hud->bowlingSlider = GameObject::Create("bowlingSlider");
        hud->titorialText = GameObject::Create("titorialText");
        hud->titorialTextBG = GameObject::Create("titorialTextBG");
        tutorial = quiet<TitorialManager>("TitorialManager");
        frames(1);
    }
    void TearDown() override {
        GameConstants::ballCounter = 0;
        GameConstants::ballCounter_Jason = 0;
        BallTest::TearDown();
    }

    void prepare(P type) {
        // Looks through draws 0 to 11 without stopping at the first match, so when several draws
        // give the same type the last one supplies the offsets.
        for (int d = 0; d < 12; ++d)
            if (DeliveryTable::forDraw(d)->type == type) {
                ball->powerState = type;
                ball->offsetz = DeliveryTable::forDraw(d)->offsetz;
                ball->offsety = DeliveryTable::forDraw(d)->offsety;
            }
        ball->rand = 2; // an easy draw: the flight goes on past the stumps, never bowled
        // Hide() holds the ball kinematic in the hand, and reset() then returns it to the release
        // point in the idle state. The marker is moved last, when type and offsets are settled.
        ball->Hide();
        ball->reset();
        hint->move(0);
    }
    void bowl() {
        // show() ends the kinematic hold, so the velocity set by throwBall() can carry the ball.
        ball->show();
        ball->throwBall();
    }

    GameObject* pitch = nullptr;
    GameObject* stamp = nullptr;
    Ball* ball = nullptr;
    FlightProbe* probe = nullptr;
    Hint* hint = nullptr;
    GameManager* gm = nullptr;
    HudManager* hud = nullptr;
    TitorialManager* tutorial = nullptr;
};

struct Flight {
    P type;
    Vector3 release; // authored release velocity
    // The number of the marker picture that must be active, from 1 to 5. With 0, as for the
    // yorker, all five must be off.
    int picture;
};

} // namespace

TEST_F(BallDeliveryTest, EveryDeliveryPitchesAtItsMarkerAndCarriesOnToTheBatsman) {
    const Flight flights[] = {
        {P::ZERO, {-0.5794f, 1.3243f, -14.8984f}, 1},       {P::ONE, {-0.7449f, 1.3243f, -15.7261f}, 1},
        {P::TWO, {-0.0828f, 1.3243f, -16.5538f}, 1},        {P::THREE, {0.2483f, 1.3243f, -17.3815f}, 1},
        {P::LEGSPIN, {-0.9105f, 1.3243f, -15.7261f}, 5},    {P::OFFSPIN, {0.2483f, 1.3243f, -15.7261f}, 4},
        {P::GOODLENGTH, {-0.7449f, 1.3243f, -17.8781f}, 1}, {P::FLIPPER, {-0.7449f, 1.3243f, -17.8781f}, 1},
        {P::BOUNCER, {-0.7449f, 1.3243f, -11.5877f}, 1},    {P::YORKER, {-0.5794f, 1.3243f, -20.6923f}, 0},
        {P::WIDE, {0.2483f, 1.3243f, -14.8984f}, 5},
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(f.type)));
        // The probe keeps its first values, so without this the checks would see the flight of the
        // case before.
        probe->pitched.reset();
        probe->heightAtStumps.reset();
        prepare(f.type);
        frames(2);
        ASSERT_EQ(ball->state, Ball::BallState::idle);
        EXPECT_TRUE(ball->rb->isKinematic()); // in the hand it waits for the release

        const Vector3 marker = hint->transform().position();
        EXPECT_FLOAT_EQ(marker.y, 0.01f);
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(hint->transform().GetChild(p - 1)->gameObject().activeSelf(), p == f.picture) << "picture " << p;

        bowl();
        // Read before any physics step, so gravity has not yet changed the release velocity.
        const Vector3 v = ball->rb->velocity();
        EXPECT_NEAR(v.x, f.release.x, 1e-3f);
        EXPECT_NEAR(v.y, f.release.y, 1e-3f);
        EXPECT_NEAR(v.z, f.release.z, 1e-3f);
        EXPECT_EQ(ball->state, Ball::BallState::throww);

        frames(180);
        ASSERT_TRUE(probe->pitched.has_value());
        EXPECT_TRUE(ball->firstTip);
        // Heights are set to 0 on both sides, so only the distance along the ground counts.
        const float off = Vector3::Distance({probe->pitched->x, 0, probe->pitched->z}, {marker.x, 0, marker.z});
        EXPECT_LT(off, 0.5f) << "pitched at " << probe->pitched->x << ", " << probe->pitched->z;
        ASSERT_TRUE(probe->heightAtStumps.has_value()) << "never reached the batsman";
    }
}

TEST_F(BallDeliveryTest, TheFirstBounceGivesEachTypeItsTrickOnceAndTheStumpsAreTracked) {
    struct Case {
        P type;
        Vector3 change; // added to (1, -2, -10) at the first bounce
    };
    // For the bouncer the z change is 16 * -0.2 - 15 = -18.2, so it leaves at y 11 and z -28.2.
    // For the yorker it is -2 * 0.35 = -0.7, which gives z -10.7.
    const Case cases[] = {
        {P::BOUNCER, {0, 13, 16 * -0.2f - 15}},
        {P::LEGSPIN, {1.5f, 2, -2 * 0.05f}},
        {P::OFFSPIN, {-1.2f, 0, -3 * 0.05f}},
        {P::FLIPPER, {-0.2f, -1, 16 * 0.18f}},
        {P::WIDE, {1.5f, 1, 0}},
        {P::YORKER, {0, 0, -2 * 0.35f}},
        {P::THREE, {0, 0, -2 * 0.15f}},
        {P::GOODLENGTH, {0, 0, -2 * 0.18f}},
    };
    ball->BallHightTemp = 2;
    // The touch is made by hand and passed straight to the ball, so the bounce happens at a known
    // velocity and not wherever a real flight comes down.
    engine::Collision touch;
    touch.collider = pitch->GetComponent<engine::BoxCollider>();
    touch.gameObject = pitch;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
        prepare(c.type);
        bowl();
        // With gravity on, the frame below would change the downward speed from -2 before the
        // bounce is applied.
        ball->rb->setUseGravity(false);
        ball->rb->setVelocity({1, -2, -10});
        frames(1); // the velocity it comes down with: the bouncer's kick goes on that
        ball->OnCollisionEnter(touch);
        ball->OnCollisionEnter(touch); // a second touch of the ground changes nothing
        const Vector3 v = ball->rb->velocity();
        EXPECT_NEAR(v.x, 1.0f + c.change.x, 1e-4f);
        EXPECT_NEAR(v.y, -2.0f + c.change.y, 1e-4f);
        EXPECT_NEAR(v.z, -10.0f + c.change.z, 1e-4f);
        ball->rb->setUseGravity(true);
    }

    frames(1);
    EXPECT_NEAR(ball->distance, Vector3::Distance(ball->transform().position(), {0, 0, -10}), 1e-4f);
}

TEST_F(BallDeliveryTest, ATutorialDeliveryFreezesJustAfterPitchingUntilTheLessonIsDone) {
    auto* swipe = GameObject::Create("swipe")->AddComponent<SwipeManager>();
    gm->swipeManager = swipe; // the ball finds it through the match controller
    // DONE is the counterpart to COVER: the same steps must leave time running, swiping off and
    // the lesson text hidden.
    for (Tutorial lesson : {Tutorial::COVER, Tutorial::DONE}) {
        SCOPED_TRACE(static_cast<int>(lesson));
        // The frozen time scale of the COVER round would otherwise hold the next ball still.
        engine::TimeScale::reset();
        swipe->canSwipe = false;
        hud->titorialText->SetActive(false);
        hud->titorialTextBG->SetActive(false);
        tutorial->state = lesson;
        ball->getOffset();
        // getOffset() picks the type that suits the lesson, and prepare() then sets the ball up
        // with it.
        prepare(ball->powerState);
        bowl();
        // Stops at the frame in which time freezes, or after 120 frames if it never does.
        for (int i = 0; i < 120 && engine::Time::timeScale > 0.0f; ++i) frames(1);
        const bool frozen = lesson == Tutorial::COVER;
        EXPECT_TRUE(ball->firstTip);
        EXPECT_EQ(engine::Time::timeScale == 0.0f, frozen);
        EXPECT_EQ(swipe->canSwipe, frozen);
        EXPECT_EQ(hud->titorialText->activeSelf(), frozen);
        EXPECT_EQ(hud->titorialTextBG->activeSelf(), frozen);
        if (frozen) {
            EXPECT_EQ(ball->state, Ball::BallState::throww);
        }
    }
    engine::TimeScale::reset();
}

TEST_F(BallDeliveryTest, TheBallShowsInTheHandInFlightOrInTheGloves) {
    auto figure = [](const char* name) {
        GameObject* o = GameObject::Create(name);
        GameObject::Create(std::string(name) + "Mesh", o);
        return o;
    };
    ball->fakeball = figure("fakeball");
    ball->keepball = figure("keepball");
    auto* mesh = ball->gameObject().AddComponent<engine::MeshRenderer>();
    auto shows = [&](GameObject* o) {
        // The child has to agree with its parent, so a figure switched on with its mesh still off
        // is caught.
        const bool on = o->activeSelf();
        EXPECT_EQ(o->transform().GetChild(0)->gameObject().activeSelf(), on) << o->name;
        return on;
    };
    // In each case just one of hand, gloves and own is true, since the ball is seen in one place
    // at a time. Of the three calls, only show() leaves the body free to move.
    struct Case {
        void (Ball::*op)();
        bool kinematic, hand, gloves, own;
    };
    for (const Case& c : {Case{&Ball::Hide, true, true, false, false}, Case{&Ball::show, false, false, false, true},
                          Case{&Ball::showKeeperBall, true, false, true, false}}) {
        (ball->*c.op)();
        EXPECT_EQ(ball->rb->isKinematic(), c.kinematic);
        EXPECT_EQ(shows(ball->fakeball), c.hand);
        EXPECT_EQ(shows(ball->keepball), c.gloves);
        EXPECT_EQ(mesh->enabled(), c.own);
    }

    ball->show();
    // Moved away and marked as hit first, so reset() has something to undo.
    ball->transform().setPosition({3, 0.5f, -9});
    ball->state = Ball::BallState::moving;
    ball->groundHit = true;
    ball->reset();
    EXPECT_EQ(ball->state, Ball::BallState::idle);
    EXPECT_FALSE(ball->groundHit);
    EXPECT_EQ(ball->transform().position(), kRelease);
}

// The draws of the computer bowler against the types each stage of the innings allows.
TEST_F(BallDeliveryTest, TheComputerBowlerUnlocksHarderBallsOverByOver) {
    struct Stage {
        int overno;
        std::set<P> allowed;
    };
    // Each set extends the one before: over 1 adds the spinners, over 2 good length and flipper,
    // over 3 bouncer and yorker. WIDE is in none of them, so a drawn wide fails the test.
    const std::set<P> plain{P::ZERO, P::ONE, P::TWO, P::THREE};
    std::set<P> spin = plain;
    spin.insert({P::LEGSPIN, P::OFFSPIN});
    std::set<P> length = spin;
    length.insert({P::GOODLENGTH, P::FLIPPER});
    std::set<P> all = length;
    all.insert({P::BOUNCER, P::YORKER});
    const Stage stages[] = {{-1, plain}, {0, plain}, {1, spin}, {2, length}, {3, all}, {9, all}};
    // Fixed seeds make the draws repeatable. The 300 draws give each allowed type room to turn up,
    // because the comparison fails on a missing type as well as on a forbidden one.
    for (uint64_t seed : {1u, 42u, 2026u})
        for (const Stage& s : stages) {
            engine::Random::InitState(seed);
            gm->overno = s.overno;
            std::set<P> seen;
            for (int i = 0; i < 300; ++i) {
                ball->getOffset();
                seen.insert(ball->powerState);
                // The draw number must stay the key of the row in use, with type and both offsets
                // taken from that same row.
                const auto row = DeliveryTable::forDraw(ball->rand);
                ASSERT_TRUE(row.has_value());
                EXPECT_EQ(row->type, ball->powerState);
                EXPECT_EQ(row->offsetz, ball->offsetz);
                EXPECT_EQ(row->offsety, ball->offsety);
            }
            EXPECT_EQ(seen, s.allowed) << "seed " << seed << " over " << s.overno;
        }

    // A stroke lesson always bowls the ball it teaches.
    gm->overno = 5;
    // By over 5 ten types are open, so twenty draws of a single type show that the lesson
    // overrides the over.
    for (auto [lesson, type] : {std::pair{Tutorial::SWEEP, P::ZERO}, std::pair{Tutorial::COVER, P::TWO},
                                std::pair{Tutorial::CUT, P::TWO}, std::pair{Tutorial::DRIVE, P::ZERO}}) {
        tutorial->state = lesson;
        for (int i = 0; i < 20; ++i) {
            ball->getOffset();
            EXPECT_EQ(ball->powerState, type) << "tutorial " << static_cast<int>(lesson);
        }
    }
}

TEST_F(BallDeliveryTest, EveryDrawDisarmsTheLoft) {
    auto* menu = quiet<MenuManger>("MenuManger");
    menu->loftButton = GameObject::Create("loftButton");
    menu->loftButton->AddComponent<Loft>();
    gm->BallScript = ball;
    gm->isLoftReady = true;
    // Values other than the resting ones, so the checks for -1 and 0 prove that the draw itself
    // put them back.
    ball->offsetforce = 5.5f;
    ball->offsetforceHeight = 1.0f;
    ball->getOffset();
    EXPECT_FALSE(gm->isLoftReady);
    EXPECT_EQ(ball->offsetforce, -1.0f);
    EXPECT_EQ(ball->offsetforceHeight, 0.0f);
}

TEST_F(BallDeliveryTest, EasyBallsComeFirstWhileTheAllowanceLasts) {
    gm->overno = 5;
    // The allowance is three balls, which makes six draws at two draws a ball.
    GameConstants::ballCounter_Jason = 3;
    for (int tutorialManager : {0, 1}) {
        SCOPED_TRACE(tutorialManager);
        // Both rounds use the same seed, so the difference between them comes from the tutorial
        // flag.
        engine::Random::InitState(7);
        GameConstants::ballCounter = 0;
        GameConstants::setTutorialManager(tutorialManager);
        std::set<P> firstThree, after;
        for (int balls = 0; balls < 3; ++balls)
            for (int draw = 0; draw < 2; ++draw) { // a batting ball draws twice
                ball->getOffset();
                firstThree.insert(ball->powerState);
            }
        for (int i = 0; i < 100; ++i) {
            ball->getOffset();
            after.insert(ball->powerState);
        }
        // The six draws of the allowance are counted and the hundred after them are not. With the
        // flag at 0 nothing is counted at all.
        EXPECT_EQ(GameConstants::ballCounter, tutorialManager ? 6 : 0);
        if (tutorialManager) {
            EXPECT_EQ(firstThree, std::set<P>{P::TWO});
        } else {
            EXPECT_NE(firstThree, std::set<P>{P::TWO});
        }
        EXPECT_GT(after.size(), 5u); // the allowance spent, the over decides again
    }
}

TEST_F(BallDeliveryTest, TheBowlingSliderPicksTheTypeByRangeAndNeverAFullToss) {
    struct Case {
        float v;
        P type;
    };
    // Values between and beyond the ranges fall back to GOODLENGTH: 2.8 is still a flipper, 2.85
    // is not, and 3.6 is already off spin. The same holds below the first range, at -1 and 0, and
    // above the last, at 7.1.
    const Case cases[] = {
        {-1.0f, P::GOODLENGTH}, {0.0f, P::GOODLENGTH},  {0.5f, P::BOUNCER},     {1.7f, P::BOUNCER},
        {2.0f, P::FLIPPER},     {2.8f, P::FLIPPER},     {2.85f, P::GOODLENGTH}, {2.9f, P::GOODLENGTH},
        {3.6f, P::OFFSPIN},     {3.65f, P::GOODLENGTH}, {3.7f, P::LEGSPIN},     {4.2f, P::LEGSPIN},
        {4.4f, P::GOODLENGTH},  {5.1f, P::GOODLENGTH},  {5.2f, P::GOODLENGTH},  {5.3f, P::WIDE},
        {6.1f, P::WIDE},        {6.15f, P::GOODLENGTH}, {6.5f, P::YORKER},      {7.0f, P::YORKER},
        {7.1f, P::GOODLENGTH},
    };
    // The slider makes no draw, so this value must still be there at the end.
    ball->rand = 9;
    for (const Case& c : cases) {
        // Each choice hides the slider, so it is shown again to prove that this value hides it
        // too.
        hud->bowlingSlider->SetActive(true);
        ball->setBowlingStyle(c.v);
        EXPECT_EQ(ball->powerState, c.type) << "slider " << c.v;
        EXPECT_FALSE(hud->bowlingSlider->activeSelf()) << "slider " << c.v;
    }
    // A value between the good-length samples 4.4 and 5.1, used to check that the offsets are set
    // along with the type.
    ball->setBowlingStyle(5.0f);
    EXPECT_EQ(ball->offsetz, 0.18f);
    EXPECT_EQ(ball->offsety, -0.01f);
    EXPECT_EQ(ball->rand, 9);
}
