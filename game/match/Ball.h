#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "game/match/DeliveryTable.h"
#include "game/match/StrokeTypes.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
} // namespace engine
class SwipeManager;

// The match ball as far as the delivery goes: which type the bowler sends down, the release from
// the bowler's hand, the flight towards the batsman's stumps and the first bounce, where each type
// does its own trick (seam, spin, the bouncer's kick). Between deliveries the ball is kinematic and
// hidden, and the fake ball in the bowler's hand (or the keeper's gloves) is shown instead.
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

    // The tutorial states the delivery cares about (TitorialManager's TitiralState values).
    static constexpr int tutorialOFF = 0, tutorialSWEEP = 3, tutorialCOVER = 5, tutorialCUT = 6,
                         tutorialDRIVE = 7, tutorialDONE = 12;

    // What the delivery reaches in the rest of the match. The scene binds them to the match
    // controller, the tutorial, the loft power-up, the HUD and the follow camera; an unbound link
    // reads as over 0, tutorial OFF, no net practice, and does nothing when called.
    struct Links {
        std::function<int()> overno;                 // completed overs
        std::function<int()> tutorialState;          // a TitiralState value
        std::function<bool()> netPractice;           // the match is net practice
        std::function<void()> resetLoft;             // disarm the loft and refresh its button
        std::function<void()> hideBowlingSlider;     // the HUD's bowling slider
        std::function<void()> showTutorialText;      // HUD captions shown, then the lesson's text
        std::function<void()> stopCameraFollow;      // "Main Camera" stops following the ball
    };

    // Phase and delivery
    BallState state = BallState::idle;
    BallThrowPower powerState = BallThrowPower::ZERO;
    BallHitCase casee = BallHitCase::RESET;
    float distance = 0.0f; // to the batsman's stumps, every frame
    bool groundHit = false;
    bool gotHit = false;
    bool hitEnable = false;
    bool firstTip = false;
    float offsetforce = 0.0f, offsetforceHeight = 0.0f;
    float offsetz = 0.0f, offsety = 0.0f;
    float netDampingvalue = 1.0f;
    int32_t rand = 0; // the draw that chose the type
    int32_t BallHightTemp = 0;
    float timefactor = 0.01655383f;
    engine::Vector3 initialPosition; // the release point

    // Scene parts, set by the scene build; any may be missing.
    engine::Rigidbody* rb = nullptr;               // the ball's own body when left unset
    engine::SphereCollider* netcollider = nullptr; // meets the practice net only
    engine::GameObject* fakeball = nullptr;        // in the bowler's hand; child 0 is its mesh
    engine::GameObject* keepball = nullptr;        // in the keeper's gloves; child 0 is its mesh
    engine::GameObject* stamp = nullptr;           // the batsman's stumps
    engine::Behaviour* trail = nullptr;            // the streak behind a delivered ball
    SwipeManager* swipeManager = nullptr;
    Links links;

    // Lifecycle
    void Awake() override; // release point and body from the ball as placed
    void Start() override; // idle in the bowler's hand
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;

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

private:
    void apply(const DeliveryTable::Delivery& delivery);
    void firstBounce();
    void showFigure(engine::GameObject* figure, bool on);
    void showOwnMesh(bool on);
    int tutorialState() const { return links.tutorialState ? links.tutorialState() : tutorialOFF; }
};
