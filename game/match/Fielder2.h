#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// A fielder of the match: stands at his place watching the ball, runs at it with growing speed
// once the fielding controller sends him, and stops when told or at the rope. His per-frame work
// runs only while fielding is on (the controller enables and disables this behaviour).
class Fielder2 : public engine::Behaviour {
public:
    enum class FielderState { off = 0, idle = 1, stand = 2, run = 3, other = 4 };
    enum class AnimState { idle = 0, run = 1, walk = 2, pick = 3, off = 4 };

    // Props of the shared player figure: a fielder carries only `ball`.
    engine::GameObject *bat = nullptr, *ball = nullptr, *gloves = nullptr, *helmet = nullptr, *glasses = nullptr;
    FielderState state = FielderState::off;
    AnimState animstate = AnimState::idle;
    float accelerationValue = 3.5f; // growth of the speed factor per second of running
    float currentAcceleration = 0.0f;
    float Speed = 1.0f;
    engine::Vector3 initailPosition;
    engine::GameObject* target = nullptr; // what he watches and runs at: the ball
    engine::GameObject* fakeball = nullptr; // the ball in his hand after a pick-up
    int32_t interval = 3; // frames between two turns towards the target while idle

    // Lifecycle
    void Awake() override; // records his place; off, then idle
    void Start() override; // only the ball of his props shows
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override; // leaving the field at the rope

    // run, stand or idle (back at his place); other values change nothing.
    void changeFielderState(int s);
    // idle, run, walk or pick on the figure's animator; other values change nothing.
    void playAnimation(int clip);

private:
    void faceTarget();
    engine::Animator* animator = nullptr;
};
