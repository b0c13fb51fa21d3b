// Colliders and bodies joining, changing and leaving the world, and the Bullet objects rebuilt from them.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationState.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using bullet::exactlyEqual;
using bullet::toBt;
using physics::colliderTransform;

namespace {
constexpr float kSleepLinear = 0.1f; // m/s: a body slower than this for 2 s falls asleep
constexpr float kSleepAngular = 0.1f; // rad/s

// Drag as game code writes it (velocity divided by 1 + drag * dt each step) in Bullet's damping
// (velocity multiplied by (1 - damping) ^ dt).
float dampingFor(float drag) {
    const float dt = Time::fixedDeltaTime;
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

void applyMaterial(btCollisionObject* o, const PhysicMaterial& m) {
    o->setRestitution(m.bounciness);
    o->setFriction(m.friction);
    o->setRollingFriction(m.rollingFriction);
}

bool sameMaterial(const PhysicMaterial& a, const PhysicMaterial& b) {
    return a.bounciness == b.bounciness && a.friction == b.friction && a.rollingFriction == b.rollingFriction;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Component entry points

void PhysicsWorld::colliderEnabled(Collider* c) {
    if (c->sim().registered) return;
    c->sim().registered = true;
    c->sim().syncedLayer = c->gameObject().layer;
    colliders_.push_back(c);
    attach(c, findBody(c));
    markDirty(c);
}

void PhysicsWorld::colliderDisabled(Collider* c) {
    if (!c->sim().registered) return;
    tracker_->endPairsOf(c);
    releaseBullet(c);
    detachFromBody(c);
    c->sim().registered = false;
    c->sim().dirty = false;
    std::erase(colliders_, c);
    std::erase(dirtyColliders_, c);
}

void PhysicsWorld::colliderDestroyed(Collider* c) {
    colliderDisabled(c);
    tracker_->colliderDestroyed(c);
}

void PhysicsWorld::colliderGone(Collider* c) {
    // Gone without callbacks (the world torn down): no events, just let go of it.
    releaseBullet(c);
    if (c->sim().body) std::erase(c->sim().body->sim().colliders, c);
    c->sim().body = nullptr;
    c->sim().registered = false;
    std::erase(colliders_, c);
    std::erase(dirtyColliders_, c);
    tracker_->forget(c);
}

void PhysicsWorld::colliderChanged(Collider* c, bool endsContacts) {
    if (!c->sim().registered) return;
    if (endsContacts) tracker_->endPairsOf(c);
    releaseBullet(c);
    markDirty(c);
}

void PhysicsWorld::bodyEnabled(Rigidbody* rb) {
    if (rb->sim().registered) return;
    rb->sim().registered = true;
    bodies_.push_back(rb);
    markDirty(rb);
    // Colliders below that had no nearer body now move with this one.
    for (Collider* c : colliders_)
        if (c->transform().IsChildOf(rb->transform())) attach(c, findBody(c));
}

void PhysicsWorld::bodyDisabled(Rigidbody* rb) {
    if (!rb->sim().registered) return;
    rb->sim().registered = false;
    rb->sim().dirty = false;
    dropBodyShape(rb);
    std::erase(bodies_, rb);
    std::erase(dirtyBodies_, rb);
    // Enabled again later, the body starts at rest.
    rb->sim().btBody->setLinearVelocity(btVector3(0, 0, 0));
    rb->sim().btBody->setAngularVelocity(btVector3(0, 0, 0));
    rb->sim().btBody->clearForces();
    // Its colliders move with the next body up, or become static.
    std::vector<Collider*> orphans;
    orphans.swap(rb->sim().colliders);
    for (Collider* c : orphans) {
        removeObject(c);
        c->sim().body = nullptr;
        attach(c, findBody(c));
        markDirty(c);
    }
}

void PhysicsWorld::bodyChanged(Rigidbody* rb) {
    if (!rb->sim().registered) return;
    removeBody(rb);
    markDirty(rb);
}

void PhysicsWorld::bodyGone(Rigidbody* rb) {
    // Gone without callbacks: its colliders (if any survive it) simply become static. No look-ups
    // through the hierarchy here, which may be half torn down.
    dropBodyShape(rb);
    rb->sim().registered = false;
    std::erase(bodies_, rb);
    std::erase(dirtyBodies_, rb);
    for (Collider* c : rb->sim().colliders) {
        removeObject(c);
        c->sim().body = nullptr;
        markDirty(c);
    }
    rb->sim().colliders.clear();
}

// ---------------------------------------------------------------------------------------------
// Attachment and Bullet membership

Rigidbody* PhysicsWorld::findBody(const Collider* c) {
    for (const Transform* t = &c->transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->sim().registered) return rb;
    return nullptr;
}

void PhysicsWorld::attach(Collider* c, Rigidbody* rb) {
    if (c->sim().body == rb) return;
    detachFromBody(c);
    removeObject(c);
    c->sim().body = rb;
    markDirty(c);
    if (rb) {
        rb->sim().colliders.push_back(c);
        markDirty(rb);
    }
}

void PhysicsWorld::detachFromBody(Collider* c) {
    Rigidbody* rb = c->sim().body;
    if (!rb) return;
    std::erase(rb->sim().colliders, c);
    if (c->sim().shapeOwner) dropBodyShape(c->sim().shapeOwner);
    c->sim().body = nullptr;
    markDirty(rb);
}

void PhysicsWorld::removeObject(Collider* c) {
    if (!c->sim().objectInWorld) return;
    world_->removeCollisionObject(c->sim().object.get());
    c->sim().objectInWorld = false;
}

void PhysicsWorld::removeBody(Rigidbody* rb) {
    if (!rb->sim().inWorld) return;
    world_->removeRigidBody(rb->sim().btBody.get());
    rb->sim().inWorld = false;
}

void PhysicsWorld::dropBodyShape(Rigidbody* rb) {
    // Out of the world first, so that Bullet never sees a shape that is about to go.
    removeBody(rb);
    rb->sim().btBody->setCollisionShape(emptyShape_.get());
    rb->sim().compound.reset();
    for (Collider* s : rb->sim().solids) {
        s->sim().shapeOwner = nullptr;
        s->sim().childIndex = -1;
    }
    rb->sim().solids.clear();
    rb->sim().sweeps = false;
}

void PhysicsWorld::releaseBullet(Collider* c) {
    removeObject(c);
    if (Rigidbody* owner = c->sim().shapeOwner) {
        dropBodyShape(owner);
        markDirty(owner);
    }
}

void PhysicsWorld::markDirty(Collider* c) {
    if (!c->sim().registered || c->sim().dirty) return;
    c->sim().dirty = true;
    dirtyColliders_.push_back(c);
}

void PhysicsWorld::markDirty(Rigidbody* rb) {
    if (!rb->sim().registered || rb->sim().dirty) return;
    rb->sim().dirty = true;
    dirtyBodies_.push_back(rb);
}

void PhysicsWorld::rebuildStandalone(Collider* c) {
    releaseBullet(c);
    Transform& t = c->transform();
    const Vector3 scale = t.lossyScale();
    c->sim().shape = c->createShape(scale);
    c->sim().shape->setUserPointer(c);
    if (!c->sim().object) {
        c->sim().object = std::make_unique<btCollisionObject>();
        c->sim().object->setUserIndex(bullet::colliderObject);
        c->sim().object->setUserPointer(c);
    }
    btCollisionObject* o = c->sim().object.get();
    o->setCollisionShape(c->sim().shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    applyMaterial(o, c->material());
    c->sim().syncedPosition = t.position();
    c->sim().syncedRotation = t.rotation();
    c->sim().syncedScale = scale;
    c->sim().syncedLayer = c->gameObject().layer;
    o->setWorldTransform(colliderTransform(c->sim().syncedPosition, c->sim().syncedRotation, scale, c->center()));
    // A static collider sleeps (Bullet skips its bounds); a trigger riding on a body stays awake.
    o->forceActivationState(c->sim().body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_->addCollisionObject(o, groupOf(c), maskOf(c));
    c->sim().objectInWorld = true;
}

void PhysicsWorld::rebuildBody(Rigidbody* rb) {
    dropBodyShape(rb);
    btRigidBody* body = rb->sim().btBody.get();
    Transform& bt = rb->transform();
    const Vector3 bodyPosition = bt.position();
    const Quaternion bodyRotation = bt.rotation();
    const btTransform pose = toBt(bodyPosition, bodyRotation);

    int group = 0, mask = 0;
    for (Collider* c : rb->sim().colliders) {
        if (c->isTrigger()) continue;
        removeObject(c); // it may have been static until now
        Transform& ct = c->transform();
        c->sim().syncedScale = ct.lossyScale();
        c->sim().syncedPosition = ct.position();
        c->sim().syncedRotation = ct.rotation();
        c->sim().syncedLayer = c->gameObject().layer;
        c->sim().shape = c->createShape(c->sim().syncedScale);
        c->sim().shape->setUserPointer(c);
        c->sim().shapeOwner = rb;
        c->sim().childIndex = static_cast<int>(rb->sim().solids.size());
        rb->sim().solids.push_back(c);
        group |= groupOf(c);
        mask |= maskOf(c);
    }

    // One centred collider on the body's own object is the body's shape itself: Bullet sweeps
    // only such (convex) shapes. Anything else goes into a compound.
    btCollisionShape* shape = emptyShape_.get();
    const bool single = rb->sim().solids.size() == 1 && &rb->sim().solids[0]->gameObject() == &rb->gameObject() &&
                        exactlyEqual(rb->sim().solids[0]->center(), Vector3::zero());
    if (single) {
        shape = rb->sim().solids[0]->sim().shape.get();
    } else if (!rb->sim().solids.empty()) {
        rb->sim().compound = std::make_unique<btCompoundShape>(false, static_cast<int>(rb->sim().solids.size()));
        const btTransform toBody = pose.inverse();
        for (Collider* s : rb->sim().solids)
            rb->sim().compound->addChildShape(toBody * colliderTransform(s->sim().syncedPosition,
                                                                         s->sim().syncedRotation, s->sim().syncedScale,
                                                                         s->center()),
                                              s->sim().shape.get());
        shape = rb->sim().compound.get();
    }
    body->setCollisionShape(shape);

    int flags =
        body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (rb->isKinematic()) {
        // Mass 0 so that the solver never moves it; awake so that Bullet reads its pose each step.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (rb->sim().solids.empty())
            inertia.setValue(0.1f * rb->mass(), 0.1f * rb->mass(), 0.1f * rb->mass()); // a half-metre ball's
        else
            shape->calculateLocalInertia(rb->mass(), inertia);
        body->setMassProps(rb->mass(), inertia);
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
    }
    // Colliders of differing materials: Bullet asks per contact (perChildMaterial).
    for (Collider* s : rb->sim().solids)
        if (!sameMaterial(s->material(), rb->sim().solids[0]->material()))
            flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    body->setCollisionFlags(flags);
    body->updateInertiaTensor();
    applyMaterial(body, rb->sim().solids.empty() ? PhysicMaterial{} : rb->sim().solids[0]->material());
    body->setDamping(dampingFor(rb->drag()), dampingFor(rb->angularDrag()));
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (rb->useGravity()) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(toBt(gravity_));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }

    // Continuous: Bullet clamps any step longer than the body's thinnest half extent at the first
    // touch, sweeping the whole shape (a thinner swept sphere lets a ball graze past a thin post).
    rb->sim().sweeps = rb->collisionDetectionMode() == CollisionDetectionMode::Continuous && !rb->isKinematic() &&
                       single && shape->isConvex();
    rb->sim().sweepRadius =
        rb->sim().sweeps ? rb->sim().solids[0]->innerRadius(rb->sim().solids[0]->sim().syncedScale) : 0.0f;
    body->setCcdMotionThreshold(rb->sim().sweepRadius);
    body->setCcdSweptSphereRadius(rb->sim().sweepRadius);

    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    body->setInterpolationLinearVelocity(body->getLinearVelocity());
    body->setInterpolationAngularVelocity(body->getAngularVelocity());
    rb->sim().motion->setWorldTransform(pose);
    rb->sim().syncedPosition = bodyPosition;
    rb->sim().syncedRotation = bodyRotation;
    world_->addRigidBody(body, group, mask);
    rb->sim().inWorld = true;
}

} // namespace engine
