#include "BallTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollow.h"
#include "game/match/CameraLookAt.h"
#include "game/match/FieldingManager.h"
#include "game/match/GameManager.h"
#include "game/match/StrokeModel.h"
#include "game/presentation/HudManager.h"
#include "game/presentation/LessonTable.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TitorialManager.h"

#include <optional>
#include <string>

using engine::GameObject;
using engine::Vector3;
using S = PlayerAnimState;
using C = BallHitCase;
using Tutorial = TitorialManager::TitiralState;
using ON = FieldingManager::ControlllerState;

namespace {

constexpr Vector3 kIncoming{0.3f, -1.2f, -15.0f}; // the delivery's velocity as the bat arrives

// The ball at the moment the batsman's swing reaches it, with the match pieces a contact touches:
// the HUD's timing meter and overlays, the fielding controller, the sounds and the main camera.
class BallStrokeTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        GameConstants::saveDifficulty(1);

        GameObject* b = GameObject::Create("ball");
        b->tag = "ball";
        b->AddComponent<engine::SphereCollider>()->setRadius(0.036f);
        b->AddComponent<engine::Rigidbody>()->setUseGravity(false);
        ball = b->AddComponent<Ball>();

        gm = quiet<GameManager>("GameManager");
        gm->ball = b;
        gm->BallScript = ball;
        hud = quiet<HudManager>("HudManager");
        GameObject* meter = GameObject::Create("batingSlider");
        engine::RectTransform::of(*meter);
        slider = meter->AddComponent<engine::Slider>();
        slider->maxValue = 3.0f;
        hud->batingSlider = meter;
        hud->fullHud = GameObject::Create("fullHud");
        hud->justbuttonHud = GameObject::Create("justbuttonHud");
        fielding = quiet<FieldingManager>("FieldingManager");
        tutorial = quiet<TitorialManager>("TitorialManager");
        sound = &SoundManager::create();

        GameObject* cam = GameObject::Create("Main Camera");
        gm->Camera = cam;
        follow = cam->AddComponent<CameraFollow>();
        look = cam->AddComponent<CameraLookAt>();
        frames(1);
    }

    // A fresh delivery on its way, `d` from the stumps, the stroke's class already decided.
    void deliver(float d, C casee, Ball::BallState state = Ball::BallState::throww) {
        ball->show();
        ball->rb->setVelocity(kIncoming);
        ball->state = state;
        ball->distance = d;
        ball->casee = casee;
        ball->gotHit = ball->groundHit = false;
        ball->hitEnable = true;
        follow->setEnabled(true);
        look->setEnabled(false);
        fielding->fieldingState = ON::OFF;
        hud->fullHud->SetActive(true);
        hud->justbuttonHud->SetActive(false);
        slider->setValue(0.0f);
        for (engine::AudioSource* s : {sound->effect, sound->effect2, sound->effect3}) s->setClip(nullptr);
    }
    // The stroke's random sideways factor: the first draw of the contact.
    float seedR(uint64_t seed) {
        engine::Random::InitState(seed);
        const float r = engine::Random::Range(-1.8f, 1.8f);
        engine::Random::InitState(seed);
        return r;
    }
    int hudValue() const { return static_cast<int>(slider->value()); }
    // The volume of the six-and-cheer the contact played; 0 when there was none.
    float cheer() const {
        const bool played = sound->effect2->clip() == sound->sixeffect3 && sound->effect3->clip() != nullptr;
        return played ? sound->effect2->volume() : 0.0f;
    }
    void inNets() { quiet<MenuManger>("MenuManger")->mode = MenuManger::GAMEMODE::NETPRACTICE; }

    Ball* ball = nullptr;
    GameManager* gm = nullptr;
    HudManager* hud = nullptr;
    engine::Slider* slider = nullptr;
    FieldingManager* fielding = nullptr;
    TitorialManager* tutorial = nullptr;
    SoundManager* sound = nullptr;
    CameraFollow* follow = nullptr;
    CameraLookAt* look = nullptr;
};

void expectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

} // namespace

