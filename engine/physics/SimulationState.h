#pragma once
// Private to engine/physics: what the physics world keeps on each collider and body. The
// components hold it and never read it themselves beyond their own Bullet body; game code has
// no business here.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;
struct btDefaultMotionState;

namespace engine {

class Collider;
class Rigidbody;

namespace physics {

struct ColliderSim {
    uint32_t id = 0; // creation order: orders the contact events of a step
    bool registered = false; // enabled and active: part of the simulation
    bool dirty = false; // Bullet state to rebuild at the next step or query
    Rigidbody* body = nullptr; // attached body (nearest enabled one on the way up)
    Rigidbody* shapeOwner = nullptr; // body whose Bullet shape holds our shape right now
    int childIndex = -1; // our place in that body's shape
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // own collision object: static colliders, triggers
    bool objectInWorld = false;
    Vector3 syncedPosition; // object pose, scale and layer last given to Bullet
    Quaternion syncedRotation;
    Vector3 syncedScale;
    int syncedLayer = 0;
};

struct BodySim {
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> btBody;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> colliders; // attached colliders, triggers included, in attach order
    std::vector<Collider*> solids; // the non-triggers in the Bullet shape, by child index
    bool registered = false;
    bool dirty = false;
    bool inWorld = false;
    bool sweeps = false; // continuous and shaped so that Bullet can sweep it
    float sweepRadius = 0.0f;
    Vector3 syncedPosition; // pose last read from or written to the Transform
    Quaternion syncedRotation;
    Vector3 preStepVelocity; // velocity at the start of the step, for contact reports
    std::optional<Vector3> movePosition; // MovePosition/MoveRotation, taken at the next step
    std::optional<Quaternion> moveRotation;
};

} // namespace physics
} // namespace engine
