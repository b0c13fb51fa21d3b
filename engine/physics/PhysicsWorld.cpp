#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationState.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

using bullet::exactlyEqual;
using bullet::fromBt;
using bullet::toBt;

namespace {
bool gAlive = false;
int gHookId = 0;

constexpr float kSleepLinear = 0.1f; // m/s: a body slower than this for 2 s falls asleep
constexpr float kSleepAngular = 0.1f; // rad/s
constexpr float kSkin = 0.002f; // gap left between a fast body and the moving part it is put against
constexpr float kMaxSweptMove = 2.0f; // m per step: a kinematic part moving further was teleported
constexpr int kMaxTriggerHits = 16;
constexpr float kFarRay = 1e6f;

// Bullet's speculative contacts stop a fast body short of what it will hit and bounce it with
// the shortened approach only, so a 0.6 ball comes off the pitch well below 0.6 of its speed
// (and their restitution pass needs rigid bodies on both sides, which static colliders are
// not). Motion clamping alone instead: the fast body stops where it first touches, and the
// next step's contact bounces it with its whole impact speed.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

btTransform colliderTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                              const Vector3& center) {
    return toBt(position + rotation * Vector3::Scale(scale, center), rotation);
}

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

int layerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

float squaredDistanceToBox(const btVector3& p, const btVector3& mn, const btVector3& mx) {
    btVector3 d(std::max({mn.x() - p.x(), 0.0f, p.x() - mx.x()}), std::max({mn.y() - p.y(), 0.0f, p.y() - mx.y()}),
                std::max({mn.z() - p.z(), 0.0f, p.z() - mx.z()}));
    return d.length2();
}

bool aabbOverlap(const btVector3& mn0, const btVector3& mx0, const btVector3& mn1, const btVector3& mx1) {
    return mn0.x() <= mx1.x() && mx0.x() >= mn1.x() && mn0.y() <= mx1.y() && mx0.y() >= mn1.y() && mn0.z() <= mx1.z() &&
           mx0.z() >= mn1.z();
}
} // namespace

// Continuous bodies' poses at the start of the step, for the trigger sweep afterwards.
struct PhysicsWorld::Sweep {
    Rigidbody* body;
    btTransform from;
};

// Layer bits first (Bullet's group and mask), then the rules of who reports to whom.
struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return pairAllowed(static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// The nearest collider on a layer of the mask, triggers optionally.
struct PhysicsWorld::RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & layerMask)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const Vector3 at = fromBt(m_rayFromWorld.lerp(m_rayToWorld, r.m_hitFraction));
        Collider* c = colliderAt(r.m_collisionObject, child, at);
        if (!c || !(layerBit(c->gameObject().layer) & layerMask)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    int layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
};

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

// ---------------------------------------------------------------------------------------------
// Lifetime

PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld()
    : emptyShape_(std::make_unique<btEmptyShape>()), tracker_(std::make_unique<ContactTracker>()) {
    resetSettings();
    createBullet();
    gAlive = true;
}

PhysicsWorld::~PhysicsWorld() {
    // Components destroyed after us (static destruction order) must not call back.
    gAlive = false;
    destroyBullet();
}

void PhysicsWorld::install() {
    get();
    if (gHookId != 0 && GameLoop::hookExists(gHookId)) return;
    gHookId = GameLoop::addHook(GameLoop::Stage::FixedStep, [] { get().step(Time::fixedDeltaTime); });
}

void PhysicsWorld::reset() {
    PhysicsWorld& w = get();
    w.tracker_->clear();
    w.destroyBullet();
    w.resetSettings();
    w.createBullet();
    for (Collider* c : w.colliders_) w.markDirty(c);
    for (Rigidbody* rb : w.bodies_) w.markDirty(rb);
}

void PhysicsWorld::resetSettings() {
    gravity_ = {0.0f, -9.81f, 0.0f};
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), 0xFFFFFFFFu);
    bounceThreshold_ = 2.0f;
    queriesHitTriggers_ = true;
    filtersChanged_ = false;
}

