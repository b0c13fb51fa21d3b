// One fixed step: changes applied, poses taken from the Transforms, Bullet stepped, dynamic bodies
// written back.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
using bullet::fromBt;
using bullet::toBt;
using physics::colliderTransform;

namespace {
constexpr float kSkin = 0.002f; // gap left between a fast body and the moving part it is put against
constexpr float kMaxSweptMove = 2.0f; // m per step: a kinematic part moving further was teleported
constexpr int kMaxTriggerHits = 16;

bool aabbOverlap(const btVector3& mn0, const btVector3& mx0, const btVector3& mn1, const btVector3& mx1) {
    return mn0.x() <= mx1.x() && mx0.x() >= mn1.x() && mn0.y() <= mx1.y() && mx0.y() >= mn1.y() && mn0.z() <= mx1.z() &&
           mx0.z() >= mn1.z();
}
} // namespace

// Every trigger a fast body's shape crosses between two poses, but those it already touched.
struct PhysicsWorld::TriggerSweep : btCollisionWorld::ConvexResultCallback {
    TriggerSweep(const btCollisionObject* body, const Collider* bodyCollider, const ContactTracker& contacts)
        : self(body), collider(bodyCollider), tracker(contacts) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ConvexResultCallback::needsCollision(proxy)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && !o->hasContactResponse() && pairAllowed(self, o) &&
               !tracker.touched(collider, colliderAt(o, -1, {}));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        Collider* c = colliderAt(r.m_hitCollisionObject, -1, {});
        if (c && count < kMaxTriggerHits && std::find(hits, hits + count, c) == hits + count) hits[count++] = c;
        return m_closestHitFraction; // keep the fraction: every trigger on the way counts
    }

    const btCollisionObject* self;
    const Collider* collider;
    const ContactTracker& tracker;
    Collider* hits[kMaxTriggerHits] = {};
    int count = 0;
};

void PhysicsWorld::step(float dt) {
    if (stepping_ || dt <= 0.0f) return;
    stepping_ = true;
    pollChanges();
    flush();
    syncPoses();
    world_->getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold_;

    sweeps_.clear();
    for (Rigidbody* rb : bodies_)
        if (rb->sim().inWorld && rb->sim().sweeps) sweeps_.push_back({rb, rb->sim().btBody->getWorldTransform()});
    sweepAgainstKinematics(dt);

    tracker_->beginStep();
    world_->stepSimulation(dt, 0); // exactly one step of dt
    sweepTriggers();
    writeBack();
    tracker_->finishStep();
    stepping_ = false;
}

void PhysicsWorld::pollChanges() {
    // Layer and scale are plain fields of the object: look for changes once a step.
    for (Collider* c : colliders_) {
        if (c->sim().dirty) continue;
        const GameObject& o = c->gameObject();
        if (o.layer != c->sim().syncedLayer ||
            (!o.isStatic && !exactlyEqual(c->transform().lossyScale(), c->sim().syncedScale))) {
            releaseBullet(c);
            markDirty(c);
        }
    }
}

void PhysicsWorld::flush() {
    if (filtersChanged_) {
        filtersChanged_ = false;
        for (Collider* c : colliders_) {
            releaseBullet(c);
            markDirty(c);
        }
    }
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider* c = dirtyColliders_[i];
        c->sim().dirty = false;
        if (!c->sim().registered) continue;
        if (c->sim().body && !c->isTrigger()) {
            removeObject(c);
            markDirty(c->sim().body);
        } else {
            rebuildStandalone(c);
        }
    }
    dirtyColliders_.clear();
    for (size_t i = 0; i < dirtyBodies_.size(); ++i) {
        Rigidbody* rb = dirtyBodies_[i];
        rb->sim().dirty = false;
        if (rb->sim().registered) rebuildBody(rb);
    }
    dirtyBodies_.clear();
}

