#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
} // namespace engine

// A fielder of the simple fielding side (FielderManager moves him): the ball entering his trigger
// is fielded for two runs, and at the rope he gives up the chase.
class Fielder : public engine::Behaviour {
public:
    enum class AnimState { idle = 0, run = 1, catchh = 2 };

    AnimState state = AnimState::idle;
    engine::Vector3 initailPosition;

    // Lifecycle
    void Awake() override; // finds his animator, records his place

    // Contacts
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    // idle, run or catchh on the figure's animator ("Blend", "action"); other values change nothing.
    void playAnimation(int target);
    // The ball in his hand: among GameManager's fake balls the one named "Ball" + his name.
    void showBall();

private:
    void faceStumps();
    engine::Animator* animator = nullptr;
};
