#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

class Joystick;
namespace engine {
class Transform;
}

// Moves the runner of the joystick tasks: the stick's direction, taken in the frame of the
// camera's heading on the ground, is his velocity up to `speed`; he turns to face where he
// goes and runs while he moves. A kinematic body, so what he touches is a contact.
class RunnerMovement : public engine::Behaviour {
public:
    Joystick* stick = nullptr;
    engine::Transform* heading = nullptr; // the camera whose heading "up" on the stick means
    float speed = 4.0f; // metres per second at full stick
    float turnRate = 12.0f; // how fast he turns to face his way (1/s)

    // Per physics step
    void FixedUpdate() override;

    // The ground velocity a stick direction asks for under a camera heading of `forward`.
    static engine::Vector3 velocityFor(engine::Vector2 stick, engine::Vector3 forward, float speed);

private:
    bool running_ = false;
};
