/*
 * Carries the result of a ray query by value; body and transform are looked up through the
 * collider, so both are null without one.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// The first collider a ray met.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

} // namespace engine
