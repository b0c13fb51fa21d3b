// What Bullet calls during a step (pair filters, material combining, the near phase) and the
// contacts it leaves for the tracker.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationState.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using bullet::fromBt;
using bullet::toBt;

namespace {
// Each axis adds how far the point lies outside the box, or zero within its range, so a point
// inside gives 0. For a box from 0 to 1 on each axis, the point (3, 0.5, -2) gives d = (2, 0, 2)
// and a result of 8.
float squaredDistanceToBox(const btVector3& p, const btVector3& mn, const btVector3& mx) {
    btVector3 d(std::max({mn.x() - p.x(), 0.0f, p.x() - mx.x()}), std::max({mn.y() - p.y(), 0.0f, p.y() - mx.y()}),
                std::max({mn.z() - p.z(), 0.0f, p.z() - mx.z()}));
    return d.length2();
}

// The velocity recordPreStepVelocities stored before the solver changed it. A collider without a
// body counts as at rest.
Vector3 preStepVelocityOf(const Collider* c) {
    return c->sim().body ? c->sim().body->sim().preStepVelocity : Vector3::zero();
}
} // namespace

// Runs from postTick, once the solver has filled in the impulses read below. Colliders are looked
// up per point, not per manifold, because one compound body can touch with several of its
// children.
void PhysicsWorld::collectContacts() {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int p = 0; p < points; ++p) {
            // A point 0.001 apart counts only if the solver applied an impulse there; one at
            // -0.001 counts even without.
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Touching: overlapping, or pushed apart by the solver across a hair's gap.
            if (pt.getDistance() > 0.0f && pt.getAppliedImpulse() <= 0.0f) continue;
            const Vector3 onA = fromBt(pt.getPositionWorldOnA());
            const Vector3 onB = fromBt(pt.getPositionWorldOnB());
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0, onA);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1, onB);
            // A body's group and mask are merged from all its solids, so two objects can get this
            // far although the layers of these two colliders must not meet.
            if (!c0 || !c1 || c0 == c1 || !layersCollide(c0->sim().syncedLayer, c1->sim().syncedLayer)) continue;
            if (c0->isTrigger() || c1->isTrigger()) {
                tracker_->addTouch(c0, c1, true, nullptr, preStepVelocityOf(c0), preStepVelocityOf(c1));
                break; // one point is enough for an overlap
            }
            // The point lies halfway between the two surfaces. The normal points from B towards A,
            // that is from c1 to c0, so it only makes sense with the colliders passed in this
            // order.
            const ContactPoint contact{(onA + onB) * 0.5f, fromBt(pt.m_normalWorldOnB), pt.getDistance()};
            tracker_->addTouch(c0, c1, false, &contact, preStepVelocityOf(c0), preStepVelocityOf(c1));
        }
    }
}

// The sweeps around the step ask this too, so a change here also alters what fast bodies can hit.
// Between solids, a dynamic body meets static, kinematic and other dynamic ones, while a kinematic
// body meets only dynamic ones.
bool PhysicsWorld::pairAllowed(const btCollisionObject* a, const btCollisionObject* b) {
    struct Side {
        Rigidbody* body = nullptr;
        bool trigger = false;
    };
    auto side = [](const btCollisionObject* o, Side& s) {
        if (o->getUserIndex() == bullet::colliderObject) {
            auto* c = static_cast<const Collider*>(o->getUserPointer());
            s = {c->sim().body, c->isTrigger()};
            return true;
        }
        if (o->getUserIndex() == bullet::bodyObject) {
            auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
            s = {rb, false};
            // A body without solids is still added to the world, wearing the empty shape, so its
            // pairs are turned away here.
            return !rb->sim().solids.empty();
        }
        return false;
    };
    Side sa, sb;
    if (!side(a, sa) || !side(b, sb)) return false;
    if (sa.body && sa.body == sb.body) return false; // a body's own colliders never meet
    // A trigger reports to anything with a body; solid contacts need a body the solver moves.
    if (sa.trigger || sb.trigger) return sa.body || sb.body;
    return (sa.body && !sa.body->isKinematic()) || (sb.body && !sb.body->isKinematic());
}