// Every stroke against every class it can meet: the ball takes the stroke model's shot (none: it
// carries on along its path), counts as struck when the model's shot touches it, and plays the
// six-and-cheer of a big BEST shot; the HUD, the sounds and the chase follow the contact.
TEST_F(BallStrokeTest, EachStrokeAndClassPlaysTheModelsShot) {
    uint64_t seed = 11;
    for (int s = static_cast<int>(S::pull); s <= static_cast<int>(S::leave); ++s)
        for (C casee : {C::BEST, C::AVG, C::BAD}) {
            const S stroke = static_cast<S>(s);
            SCOPED_TRACE("stroke " + std::to_string(s) + " class " + std::to_string(static_cast<int>(casee)));
            const ShotInput in{4.0f, 0.7f, 0.4f, ball->timefactor, seedR(++seed), false};
            ball->offsetforce = in.force;
            ball->offsetforceHeight = in.height;
            deliver(in.distance, casee);
            ball->newMove(s);

            const Shot shot = StrokeModel::shotFor(stroke, casee, in);
            expectNear(ball->rb->velocity(), shot.velocity.value_or(kIncoming));
            EXPECT_EQ(ball->gotHit, shot.hit);
            EXPECT_EQ(ball->state, Ball::BallState::moving);
            EXPECT_EQ(hudValue(), Ball::hitMet);
            EXPECT_EQ(cheer(), casee == C::BEST ? shot.cheer : 0.0f);
            EXPECT_EQ(sound->effect->clip() == sound->hiteffect, shot.hit);
            // Struck, the overlay gives way to the chase; untouched, the buttons come back.
            EXPECT_EQ(fielding->fieldingState == ON::ON, shot.hit);
            EXPECT_EQ(hud->fullHud->activeSelf(), !shot.hit);
            EXPECT_EQ(hud->justbuttonHud->activeSelf(), !shot.hit);
            EXPECT_FALSE(ball->groundHit);
        }

    // An armed loft reaches the model: the sweep takes its lofted shot.
    gm->isLoftReady = true;
    const ShotInput in{3.0f, 5.5f, 1.0f, ball->timefactor, seedR(99), true};
    ball->offsetforce = in.force;
    ball->offsetforceHeight = in.height;
    deliver(in.distance, C::BEST);
    ball->newMove(static_cast<int>(S::sweep));
    expectNear(ball->rb->velocity(), *StrokeModel::shotFor(S::sweep, C::BEST, in).velocity);
    ShotInput flat = in;
    flat.loftReady = false;
    EXPECT_GT(ball->rb->velocity().y, StrokeModel::shotFor(S::sweep, C::BEST, flat).velocity->y);
}

// The bat reaches the ball only inside the window the difficulty sets, while the ball is still a
// delivery, and never for a WORSE stroke.
TEST_F(BallStrokeTest, TheBatMeetsTheBallOnlyInsideItsWindow) {
    struct Case {
        int difficulty;
        float d;
        Ball::BallState state;
        C casee;
        bool met;
    };
    const Case cases[] = {
        {1, 16.49f, Ball::BallState::throww, C::BEST, true}, {1, 16.5f, Ball::BallState::throww, C::BEST, false},
        {2, 17.49f, Ball::BallState::throww, C::BEST, true}, {2, 17.5f, Ball::BallState::throww, C::BEST, false},
        {3, 18.49f, Ball::BallState::throww, C::BEST, true}, {3, 18.5f, Ball::BallState::throww, C::BEST, false},
        {3, 2.0f, Ball::BallState::throww, C::WORSE, false}, {1, 2.0f, Ball::BallState::moving, C::BEST, false},
        {1, 2.0f, Ball::BallState::idle, C::BEST, false},
    };
    ball->offsetforce = -1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " d " + std::to_string(c.d));
        GameConstants::saveDifficulty(c.difficulty);
        deliver(c.d, c.casee, c.state);
        ball->groundHit = true;
        ball->newMove(static_cast<int>(S::drive));
        EXPECT_EQ(ball->gotHit, c.met);
        EXPECT_EQ(hudValue(), c.met ? Ball::hitMet : Ball::hitMissed);
        EXPECT_EQ(ball->state, c.met ? Ball::BallState::moving : c.state);
        EXPECT_FALSE(ball->groundHit);
        if (!c.met) {
            expectNear(ball->rb->velocity(), kIncoming);
            EXPECT_EQ(fielding->fieldingState, ON::OFF);
        }
    }
}

