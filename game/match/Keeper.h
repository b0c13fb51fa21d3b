#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine
class Ball;

// The wicket-keeper behind the batsman's stumps. He slides across with each delivery, and the
// trigger box on his object takes every ball that reaches him: a dot ball, a wide, a catch behind,
// or the end of the slow-motion run of a bowled ball.
class Keeper : public engine::Behaviour {
public:
    enum class AnimState { idle = 0, catchh = 1 };

    AnimState state = AnimState::idle;
    engine::Vector3 initailPosition; // his place behind the stumps

    // Lifecycle
    void Awake() override; // records his place; answers the catch clip's end event "reset"
    void Update() override; // slides towards the delivery's line
    void OnTriggerEnter(engine::Collider& other) override;

    // The ball reaches his gloves: a dot ball, a wide, a catch behind or the end of a bowled
    // ball's run. Also when he walks up to a delivery that stopped short of him.
    void take(Ball& ball);
    // Takes the ball (catchh); other values do nothing.
    void playAnimation(int target);
    // Back to his place (every delivery preparation).
    void resetPosition();
    // End of the catch: idle; after a dead ball (splash code 5) the bowler is readied from here.
    void reset();
    // A second after a dead ball's reset: the bowler runs in and the HUD returns.
    void bowelrcamof();

private:
    engine::Animator* animator = nullptr;
};
