#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// A chase camera behind and above what it follows: the player of the task on show (or a fixed
// target, for the view that follows the thrown ball). Its heading is the target's at the last
// reset, so the stick's "up" keeps meaning the same way across the ground while the runner turns.
class FollowCamera : public engine::Behaviour {
public:
    engine::Transform* target = nullptr; // fixed; else the current task's player
    float distance = 5.5f, height = 2.6f, lookHeight = 1.0f;
    float smoothing = 6.0f; // how fast it closes on its place (1/s)

    // Lifecycle
    void LateUpdate() override;

    // Straight behind the target, now.
    void ResetCamera();

private:
    engine::Transform* followed() const;
    engine::Vector3 placeFor(const engine::Transform& t) const;
    engine::Transform* last_ = nullptr;
    engine::Vector3 ahead_ = engine::Vector3::forward();
};