// What a contact leaves scheduled: the camera hand-over half a second on, and for some strokes
// the wiping of a touch of the field reported in the first quarter of a second.
TEST_F(BallStrokeTest, StrokesScheduleTheCameraHandOverAndTheGroundReset) {
    struct Case {
        S stroke;
        C casee;
        float d;
        bool watched; // the look-at camera has taken over
        bool wiped; // a touch of the field just after the stroke is forgotten
        bool hit;
    };
    const Case cases[] = {
        {S::pull, C::BEST, 4.0f, true, false, true},    {S::straight, C::AVG, 4.0f, false, true, true},
        {S::hock, C::BEST, 4.0f, true, true, true},     {S::defence, C::BEST, 4.0f, false, false, true},
        {S::uper, C::BEST, 5.9f, true, false, true},    {S::uper, C::BEST, 6.0f, false, false, false},
        {S::front, C::BEST, 4.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stroke " + std::to_string(static_cast<int>(c.stroke)) + " d " + std::to_string(c.d));
        deliver(c.d, c.casee);
        ball->newMove(static_cast<int>(c.stroke));
        EXPECT_EQ(ball->gotHit, c.hit);
        EXPECT_EQ(hudValue(), Ball::hitMet); // a swing past the ball still passed the window
        frames(6);
        ball->groundHit = true; // the ground trigger reports a touch
        frames(30);
        EXPECT_EQ(look->enabled(), c.watched);
        EXPECT_EQ(follow->enabled(), !c.watched);
        EXPECT_EQ(ball->groundHit, !c.wiped);
    }
}

// In the nets the chase never starts and only the strokes played towards the net's open side
// keep their crowd; the camera only stops following.
TEST_F(BallStrokeTest, NetPracticeKeepsTheFieldersAndSomeCheersQuiet) {
    inNets();
    struct Case {
        S stroke;
        float cheer;
    };
    const Case cases[] = {
        {S::pull, 0},   {S::hock, 0},     {S::helicoptor, 0}, {S::sweep, 1.0f}, {S::cover, 0.5f},
        {S::cut, 0.5f}, {S::flick, 0.5f}, {S::uper, 0.5f},    {S::drive, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stroke " + std::to_string(static_cast<int>(c.stroke)));
        deliver(4.0f, C::BEST);
        ball->newMove(static_cast<int>(c.stroke));
        EXPECT_TRUE(ball->gotHit);
        EXPECT_EQ(cheer(), c.cheer);
        EXPECT_EQ(sound->effect->clip(), sound->hiteffect);
        EXPECT_EQ(fielding->fieldingState, ON::OFF);
        frames(36);
        EXPECT_FALSE(follow->enabled());
        EXPECT_FALSE(look->enabled());
    }
    deliver(4.0f, C::BEST);
    ball->newMove(static_cast<int>(S::leave));
    EXPECT_TRUE(hud->fullHud->activeSelf());
    EXPECT_FALSE(hud->justbuttonHud->activeSelf());
}

// Each lesson's stroke connects wherever the ball is, with the lesson's fixed shot, and moves the
// lesson on; the last one hands the ball its normal force back.
TEST_F(BallStrokeTest, TutorialLessonsAlwaysConnectAndAdvance) {
    for (const Lesson& l : LessonTable::all()) {
        SCOPED_TRACE("lesson " + std::to_string(static_cast<int>(l.lesson)));
        tutorial->state = l.lesson;
        const ShotInput in{25.0f, l.force, l.height, ball->timefactor, seedR(static_cast<uint64_t>(l.lesson)), false};
        deliver(in.distance, C::WORSE, Ball::BallState::idle); // outside every window
        ball->hitEnable = false;
        ball->newMove(static_cast<int>(l.stroke));
        expectNear(ball->rb->velocity(), l.shot.evaluate(in));
        EXPECT_TRUE(ball->gotHit);
        EXPECT_EQ(ball->state, Ball::BallState::moving);
        EXPECT_EQ(tutorial->state, l.next);
        const bool last = l.next == Tutorial::DONE;
        EXPECT_EQ(ball->offsetforce, last ? -1.0f : l.force);
        EXPECT_EQ(ball->offsetforceHeight, last ? 0.0f : l.height);
        EXPECT_EQ(hudValue(), Ball::hitUntimed);
        EXPECT_EQ(sound->effect->clip(), sound->hiteffect);
        EXPECT_EQ(fielding->fieldingState, ON::OFF);
        frames(36);
        EXPECT_TRUE(look->enabled());
    }

    // Another stroke during a lesson is an ordinary one, here well out of reach.
    tutorial->state = Tutorial::CUT;
    deliver(25.0f, C::BEST);
    ball->newMove(static_cast<int>(S::drive));
    EXPECT_FALSE(ball->gotHit);
    EXPECT_EQ(hudValue(), Ball::hitMissed);
    EXPECT_EQ(tutorial->state, Tutorial::CUT);
}
