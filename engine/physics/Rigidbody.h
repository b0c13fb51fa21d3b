#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <optional>

namespace engine {

namespace physics {
struct BodySim;
}

// How AddForce and AddTorque change the motion.
enum class ForceMode {
    Force, // newtons over the next step, divided by the mass
    Acceleration, // metres per second squared over the next step, whatever the mass
    Impulse, // newton-seconds at once, divided by the mass
    VelocityChange // metres per second at once, whatever the mass
};

// Continuous sweeps each step the body moves further than its thinnest extent, so a fast ball
// cannot pass through a thin plank or net, or skip a thin trigger unseen.
enum class CollisionDetectionMode { Discrete, Continuous };

// Makes the object a body that the simulation moves. Its colliders are those on the object and
// on children without a body of their own. A kinematic body is moved by game code (its
// Transform is the truth) and pushes dynamic bodies without being pushed back. Switched off, the
// body leaves the simulation and its colliders become static.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Mass and motion
    float mass() const { return mass_; }
    void setMass(float kilograms);
    Vector3 velocity() const;
    void setVelocity(const Vector3& metresPerSecond);
    Vector3 angularVelocity() const; // radians per second, world axes
    void setAngularVelocity(const Vector3& radiansPerSecond);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // Going kinematic stops the solver moving the body, which holds its pose; going dynamic again
    // starts from rest unless a velocity was set while kinematic (or is set afterwards).
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    // Pose: the object's world pose. MovePosition and MoveRotation take effect at the next step,
    // a kinematic body moving there with the matching velocity.
    Vector3 position() const;
    Quaternion rotation() const;
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Forces in world axes, or in the body's own axes for the relative forms. Kinematic bodies
    // ignore them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;

    // The physics world's state for this body (engine/physics/SimulationState.h).
    physics::BodySim& sim() { return *sim_; }
    const physics::BodySim& sim() const { return *sim_; }

private:
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    std::optional<Vector3> velocityWhileKinematic_;
    std::optional<Vector3> angularVelocityWhileKinematic_;
    std::unique_ptr<physics::BodySim> sim_;
};

} // namespace engine
