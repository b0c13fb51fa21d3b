/*
 * Builds Bullet's sphere and reports its inner radius from one scaled radius, so the two agree.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Signs are ignored: radius 0.5 at scale (1, -3, 2) gives 1.5. The floor of 1e-4 keeps a zero
// radius or scale from making an empty sphere.
float scaledRadius(float radius, const Vector3& scale) {
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::max(std::abs(radius) * s, 1e-4f);
}
} // namespace

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(scaledRadius(radius_, scale));
}

float SphereCollider::innerRadius(const Vector3& scale) const { return scaledRadius(radius_, scale); }

} // namespace engine