void PhysicsWorld::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
    // A body wholly inside a box or sphere trigger (the ball in a field-sized one) overlaps it:
    // say so without Bullet's narrowphase, which would work out a penetration depth each step.
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Triggers are the objects that rebuildStandalone gave no contact response. If neither side is
    // one, o1 is picked and the test below fails on it, which leaves the pair to Bullet.
    const bool firstIsTrigger = !o0->hasContactResponse();
    const btCollisionObject* trigger = firstIsTrigger ? o0 : o1;
    const btCollisionObject* other = firstIsTrigger ? o1 : o0;
    if (!trigger->hasContactResponse() && insideTrigger(trigger, other)) {
        // No child index or point is needed: a trigger is its own object, and insideTrigger has
        // turned down bodies that don't have exactly one solid.
        Collider* t = colliderAt(trigger, -1, {});
        Collider* c = colliderAt(other, -1, {});
        get().tracker_->addTouch(t, c, true, nullptr, preStepVelocityOf(t), preStepVelocityOf(c));
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Takes the eight corners of the other object's world bounds into the trigger's space. Box and
// sphere are convex, so if all corners are inside, everything between them is too. The bounds are
// larger than the shape, so false doesn't mean apart, only that the narrowphase has to decide.
bool PhysicsWorld::insideTrigger(const btCollisionObject* trigger, const btCollisionObject* other) {
    // Only single shapes on the other side: a compound's children are told apart by the narrowphase.
    if (trigger->getUserIndex() != bullet::colliderObject) return false;
    if (other->getUserIndex() == bullet::bodyObject &&
        static_cast<const Rigidbody*>(other->getUserPointer())->sim().solids.size() != 1)
        return false;
    const btBroadphaseProxy* proxy = other->getBroadphaseHandle();
    const btVector3& mn = proxy->m_aabbMin;
    const btVector3& mx = proxy->m_aabbMax;
    const btTransform toTrigger = trigger->getWorldTransform().inverse();
    const btCollisionShape* shape = trigger->getCollisionShape();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose min or max per axis: corner 5 (binary 101) is
        // max x, min y, max z.
        const btVector3 p = toTrigger * btVector3(corner & 1 ? mx.x() : mn.x(), corner & 2 ? mx.y() : mn.y(),
                                                  corner & 4 ? mx.z() : mn.z());
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            if (std::abs(p.x()) > h.x() || std::abs(p.y()) > h.y() || std::abs(p.z()) > h.z()) return false;
        } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            if (p.length2() > r * r) return false;
        } else {
            return false;
        }
    }
    return true;
}

// Finds the collider behind a Bullet object. Null means the object is neither a collider nor a
// body, or is a body without solids, so callers have to check unless they have ruled that out.
Collider* PhysicsWorld::colliderAt(const btCollisionObject* o, int childIndex, const Vector3& worldPoint) {
    if (o->getUserIndex() == bullet::colliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != bullet::bodyObject) return nullptr;
    const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
    const auto& solids = rb->sim().solids;
    if (solids.empty()) return nullptr;
    // Must come before the search below: a body with one centred solid uses that shape directly
    // and has no compound to look through.
    if (solids.size() == 1) return solids[0];
    // Works because rebuildBody adds the compound's children in the order of solids, so both lists
    // share their indices.
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[static_cast<size_t>(childIndex)];
    // No child named (a swept hit): the child nearest the point.
    const btVector3 p = toBt(worldPoint);
    Collider* nearest = solids[0];
    float bestDistance = BT_LARGE_FLOAT;
    for (int i = 0; i < rb->sim().compound->getNumChildShapes(); ++i) {
        btVector3 mn, mx;
        rb->sim().compound->getChildShape(i)->getAabb(o->getWorldTransform() * rb->sim().compound->getChildTransform(i),
                                                      mn, mx);
        const float d = squaredDistanceToBox(p, mn, mx);
        // A point inside several children's bounds is at distance 0 from each; the strict
        // comparison then keeps the lowest index.
        if (d < bestDistance) {
            bestDistance = d;
            nearest = solids[static_cast<size_t>(i)];
        }
    }
    return nearest;
}

// Colliders meet with the average of their materials, as game engines combine them by default.
float PhysicsWorld::averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    // Bounciness 0.8 against 0.2 gives 0.5. A body carries the material of its first solid, so
    // where its solids differ perChildMaterial has to replace this result.
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

float PhysicsWorld::averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}

float PhysicsWorld::averageRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRollingFriction() + b->getRollingFriction());
}

bool PhysicsWorld::childShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    // Colliders of one body may sit on different layers: filter each child pair.
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    // A shape with no collider behind it can't be judged by layer, so it is let through.
    return !ca || !cb || get().layersCollide(ca->sim().syncedLayer, cb->sim().syncedLayer);
}

bool PhysicsWorld::perChildMaterial(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                    const btCollisionObjectWrapper* b, int, int) {
    // Bodies whose colliders differ in material: use the touching children's materials.
    const auto* ca = static_cast<const Collider*>(a->getCollisionShape()->getUserPointer());
    // The wrapper holds the shape actually in contact, a child in the case of a compound, and the
    // rebuild pointed each such shape at its collider. If either pointer is missing, the values
    // already combined from the two objects stand.
    const auto* cb = static_cast<const Collider*>(b->getCollisionShape()->getUserPointer());
    if (!ca || !cb) return false;
    cp.m_combinedRestitution = 0.5f * (ca->material().bounciness + cb->material().bounciness);
    cp.m_combinedFriction = 0.5f * (ca->material().friction + cb->material().friction);
    cp.m_combinedRollingFriction = 0.5f * (ca->material().rollingFriction + cb->material().rollingFriction);
    return true;
}

} // namespace engine
