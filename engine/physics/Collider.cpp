/*
 * Keeps a collider's authored values and reports its lifecycle and changes to PhysicsWorld, where
 * the simulation work happens; the ColliderSim record it owns tells whether it is registered and
 * which body it moves with.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SimulationState.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {
// Counts up per construction; ContactTracker builds its pair keys from these ids.
uint32_t gNextColliderId = 1;
} // namespace

Collider::Collider() : sim_(std::make_unique<physics::ColliderSim>()) { sim_->id = gNextColliderId++; }

// The static call does nothing once the world has been destroyed, so late destruction is harmless.
Collider::~Collider() { PhysicsWorld::colliderGoneIfAlive(this); }

Rigidbody* Collider::attachedRigidbody() const { return sim_->body; }

void Collider::setCenter(const Vector3& center) {
    center_ = center;
    shapeChanged();
}

void Collider::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // Its contacts become trigger overlaps (or the other way round): end them and start afresh.
    if (sim_->registered) PhysicsWorld::get().colliderChanged(this, true);
}

void Collider::setMaterial(const PhysicMaterial& material) {
    material_ = material;
    shapeChanged();
}

void Collider::shapeChanged() {
    // Unregistered colliders send no notice.
    if (sim_->registered) PhysicsWorld::get().colliderChanged(this, false);
}

void Collider::OnEnable() { PhysicsWorld::get().colliderEnabled(this); }
void Collider::OnDisable() { PhysicsWorld::get().colliderDisabled(this); }
void Collider::OnDestroy() { PhysicsWorld::get().colliderDestroyed(this); }

} // namespace engine
