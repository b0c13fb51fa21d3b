#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::fromBt;
using bullet::toBt;

Rigidbody::Rigidbody() {
    motion_ = std::make_unique<btDefaultMotionState>();
    // The shape arrives when the world builds the body from its colliders.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, motion_.get(), nullptr, btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(bullet::bodyObject);
    body_->setUserPointer(this);
}

Rigidbody::~Rigidbody() { PhysicsWorld::bodyGoneIfAlive(this); }

void Rigidbody::setMass(float kilograms) {
    mass_ = std::max(kilograms, 1e-6f);
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_ && velocityWhileKinematic_) return *velocityWhileKinematic_;
    return fromBt(body_->getLinearVelocity());
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (isKinematic_) {
        velocityWhileKinematic_ = v; // the velocity it starts with when it goes dynamic again
        return;
    }
    body_->setLinearVelocity(toBt(v));
    body_->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    if (isKinematic_ && angularVelocityWhileKinematic_) return *angularVelocityWhileKinematic_;
    return fromBt(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (isKinematic_) {
        angularVelocityWhileKinematic_ = w;
        return;
    }
    body_->setAngularVelocity(toBt(w));
    body_->activate();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (!kinematic) {
        // Back under the solver: from rest, or from what the game asked for meanwhile.
        body_->setLinearVelocity(toBt(velocityWhileKinematic_.value_or(Vector3::zero())));
        body_->setAngularVelocity(toBt(angularVelocityWhileKinematic_.value_or(Vector3::zero())));
        body_->clearForces();
    }
    velocityWhileKinematic_.reset();
    angularVelocityWhileKinematic_.reset();
    // Bullet wants the body out of the world while its flags and mass change.
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == detection_) return;
    detection_ = mode;
    if (registered_) PhysicsWorld::get().bodyChanged(this);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::MovePosition(const Vector3& position) { movePosition_ = position; }
void Rigidbody::MoveRotation(const Quaternion& rotation) { moveRotation_ = rotation.normalized(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(f); break;
    case ForceMode::Acceleration: body_->applyCentralForce(f * mass_); break;
    // Velocity changes use our own mass: Bullet's may still be the kinematic zero until the next step.
    case ForceMode::Impulse: body_->setLinearVelocity(body_->getLinearVelocity() + f / mass_); break;
    case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + f); break;
    }
    body_->activate();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btVector3 t = toBt(torque);
    switch (mode) {
    case ForceMode::Force: body_->applyTorque(t); break;
    case ForceMode::Acceleration: {
        // Angular acceleration whatever the mass: scale by the world inertia tensor.
        btMatrix3x3 inertia = body_->getInvInertiaTensorWorld();
        if (inertia.determinant() != 0) body_->applyTorque(inertia.inverse() * t);
        break;
    }
    case ForceMode::Impulse: body_->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: body_->setAngularVelocity(body_->getAngularVelocity() + t); break;
    }
    body_->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

bool Rigidbody::IsSleeping() const { return inWorld_ && !isKinematic_ && !body_->isActive(); }

void Rigidbody::WakeUp() { body_->activate(true); }

void Rigidbody::OnEnable() { PhysicsWorld::get().bodyEnabled(this); }
void Rigidbody::OnDisable() { PhysicsWorld::get().bodyDisabled(this); }

} // namespace engine