void PhysicsWorld::createBullet() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    // Bullet scales the contact distance with the shape: 0.7 mm for a cricket ball, less than a
    // swept ball's stop may leave it short of the bat. Use one threshold (2 cm) for every shape.
    dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                    ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
    dispatcher_->setNearCallback(&PhysicsWorld::nearCallback);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    pairFilter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(toBt(gravity_));
    world_->setInternalTickCallback(&PhysicsWorld::preTick, this, true);
    world_->setInternalTickCallback(&PhysicsWorld::postTick, this, false);
    // Static objects sleep and are moved only through us, so Bullet need not refresh every bound.
    world_->setForceUpdateAllAabbs(false);
    world_->getDispatchInfo().m_useContinuous = true;

    // One world per process, so Bullet's process-wide hooks are ours.
    gCalculateCombinedRestitutionCallback = &PhysicsWorld::averageRestitution;
    gCalculateCombinedFrictionCallback = &PhysicsWorld::averageFriction;
    gCalculateCombinedRollingFrictionCallback = &PhysicsWorld::averageRollingFriction;
    gContactAddedCallback = &PhysicsWorld::perChildMaterial;
    gCompoundChildShapePairCallback = &PhysicsWorld::childShapesCollide;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::childShapesCollide;
}

void PhysicsWorld::destroyBullet() {
    for (Rigidbody* rb : bodies_) dropBodyShape(rb);
    for (Collider* c : colliders_) removeObject(c);
    gCalculateCombinedRestitutionCallback = &btManifoldResult::calculateCombinedRestitution;
    gCalculateCombinedFrictionCallback = &btManifoldResult::calculateCombinedFriction;
    gCalculateCombinedRollingFrictionCallback = &btManifoldResult::calculateCombinedRollingFriction;
    gContactAddedCallback = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    pairFilter_.reset();
    dispatcher_.reset();
    config_.reset();
}

// ---------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::setGravity(const Vector3& gravity) {
    gravity_ = gravity;
    world_->setGravity(toBt(gravity));
    // Bullet skips sleeping bodies: give every body that uses gravity the new value.
    for (Rigidbody* rb : bodies_)
        if (rb->useGravity() && !rb->isKinematic()) rb->sim().btBody->setGravity(toBt(gravity));
}

void PhysicsWorld::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::get("physics")->warn("IgnoreLayerCollision: layers {} and {} must be 0 to 31", layer1, layer2);
        return;
    }
    const uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        layerMasks_[layer1] &= ~bit2;
        layerMasks_[layer2] &= ~bit1;
    } else {
        layerMasks_[layer1] |= bit2;
        layerMasks_[layer2] |= bit1;
    }
    filtersChanged_ = true;
}

bool PhysicsWorld::layersCollide(int layer1, int layer2) const {
    return (layerMasks_[layer1 & 31] >> (layer2 & 31)) & 1u;
}

int PhysicsWorld::groupOf(const Collider* c) const { return layerBit(c->sim().syncedLayer); }
int PhysicsWorld::maskOf(const Collider* c) const { return static_cast<int>(layerMasks_[c->sim().syncedLayer & 31]); }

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