void PhysicsWorld::syncPoses() {
    for (Rigidbody* rb : bodies_) {
        if (!rb->sim().inWorld) continue;
        btRigidBody* body = rb->sim().btBody.get();
        Transform& t = rb->transform();
        const Vector3 position = rb->sim().movePosition ? *rb->sim().movePosition : t.position();
        const Quaternion rotation = rb->sim().moveRotation ? *rb->sim().moveRotation : t.rotation();
        if (rb->isKinematic()) {
            // The Transform is the truth: Bullet takes the pose (and the velocity that reaches it)
            // from the motion state at the start of the step.
            const btTransform pose = toBt(position, rotation);
            rb->sim().motion->setWorldTransform(pose);
            body->setWorldTransform(pose);
            rb->sim().syncedPosition = position;
            rb->sim().syncedRotation = rotation;
        } else if (!exactlyEqual(position, rb->sim().syncedPosition) ||
                   !exactlyEqual(rotation, rb->sim().syncedRotation)) {
            // Moved by game code since the last step: a teleport that keeps the velocity.
            const btTransform pose = toBt(position, rotation);
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            rb->sim().motion->setWorldTransform(pose);
            body->activate(true);
            rb->sim().syncedPosition = position;
            rb->sim().syncedRotation = rotation;
        }
        if (!rb->sim().compound) continue;
        // Colliders on child objects (a figure's limbs) move within the body.
        const Quaternion toBodyRotation = Quaternion::Inverse(rotation);
        for (Collider* s : rb->sim().solids) {
            if (&s->gameObject() == &rb->gameObject()) continue;
            Transform& st = s->transform();
            const Vector3 localPosition = toBodyRotation * (st.position() - position);
            const Quaternion localRotation = toBodyRotation * st.rotation();
            const btTransform local =
                colliderTransform(localPosition, localRotation, s->sim().syncedScale, s->center());
            const btTransform& current = rb->sim().compound->getChildTransform(s->sim().childIndex);
            if ((local.getOrigin() - current.getOrigin()).length2() < 1e-12f &&
                std::abs(local.getRotation().dot(current.getRotation())) > 1.0f - 1e-7f)
                continue;
            rb->sim().compound->updateChildTransform(s->sim().childIndex, local, true);
        }
    }
    for (Collider* c : colliders_) {
        if (!c->sim().objectInWorld || c->gameObject().isStatic) continue; // placed when built
        Transform& t = c->transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        if (exactlyEqual(position, c->sim().syncedPosition) && exactlyEqual(rotation, c->sim().syncedRotation))
            continue;
        c->sim().object->setWorldTransform(colliderTransform(position, rotation, c->sim().syncedScale, c->center()));
        c->sim().syncedPosition = position;
        c->sim().syncedRotation = rotation;
        world_->updateSingleAabb(c->sim().object.get());
    }
}

void PhysicsWorld::sweepAgainstKinematics(float dt) {
    // Bullet sweeps a fast body against where everything else stands at the end of the step. A
    // moving kinematic part (the swung bat) may jump over the ball in that time, so sweep the
    // ball's path as seen from the part; on a hit put the ball against the part's new pose and
    // let the step's contact bounce it, the part's velocity included.
    for (Sweep& s : sweeps_) {
        Rigidbody* rb = s.body;
        btRigidBody* body = rb->sim().btBody.get();
        if (!body->isActive()) continue;
        const btVector3 p0 = body->getWorldTransform().getOrigin();
        const btVector3 p1 = p0 + (body->getLinearVelocity() + body->getGravity() * dt) * dt;
        const btScalar r = rb->sim().sweepRadius;
        btVector3 pathMin = p0, pathMax = p0;
        pathMin.setMin(p1);
        pathMax.setMax(p1);
        pathMin -= btVector3(r, r, r);
        pathMax += btVector3(r, r, r);
        btSphereShape ball(r);
        btScalar best = 1.0f;
        const btRigidBody* hitBody = nullptr;
        btVector3 hitLocal(0, 0, 0), hitNormal(0, 0, 0);
        for (Rigidbody* k : bodies_) {
            if (!k->sim().inWorld || !k->isKinematic() || k->sim().solids.empty()) continue;
            const btRigidBody* kb = k->sim().btBody.get();
            const btTransform& k0 = kb->getInterpolationWorldTransform(); // where it stood last step
            const btTransform& k1 = kb->getWorldTransform(); // where it stands now
            if (k0.getOrigin() == k1.getOrigin() && k0.getBasis() == k1.getBasis()) continue;
            if ((k1.getOrigin() - k0.getOrigin()).length2() > kMaxSweptMove * kMaxSweptMove) continue;
            const btBroadphaseProxy* pb = body->getBroadphaseHandle();
            const btBroadphaseProxy* pk = kb->getBroadphaseHandle();
            if (!(pb->m_collisionFilterGroup & pk->m_collisionFilterMask) ||
                !(pk->m_collisionFilterGroup & pb->m_collisionFilterMask) || !pairAllowed(body, kb))
                continue;
            btVector3 mn0, mx0, mn1, mx1;
            kb->getCollisionShape()->getAabb(k0, mn0, mx0);
            kb->getCollisionShape()->getAabb(k1, mn1, mx1);
            mn0.setMin(mn1);
            mx0.setMax(mx1);
            if (!aabbOverlap(pathMin, pathMax, mn0, mx0)) continue;

            const btVector3 a0 = k0.invXform(p0);
            const btVector3 a1 = k1.invXform(p1);
            btCollisionWorld::ClosestConvexResultCallback hit(a0, a1);
            btTransform from(btQuaternion::getIdentity(), a0), to(btQuaternion::getIdentity(), a1);
            btCollisionWorld::objectQuerySingle(&ball, from, to, const_cast<btRigidBody*>(kb), kb->getCollisionShape(),
                                                btTransform::getIdentity(), hit, 0.0f);
            if (!hit.hasHit() || hit.m_closestHitFraction >= best) continue;
            if (hit.m_hitNormalWorld.dot(a1 - a0) >= 0) continue; // moving apart
            best = hit.m_closestHitFraction;
            hitBody = kb;
            hitLocal = a0.lerp(a1, best);
            hitNormal = hit.m_hitNormalWorld;
        }
        if (!hitBody) continue;
        const btTransform& k1 = hitBody->getWorldTransform();
        btTransform pose = body->getWorldTransform();
        pose.setOrigin(k1 * hitLocal + k1.getBasis() * hitNormal * kSkin);
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        rb->sim().motion->setWorldTransform(pose);
    }
}

