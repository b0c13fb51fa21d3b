#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

// The on-screen stick of the running tasks, on a touch area: its base is drawn where the thumb
// lands and its knob follows the thumb up to `radius` from there. The direction is the knob's
// offset over the radius (length 0 to 1), zero while no thumb is down.
class Joystick : public engine::Behaviour {
public:
    engine::GameObject* stickBase = nullptr; // anchored at the area's lower left, pivot centred
    engine::GameObject* knob = nullptr; // a child of the base
    float radius = 110.0f; // reference pixels

    // Lifecycle: takes the area's presses.
    void Awake() override;
    void OnDisable() override;

    engine::Vector2 direction() const { return direction_; }

    void press(engine::Vector2 at);
    void drag(engine::Vector2 at);
    void release();

private:
    engine::Vector2 centre_;
    engine::Vector2 direction_;
};
