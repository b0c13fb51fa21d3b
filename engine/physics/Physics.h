#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace engine {

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The game's face of the physics world: queries, layers, gravity.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = AllLayers;

    // The first collider on a layer of the mask along the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether queries see triggers when they ask for UseGlobal (yes by default).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);

    // The layer collision matrix: colliders on ignored layer pairs neither touch nor report.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static Vector3 gravity();
    static void setGravity(const Vector3& gravity);
    // Impacts slower than this (m/s) do not bounce.
    static float bounceThreshold();
    static void setBounceThreshold(float metresPerSecond);
};

} // namespace engine
