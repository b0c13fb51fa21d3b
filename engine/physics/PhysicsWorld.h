#pragma once
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btManifoldPoint;
class btSequentialImpulseConstraintSolver;
struct btBroadphasePair;
struct btCollisionObjectWrapper;
struct btDispatcherInfo;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody;
struct RaycastHit;

// The one rigid-body world of the process: Bullet behind the components. Each fixed step it
// applies what the components changed, takes the poses game code gave kinematic bodies and
// static colliders, steps the simulation, writes dynamic bodies back to their Transforms and
// then delivers the step's contact and trigger events (never from inside Bullet).
class PhysicsWorld {
public:
    static PhysicsWorld& get();
    // Adds the fixed-step hook; idempotent, and adds it again after GameLoop::clearHooks().
    static void install();
    // Forgets contacts and settings and rebuilds the simulation from the enabled components
    // (tests start from here).
    static void reset();

    // One simulation step of dt seconds, then its contact events.
    void step(float dt);

    // Settings (Physics is the game's face of these)
    Vector3 gravity() const { return gravity_; }
    void setGravity(const Vector3& gravity);
    void ignoreLayerCollision(int layer1, int layer2, bool ignore);
    bool layersCollide(int layer1, int layer2) const;
    float bounceThreshold() const { return bounceThreshold_; }
    void setBounceThreshold(float metresPerSecond) { bounceThreshold_ = metresPerSecond; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }

    // Queries
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit, int layerMask,
                 bool hitTriggers);

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Components report their lifecycle and changes here.
    void colliderEnabled(Collider* c);
    void colliderDisabled(Collider* c);
    void colliderDestroyed(Collider* c);
    static void colliderGoneIfAlive(Collider* c);
    void colliderChanged(Collider* c, bool endsContacts);
    void bodyEnabled(Rigidbody* rb);
    void bodyDisabled(Rigidbody* rb);
    void bodyChanged(Rigidbody* rb);
    static void bodyGoneIfAlive(Rigidbody* rb);

private:
    struct Sweep;
    struct PairFilter;
    struct RayFilter;
    struct TriggerSweep;

    PhysicsWorld();
    void createBullet();
    void destroyBullet();
    void resetSettings();

    // Gone without callbacks (the world or the scene torn down)
    void colliderGone(Collider* c);
    void bodyGone(Rigidbody* rb);

    // Attachment and Bullet membership
    static Rigidbody* findBody(const Collider* c);
    void attach(Collider* c, Rigidbody* rb);
    void detachFromBody(Collider* c);
    void removeObject(Collider* c);
    void removeBody(Rigidbody* rb);
    void dropBodyShape(Rigidbody* rb);
    void releaseBullet(Collider* c);
    void markDirty(Collider* c);
    void markDirty(Rigidbody* rb);
    void rebuildStandalone(Collider* c);
    void rebuildBody(Rigidbody* rb);
    int groupOf(const Collider* c) const;
    int maskOf(const Collider* c) const;

    // The step
    void pollChanges();
    void flush();
    void syncPoses();
    void sweepAgainstKinematics(float dt);
    void sweepTriggers();
    void writeBack();
    void recordPreStepVelocities();

    // Bullet callbacks and the contacts they leave (no game code runs in them)
    void collectContacts();
    static void preTick(btDynamicsWorld* world, float dt);
    static void postTick(btDynamicsWorld* world, float dt);
    static bool pairAllowed(const btCollisionObject* a, const btCollisionObject* b);
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    static bool insideTrigger(const btCollisionObject* trigger, const btCollisionObject* other);
    static Collider* colliderAt(const btCollisionObject* o, int childIndex, const Vector3& worldPoint);
    static float averageRestitution(const btCollisionObject* a, const btCollisionObject* b);
    static float averageFriction(const btCollisionObject* a, const btCollisionObject* b);
    static float averageRollingFriction(const btCollisionObject* a, const btCollisionObject* b);
    static bool childShapesCollide(const btCollisionShape* a, const btCollisionShape* b);
    static bool perChildMaterial(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btCollisionShape> emptyShape_; // for bodies without solid colliders
    std::unique_ptr<ContactTracker> tracker_;

    std::vector<Collider*> colliders_; // registered, in enable order
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<Rigidbody*> dirtyBodies_;
    std::vector<Sweep> sweeps_; // continuous bodies' poses before the step

    Vector3 gravity_;
    uint32_t layerMasks_[32] = {}; // bit j of entry i: layers i and j collide
    float bounceThreshold_ = 2.0f;
    bool queriesHitTriggers_ = true;
    bool filtersChanged_ = false;
    bool stepping_ = false;
};

} // namespace engine
