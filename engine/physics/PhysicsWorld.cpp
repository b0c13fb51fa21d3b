// The physics world's lifetime (Bullet set up and torn down with it) and its settings.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimulationState.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::toBt;
using physics::layerBit;

namespace {
bool gAlive = false;
int gHookId = 0;
constexpr int kManifoldPool = 256;
constexpr int kAlgorithmPool = 256;

// Bullet's speculative contacts stop a fast body short of what it will hit and bounce it with
// the shortened approach only, so a 0.6 ball comes off the ground well below 0.6 of its speed
// (and their restitution pass needs rigid bodies on both sides, which static colliders are
// not). Motion clamping alone instead: the fast body stops where it first touches, and the
// next step's contact bounces it with its whole impact speed.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};
} // namespace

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
    // The match has a few dozen touching pairs at most: Bullet's default pools hold 4,096 each
    // (about 4 MB written at start); past these it takes memory from the heap as needed.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    // Bullet scales the contact distance with the shape: 0.7 mm for a small ball, less than a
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

void PhysicsWorld::colliderGoneIfAlive(Collider* c) {
    if (gAlive) get().colliderGone(c);
}

void PhysicsWorld::bodyGoneIfAlive(Rigidbody* rb) {
    if (gAlive) get().bodyGone(rb);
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
    if (((layerMasks_[layer1] & bit2) == 0) == ignore) return; // as it was: nothing to rebuild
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

} // namespace engine
