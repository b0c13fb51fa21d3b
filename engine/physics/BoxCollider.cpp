/*
 * Turns a size and the object's scale into a Bullet box, which takes half extents, not full ones.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinHalfExtent = 1e-4f;

// abs keeps mirrored scales valid, and the floor keeps a flat box from losing all thickness: size
// 2 at scale -3 gives 3, size 0 gives 0.0001.
Vector3 halfExtents(const Vector3& size, const Vector3& scale) {
    return {std::max(std::abs(size.x * scale.x) * 0.5f, kMinHalfExtent),
            std::max(std::abs(size.y * scale.y) * 0.5f, kMinHalfExtent),
            std::max(std::abs(size.z * scale.z) * 0.5f, kMinHalfExtent)};
}
} // namespace

void BoxCollider::setSize(const Vector3& size) {
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(const Vector3& scale) const {
    // btBoxShape keeps its margin inside the extents and shrinks it for thin boxes (planks, posts).
    Vector3 h = halfExtents(size_, scale);
    return std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
}

float BoxCollider::innerRadius(const Vector3& scale) const {
    Vector3 h = halfExtents(size_, scale);
    // The nearest face limits the largest ball that fits around the centre.
    return std::min({h.x, h.y, h.z});
}

} // namespace engine