void PhysicsWorld::preTick(btDynamicsWorld* world, float) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->recordPreStepVelocities();
}

void PhysicsWorld::postTick(btDynamicsWorld* world, float) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->collectContacts();
}

void PhysicsWorld::recordPreStepVelocities() {
    // Kinematic velocities are known by now: Bullet derives them from the poses before this.
    for (Rigidbody* rb : bodies_)
        if (rb->sim().inWorld) rb->sim().preStepVelocity = fromBt(rb->sim().btBody->getLinearVelocity());
}

void PhysicsWorld::sweepTriggers() {
    // Bullet's sweep ignores triggers, so a fast ball can cross a thin one between two steps
    // without ever overlapping it: test its path and count what it crossed as touched.
    for (const Sweep& s : sweeps_) {
        Rigidbody* rb = s.body;
        const btRigidBody* body = rb->sim().btBody.get();
        if (!rb->sim().inWorld || rb->sim().solids.empty()) continue;
        const btTransform& to = body->getWorldTransform();
        if ((to.getOrigin() - s.from.getOrigin()).length2() <= rb->sim().sweepRadius * rb->sim().sweepRadius) continue;
        Collider* self = rb->sim().solids[0];
        TriggerSweep sweep(body, self, *tracker_);
        sweep.m_collisionFilterGroup = body->getBroadphaseHandle()->m_collisionFilterGroup;
        sweep.m_collisionFilterMask = body->getBroadphaseHandle()->m_collisionFilterMask;
        world_->convexSweepTest(static_cast<const btConvexShape*>(body->getCollisionShape()), s.from, to, sweep);
        for (int i = 0; i < sweep.count; ++i) {
            Collider* trigger = sweep.hits[i];
            if (!layersCollide(self->sim().syncedLayer, trigger->sim().syncedLayer)) continue;
            tracker_->addTouch(self, trigger, true, nullptr, rb->sim().preStepVelocity,
                               trigger->sim().body ? trigger->sim().body->sim().preStepVelocity : Vector3::zero());
        }
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* rb : bodies_) {
        if (!rb->sim().inWorld) continue;
        Transform& t = rb->transform();
        if (rb->isKinematic()) {
            // MovePosition/MoveRotation: the object arrives where the body went.
            if (rb->sim().movePosition) t.setPosition(*rb->sim().movePosition);
            if (rb->sim().moveRotation) t.setRotation(*rb->sim().moveRotation);
        } else {
            const btTransform& pose = rb->sim().btBody->getWorldTransform();
            t.setPosition(fromBt(pose.getOrigin()));
            t.setRotation(fromBt(pose.getRotation()));
        }
        rb->sim().movePosition.reset();
        rb->sim().moveRotation.reset();
        rb->sim().syncedPosition = t.position();
        rb->sim().syncedRotation = t.rotation();
    }
}

} // namespace engine
