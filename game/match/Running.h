#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>

namespace engine {
class Animator;
class Transform;
} // namespace engine

// One batsman of the two-run cut-scene: runs between his two ends at 5 m/s, and when he has
// reached an end twice the scene is over. His destination flips at every end and at every reset;
// heading for target1 he faces the initial way with its yaw negated, so lay the runner out under
// a parent that turns the pitch onto its x axis (yaw -90 or 90), where negating the yaw turns
// him round.
class Running : public engine::Behaviour {
public:
    engine::Quaternion initialrotation; // local
    engine::Vector3 initialPosition;
    engine::Transform* target1 = nullptr;
    engine::Transform* target2 = nullptr;
    engine::Transform* currentTagert = nullptr; // the end he runs to
    bool moving = false;
    int32_t runs = 0; // ends reached since the last reset

    static constexpr float speed = 5.0f;

    // Lifecycle
    void Awake() override; // records his place and heading; first destination target1
    void FixedUpdate() override; // runs while `moving`

    // The scene starts: back at his place, destination flipped, running.
    void reset();

private:
    void flipDestination();
    void arrive();

    engine::Animator* animator = nullptr;
};
