#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The timing bar and the throw at the stumps, on the throwing fielder. The bar's pin grows and
// shrinks; a tap stops it, and its horizontal scale then is the reading that decides the throw:
// up to 1 the ball goes off a few degrees, up to 2 straight but softly, above 2 straight and hard.
class MovingBarManager : public engine::Behaviour {
public:
    engine::GameObject* movingBar = nullptr; // animated: its clip drives the pin's scale
    engine::GameObject* movingPin = nullptr;
    engine::GameObject* ball = nullptr;
    engine::GameObject* camera = nullptr; // its first child is the view that follows the ball
    engine::GameObject* throwBalllButton = nullptr;
    engine::GameObject* catchBallButton = nullptr;
    float slowMotion = 0.6f; // time scale while the ball flies

    // Lifecycle: answers the throw clip's release event "ThroughBall".
    void Awake() override;
    void OnEnable() override;

    void TapButtonPressed();
    void ThroughBall();
    void CatchBall() {}

    // The turn (degrees about y beyond the ball's own) and the force a reading throws with.
    struct Throw {
        bool turns;
        float force;
    };
    static Throw throwFor(float reading);

private:
    engine::Routine release();
    bool tapped_ = false;
};
