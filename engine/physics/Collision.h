#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

#include <span>

namespace engine {

class Collider;
class Rigidbody;

// One point where two colliders touch; the normal points from the other collider towards the
// receiver of the callback.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f; // negative when the shapes overlap
};

// What a collision callback learns about the other side. The contact span is valid only during
// the callback; copy the points to keep them.
struct Collision {
    Collider* collider = nullptr; // the other collider
    GameObject* gameObject = nullptr; // the object of its rigidbody, or its own object when static
    Rigidbody* rigidbody = nullptr; // null for a static collider
    Vector3 relativeVelocity; // the other side's velocity minus ours, before the step
    std::span<const ContactPoint> contacts;

    Transform& transform() const { return gameObject->transform(); }
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

} // namespace engine
