/*
 * Passes the game's static calls on to the single PhysicsWorld, which the first call creates if
 * nothing has done so yet, and settles each query's trigger choice into a plain bool beforehand.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// An explicit Collide or Ignore overrides the global setting, which is read anew for each
// UseGlobal query.
bool seesTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers());
}
} // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, &hit, layerMask, seesTriggers(triggers));
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Null hit: this overload reports only whether something was struck.
    return PhysicsWorld::get().raycast(origin, direction, maxDistance, nullptr, layerMask, seesTriggers(triggers));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Changes both directions of the pair; a layer outside 0 to 31 logs a warning and changes
    // nothing.
    PhysicsWorld::get().ignoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The matrix stores which layers collide, hence the negation.
    return !PhysicsWorld::get().layersCollide(layer1, layer2);
}

Vector3 Physics::gravity() { return PhysicsWorld::get().gravity(); }
void Physics::setGravity(const Vector3& gravity) { PhysicsWorld::get().setGravity(gravity); }
float Physics::bounceThreshold() { return PhysicsWorld::get().bounceThreshold(); }
void Physics::setBounceThreshold(float metresPerSecond) { PhysicsWorld::get().setBounceThreshold(metresPerSecond); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::get().queriesHitTriggers(); }
void Physics::setQueriesHitTriggers(bool on) { PhysicsWorld::get().setQueriesHitTriggers(on); }

} // namespace engine
