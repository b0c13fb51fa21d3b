/*
 * Drives the runner from the stick once per physics step. The stick and camera heading become a
 * ground velocity, which moves and turns the body and switches the run animation.
 */
#include "game/activity/RunnerMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/activity/Joystick.h"

// Heading (0, 0, 1), stick (0.6, 0.8) and speed 4 give (2.4, 0, 3.2), still 4 metres per second.
engine::Vector3 RunnerMovement::velocityFor(engine::Vector2 stick, engine::Vector3 forward, float speed) {
    engine::Vector3 ahead{forward.x, 0.0f, forward.z};
    // A camera looking straight down has no ground heading to normalise.
    if (ahead.magnitude() < 1e-4f) ahead = engine::Vector3::forward();
    ahead = ahead.normalized();
    const engine::Vector3 right{ahead.z, 0.0f, -ahead.x};
    return (ahead * stick.y + right * stick.x) * speed;
}

void RunnerMovement::FixedUpdate() {
    // A hidden stick counts as centred, so switching the joystick off stops the runner.
    const bool live = stick && stick->gameObject().activeInHierarchy();
    const engine::Vector2 d = live ? stick->direction() : engine::Vector2{};
    const engine::Vector3 forward = heading ? heading->forward() : engine::Vector3::forward();
    const engine::Vector3 v = velocityFor(d, forward, speed);
    // A small dead zone: at speed 4 the stick must pass 0.05. It also keeps a zero vector out of
    // LookRotation.
    const bool moving = v.magnitude() > 0.2f;
    if (moving) {
        const float dt = engine::Time::fixedDeltaTime;
        const engine::Vector3 to = transform().position() + v * dt;
        // Covers a share of the remaining turn: rate 12 and a 0.02 second step give 0.24.
        const engine::Quaternion face = engine::Quaternion::Slerp(
            transform().rotation(), engine::Quaternion::LookRotation(v.normalized()), turnRate * dt);
        if (auto* rb = gameObject().GetComponent<engine::Rigidbody>()) {
            rb->MovePosition(to);
            rb->MoveRotation(face);
        } else {
            transform().setPosition(to);
            transform().setRotation(face);
        }
    }
    // The animator is told only when the state changes, not every step.
    if (moving != running_) {
        running_ = moving;
        if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetBool("run", moving);
    }
}
