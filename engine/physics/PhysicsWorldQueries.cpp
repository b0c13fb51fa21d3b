// Raycasts, against the world as game code has left it since the step.
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/RaycastHit.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

using bullet::fromBt;
using bullet::toBt;
using physics::layerBit;

namespace {
// Stands in for an infinite maxDistance, since the ray needs a finite end point.
constexpr float kFarRay = 1e6f;
} // namespace

// The nearest collider on a layer of the mask, triggers optionally.
struct PhysicsWorld::RayFilter : btCollisionWorld::ClosestRayResultCallback {
    RayFilter(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Only a coarse test: a compound body's group merges the layers of all its solids, so
        // addSingleResult checks the collider actually hit.
        if (!(proxy->m_collisionFilterGroup & layerMask)) return false;
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const Vector3 at = fromBt(m_rayFromWorld.lerp(m_rayToWorld, r.m_hitFraction));
        Collider* c = colliderAt(r.m_collisionObject, child, at);
        // Returning the old fraction leaves the ray unclipped, so a child on an unwanted layer
        // doesn't hide a collider behind it.
        if (!c || !(layerBit(c->gameObject().layer) & layerMask)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    int layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
};

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit* hit,
                           int layerMask, bool hitTriggers) {
    const float length = direction.magnitude();
    // Written as a negation so that a NaN distance is rejected as well as zero and negative ones.
    if (length < 1e-6f || !(maxDistance > 0.0f)) return false;
    const float distance = std::isfinite(maxDistance) ? maxDistance : kFarRay;
    // See what game code changed since the step.
    pollChanges();
    // The order matters: pollChanges marks what flush rebuilds, syncPoses moves the rebuilt
    // objects, and updateAabbs refreshes the bounds by which rayTest finds candidates.
    flush();
    syncPoses();
    world_->updateAabbs();
    const btVector3 from = toBt(origin);
    // Dividing by length makes the direction's size irrelevant: direction (0, 0, 2) with distance
    // 10 is scaled by 5 and ends 10 away.
    const btVector3 to = toBt(origin + direction * (distance / length));
    RayFilter ray(from, to, layerMask, hitTriggers);
    world_->rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.collider) return false;
    if (hit) {
        hit->point = fromBt(ray.m_hitPointWorld);
        hit->normal = fromBt(ray.m_hitNormalWorld.normalized());
        // The fraction runs along the whole ray, so 0.25 of a ray of 10 is 2.5.
        hit->distance = ray.m_closestHitFraction * distance;
        hit->collider = ray.collider;
    }
    return true;
}

} // namespace engine