void PhysicsWorld::colliderGoneIfAlive(Collider* c) {
    if (gAlive) get().colliderGone(c);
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

void PhysicsWorld::bodyGoneIfAlive(Rigidbody* rb) {
    if (gAlive) get().bodyGone(rb);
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
    // touch, sweeping the whole shape (a thinner swept sphere lets a ball graze past a stump).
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

// ---------------------------------------------------------------------------------------------
// The step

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
        if (c->gameObject().layer != c->sim().syncedLayer ||
            !exactlyEqual(c->transform().lossyScale(), c->sim().syncedScale)) {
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
        if (!c->sim().objectInWorld) continue;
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

void PhysicsWorld::collectContacts() {
    auto velocityOf = [](const Collider* c) {
        return c->sim().body ? c->sim().body->sim().preStepVelocity : Vector3::zero();
    };
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Touching: overlapping, or pushed apart by the solver across a hair's gap.
            if (pt.getDistance() > 0.0f && pt.getAppliedImpulse() <= 0.0f) continue;
            const Vector3 onA = fromBt(pt.getPositionWorldOnA());
            const Vector3 onB = fromBt(pt.getPositionWorldOnB());
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0, onA);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1, onB);
            if (!c0 || !c1 || c0 == c1 || !layersCollide(c0->sim().syncedLayer, c1->sim().syncedLayer)) continue;
            if (c0->isTrigger() || c1->isTrigger()) {
                tracker_->addTouch(c0, c1, true, nullptr, velocityOf(c0), velocityOf(c1));
                break; // one point is enough for an overlap
            }
            const ContactPoint contact{(onA + onB) * 0.5f, fromBt(pt.m_normalWorldOnB), pt.getDistance()};
            tracker_->addTouch(c0, c1, false, &contact, velocityOf(c0), velocityOf(c1));
        }
    }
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

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                           int layerMask, bool hitTriggers) {
    const float length = direction.magnitude();
    if (length < 1e-6f || !(maxDistance > 0.0f)) return false;
    const float distance = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    // See what game code changed since the step.
    pollChanges();
    flush();
    syncPoses();
    world_->updateAabbs();
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + direction * (distance / length));
    RayFilter ray(from, to, layerMask, hitTriggers);
    world_->rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.collider) return false;
    if (hit) {
        hit->point = fromBt(ray.m_hitPointWorld);
        hit->normal = fromBt(ray.m_hitNormalWorld.normalized());
        hit->distance = ray.m_closestHitFraction * distance;
        hit->collider = ray.collider;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Bullet callbacks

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
    const bool firstIsTrigger = !o0->hasContactResponse();
    const btCollisionObject* trigger = firstIsTrigger ? o0 : o1;
    const btCollisionObject* other = firstIsTrigger ? o1 : o0;
    if (!trigger->hasContactResponse() && insideTrigger(trigger, other)) {
        Collider* t = colliderAt(trigger, -1, {});
        Collider* c = colliderAt(other, -1, {});
        auto velocityOf = [](const Collider* x) {
            return x->sim().body ? x->sim().body->sim().preStepVelocity : Vector3::zero();
        };
        get().tracker_->addTouch(t, c, true, nullptr, velocityOf(t), velocityOf(c));
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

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

Collider* PhysicsWorld::colliderAt(const btCollisionObject* o, int childIndex, const Vector3& worldPoint) {
    if (o->getUserIndex() == bullet::colliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != bullet::bodyObject) return nullptr;
    const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
    const auto& solids = rb->sim().solids;
    if (solids.empty()) return nullptr;
    if (solids.size() == 1) return solids[0];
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
        if (d < bestDistance) {
            bestDistance = d;
            nearest = solids[static_cast<size_t>(i)];
        }
    }
    return nearest;
}

// Colliders meet with the average of their materials, as game engines combine them by default.
float PhysicsWorld::averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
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
    return !ca || !cb || get().layersCollide(ca->sim().syncedLayer, cb->sim().syncedLayer);
}

bool PhysicsWorld::perChildMaterial(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                    const btCollisionObjectWrapper* b, int, int) {
    // Bodies whose colliders differ in material: use the touching children's materials.
    const auto* ca = static_cast<const Collider*>(a->getCollisionShape()->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getCollisionShape()->getUserPointer());
    if (!ca || !cb) return false;
    cp.m_combinedRestitution = 0.5f * (ca->material().bounciness + cb->material().bounciness);
    cp.m_combinedFriction = 0.5f * (ca->material().friction + cb->material().friction);
    cp.m_combinedRollingFriction = 0.5f * (ca->material().rollingFriction + cb->material().rollingFriction);
    return true;
}

} // namespace engine
