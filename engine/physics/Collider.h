#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics {
struct ColliderSim;
}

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
    Rigidbody* attachedRigidbody() const;

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // For the physics world, which builds the simulation from these.
    // The Bullet shape for the current values at a world scale, without the centre offset.
    virtual std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) const = 0;
    // Half the thinnest extent at a world scale: sets how far a fast body may move unswept.
    virtual float innerRadius(const Vector3& scale) const = 0;
    // The world's state for this collider (engine/physics/SimulationState.h).
    physics::ColliderSim& sim() { return *sim_; }
    const physics::ColliderSim& sim() const { return *sim_; }

protected:
    Collider();
    // Subclasses call this when a shape value changes.
    void shapeChanged();

private:
    Vector3 center_;
    bool isTrigger_ = false;
    PhysicMaterial material_;
    std::unique_ptr<physics::ColliderSim> sim_;
};

} // namespace engine
