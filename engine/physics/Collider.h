#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// A shape on a game object, sized by the object's world scale. Without a Rigidbody on the object
// or above it the collider is static; with one it is part of that body. A trigger reports
// overlaps and never pushes. Switched off, deactivated or destroyed, it leaves the simulation and
// its ongoing contacts end with an exit.
class Collider : public Behaviour {
public:
    ~Collider() override;

    // Authored values
    const Vector3& center() const { return center_; } // in the object's own frame, before scale
    void setCenter(const Vector3& center);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material);

    // The body this collider moves with; null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider();
    // The Bullet shape for the current values at a world scale, without the centre offset.
    virtual std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) const = 0;
    // Half the thinnest extent at a world scale: sets how far a fast body may move unswept.
    virtual float innerRadius(const Vector3& scale) const = 0;
    // Subclasses call this when a shape value changes.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    Vector3 center_;
    bool isTrigger_ = false;
    PhysicMaterial material_;

    // Simulation state, kept by the physics world
    uint32_t id_; // creation order: orders the contact events of a step
    bool registered_ = false; // enabled and active: part of the simulation
    bool dirty_ = false; // Bullet state to rebuild at the next step or query
    Rigidbody* body_ = nullptr; // attached body (nearest enabled one on the way up)
    Rigidbody* shapeOwner_ = nullptr; // body whose Bullet shape holds our shape right now
    int childIndex_ = -1; // our place in that body's shape
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // own collision object: static colliders, triggers
    bool objectInWorld_ = false;
    Vector3 syncedPosition_; // object pose, scale and layer last given to Bullet
    Quaternion syncedRotation_;
    Vector3 syncedScale_;
    int syncedLayer_ = 0;
};

} // namespace engine
