#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeModel.h"
#include "game/match/StrokeTypes.h"

#include <cstdint>
#include <optional>

namespace engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
} // namespace engine
class SwipeManager;

// The match ball: which type the bowler sends down, the release from the bowler's hand, the
// flight towards the batsman's stumps and the first bounce, where each type does its own trick
// (seam, spin, the bouncer's kick); then what the bat does to it and how the delivery ends:
// bowled, off the shoulder, into a fielder's hands, over the rope, or into the practice net.
// Between deliveries the ball is kinematic and hidden, and the fake ball in the bowler's hand
// (or the keeper's gloves) is shown instead.
//
// It reaches the rest of the match through the managers' instances (GameManager, HudManager,
// FieldingManager, CutManager, SoundManager, MenuManger); a missing one is skipped.
class Ball : public engine::Behaviour {
public:
    // The ball's phase. The match enters idle, throww and moving only; NET passes straight on to
    // idle.
    enum class BallState {
        idle = 0,
        throww = 1,
        bowling = 2,
        bathit = 3,
        moving = 4,
        tap = 5,
        hit = 6,
        sweep = 7,
        cover = 8,
        cut = 9,
        front = 10,
        NET = 11,
    };
    using BallThrowPower = ::BallThrowPower;
    using BallHitCase = ::BallHitCase;

    // The HUD timing values the bat contact reports (HudManager::sethitValue).
    static constexpr int hitUntimed = 1, hitMet = 2, hitMissed = 3;

    // Phase and delivery
    BallState state = BallState::idle;
    BallThrowPower powerState = BallThrowPower::ZERO;
    BallHitCase casee = BallHitCase::RESET;
    float distance = 0.0f; // to the batsman's stumps, every frame
    bool groundHit = false; // the struck ball has touched the field
    bool gotHit = false; // the bat has struck this delivery
    bool hitEnable = false; // a stroke button found the ball in its window
    bool firstTip = false;
    float offsetforce = 0.0f, offsetforceHeight = 0.0f; // extra stroke power and lift
    float offsetz = 0.0f, offsety = 0.0f;
    float netDampingvalue = 1.0f;
    int32_t rand = 0; // the draw that chose the type
    int32_t BallHightTemp = 0;
    float timefactor = 0.01655383f;
    engine::Vector3 initialPosition; // the release point

    // Scene parts, set by the scene build; any may be missing.
    engine::Rigidbody* rb = nullptr; // the ball's own body when left unset
    engine::SphereCollider* netcollider = nullptr; // meets the practice net only
    engine::GameObject* fakeball = nullptr; // in the bowler's hand; child 0 is its mesh
    engine::GameObject* keepball = nullptr; // in the keeper's gloves; child 0 is its mesh
    engine::GameObject* stamp = nullptr; // the batsman's stumps; the match controller's when unset
    engine::Behaviour* trail = nullptr; // the streak behind a delivered ball
    SwipeManager* swipeManager = nullptr; // the match controller's when unset

    // Lifecycle
    void Awake() override; // release point and body from the ball as placed
    void Start() override; // idle in the bowler's hand
    void FixedUpdate() override; // the velocity the ball meets the next contact with
    void Update() override; // distance to the stumps, then the bowled test

    // Contacts. Solid: the ground (first bounce), the net (tag "NET"), the batsman's shoulder
    // ("D_L_Shoulder_Jnt"), the advertising boards ("boundary_ad_fence"), a fielder (tag
    // "fielder") and the slow-down zones (tag "STOP"); names and tags are those of the touched
    // collider's own object. Triggers: the computer batsman's cue ("AutoBall"), the net ("NET"),
    // and leaving the boundary ("boundary1").
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The computer bowler's choice for the next ball.
    void getOffset();
    // The player's choice from the bowling slider's value.
    void setBowlingStyle(float target);
    // Out of the hand: at the release point with the type's velocity.
    void throwBall();

    // Where the ball shows: in the bowler's hand, in flight, in the keeper's gloves.
    void Hide();
    void show();
    void showKeeperBall();
    // Back at the release point, at rest.
    void reset();
    // A tutorial delivery freezes just after pitching so the lesson can ask for its stroke.
    void stopTime();

    // The velocity the ball leaves the hand with for the current type and offsets.
    engine::Vector3 releaseVelocity() const;

    // The bat meets the ball (or misses it) with `current`, a PlayerAnimState value: the
    // batsman's bat-contact event.
    void newMove(int current);
    // After the stroke the main camera stops following the delivery and watches the ball.
    void shift();
    // Forgets a touch of the field reported just after the stroke.
    void ResetGroundBool();
    // The ball left the field over the rope: four or six after the umpire's signal.
    engine::Routine doboundary();
    // The fielder `picker` has the ball: caught, two runs, or stopped near the pitch.
    engine::Routine fielding(engine::GameObject* picker);
    // Realistic scoring judged the stroke at contact: the fielder `picker` (none at the rope or in
    // the keeper's gloves) has the ball, and the judged fate ends the delivery, once.
    void endAsJudged(engine::GameObject* picker);
    // Net practice: the next delivery after the net stopped this one.
    void resetfornet();
    // The computer batsman picks its stroke for the delivery on its way (bowling modes).
    void doPlayerMovement();

private:
    // What the contact formulas read now, with the contact's sideways factor r.
    ShotInput shotInput(float r) const;
    bool tutorialLesson(PlayerAnimState stroke, float r);

    void apply(const DeliveryTable::Delivery& delivery);
    void firstBounce();
    void showFigure(engine::GameObject* figure, bool on);
    void showOwnMesh(bool on);
    void setVelocity(const engine::Vector3& v);
    engine::Vector3 velocity() const;
    void sixAndCheer(float volume);
    void playHitSound();
    void bowledTest();
    bool onStumpsLine() const; // always, but under realistic scoring
    void hitShoulder();
    void gatherIfStopped();
    void restInNets(); // a ball at rest short of the net: the next practice delivery
    void pickUp(); // stops the play and the ball at a pick-up
    engine::GameObject* stumps() const;
    engine::Vector3 approachVelocity_; // before this physics step, so before a bounce
    float stillSeconds_ = 0.0f; // an unstruck delivery has lain still this long
    bool judgedEnded_ = false; // this delivery's judged fate has been played out
    engine::Routine playJudged(engine::GameObject* picker);
};
