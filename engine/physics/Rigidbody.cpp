/*
 * Keeps a body's settings and turns calls on it into Bullet calls, sharing the state in sim_ with
 * the physics world. Setters for mass, drag, gravity, kinematic mode and detection store the value
 * and, once the body is registered, hand the change to the world through bodyChanged. Velocities
 * and forces go straight to the Bullet body. While the body is kinematic, velocities are held
 * aside until it turns dynamic and forces are dropped. MovePosition and MoveRotation only leave a
 * request in sim_.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulationState.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::fromBt;
using bullet::toBt;

Rigidbody::Rigidbody() : sim_(std::make_unique<physics::BodySim>()) {
    sim_->motion = std::make_unique<btDefaultMotionState>();
    // The shape arrives when the world builds the body from its colliders.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, sim_->motion.get(), nullptr, btVector3(1, 1, 1));
    // Bullet keeps a raw pointer to the motion state. BodySim declares motion before btBody, so
    // the body is destroyed first.
    sim_->btBody = std::make_unique<btRigidBody>(info);
    sim_->btBody->setUserIndex(bullet::bodyObject);
    sim_->btBody->setUserPointer(this);
}

// Runs before the members are destroyed, so sim_ still exists while the world is told.
Rigidbody::~Rigidbody() { PhysicsWorld::bodyGoneIfAlive(this); }

void Rigidbody::setMass(float kilograms) {
    // Bullet treats zero mass as immovable, and AddForce divides by mass_, so zero or less becomes
    // 1e-6.
    mass_ = std::max(kilograms, 1e-6f);
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_ && velocityWhileKinematic_) return *velocityWhileKinematic_;
    return fromBt(sim_->btBody->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (isKinematic_) {
        velocityWhileKinematic_ = v; // the velocity it starts with when it goes dynamic again
        return;
    }
    sim_->btBody->setLinearVelocity(toBt(v));
    // Bullet does not move a sleeping body, so a new velocity has no effect until it is woken.
    sim_->btBody->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_ && angularVelocityWhileKinematic_) return *angularVelocityWhileKinematic_;
    return fromBt(sim_->btBody->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (isKinematic_) {
        angularVelocityWhileKinematic_ = w;
        return;
    }
    sim_->btBody->setAngularVelocity(toBt(w));
    sim_->btBody->activate();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    // Needed for more than speed: repeating true would otherwise drop the held velocities, and
    // repeating false would bring a moving body to rest.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!kinematic) {
        // Back under the solver: from rest, or from what the game asked for meanwhile.
        sim_->btBody->setLinearVelocity(toBt(velocityWhileKinematic_.value_or(Vector3::zero())));
        sim_->btBody->setAngularVelocity(toBt(angularVelocityWhileKinematic_.value_or(Vector3::zero())));
        // Forces gathered before it went kinematic must not act now.
        sim_->btBody->clearForces();
    }
    // Cleared in both directions, and only after the values were used above, so none carries over
    // into the next kinematic spell.
    velocityWhileKinematic_.reset();
    angularVelocityWhileKinematic_.reset();
    // Bullet wants the body out of the world while its flags and mass change.
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == detection_) return;
    detection_ = mode;
    if (sim_->registered) PhysicsWorld::get().bodyChanged(this);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
// Only stored: a second call before the step replaces the first.
void Rigidbody::MovePosition(const Vector3& position) { sim_->movePosition = position; }
void Rigidbody::MoveRotation(const Quaternion& rotation) { sim_->moveRotation = rotation.normalized(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force: sim_->btBody->applyCentralForce(f); break;
    // Bullet divides force by mass, so multiplying first cancels it: at mass 2, an acceleration of
    // 3 is applied as force 6.
    case ForceMode::Acceleration: sim_->btBody->applyCentralForce(f * mass_); break;
    // Velocity changes use our own mass: Bullet's may still be the kinematic zero until the next step.
    case ForceMode::Impulse: sim_->btBody->setLinearVelocity(sim_->btBody->getLinearVelocity() + f / mass_); break;
    case ForceMode::VelocityChange: sim_->btBody->setLinearVelocity(sim_->btBody->getLinearVelocity() + f); break;
    }
    sim_->btBody->activate();
}

// The rotation turns body axes into world axes; the force still acts through the centre and adds
// no spin.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 t = toBt(torque);
    switch (mode) {
    case ForceMode::Force: sim_->btBody->applyTorque(t); break;
    case ForceMode::Acceleration: {
        // Angular acceleration whatever the mass: scale by the world inertia tensor.
        btMatrix3x3 inertia = sim_->btBody->getInvInertiaTensorWorld();
        // The matrix read above is the inverse tensor, so it is inverted back to get torque from
        // acceleration. A zero determinant means it has no inverse, and no torque is applied.
        if (inertia.determinant() != 0) sim_->btBody->applyTorque(inertia.inverse() * t);
        break;
    }
    case ForceMode::Impulse: sim_->btBody->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: sim_->btBody->setAngularVelocity(sim_->btBody->getAngularVelocity() + t); break;
    }
    sim_->btBody->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

// A body outside the world, or a kinematic one, never counts as asleep.
bool Rigidbody::IsSleeping() const { return sim_->inWorld && !isKinematic_ && !sim_->btBody->isActive(); }

// Passing true wakes kinematic bodies too, which a plain activate() leaves alone.
void Rigidbody::WakeUp() { sim_->btBody->activate(true); }

void Rigidbody::OnEnable() { PhysicsWorld::get().bodyEnabled(this); }
void Rigidbody::OnDisable() { PhysicsWorld::get().bodyDisabled(this); }

} // namespace engine
