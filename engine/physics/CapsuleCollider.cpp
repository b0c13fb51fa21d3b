/*
 * Builds a Bullet capsule along one of the three axes from a radius, a full height and the
 * object's scale. Both the shape and innerRadius go through scaledSize, so they agree on the
 * scaled radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct CapsuleSize {
    float radius;
    float cylinder; // distance between the two cap centres
};

CapsuleSize scaledSize(float radius, float height, int axis, const Vector3& scale) {
    const float s[3] = {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    // The cross-section has to stay round, so the larger of the two side scales wins. With radius
    // 0.5, height 2, axis 1 and scale (1, 2, 3), r is 1.5, h is 4 and the cylinder is 1.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(std::abs(radius) * across, 1e-4f);
    float h = std::abs(height) * s[axis];
    // The height includes both caps. When the caps alone are taller than it, the cylinder is 0 and
    // a ball of radius r remains.
    return {r, std::max(h - 2.0f * r, 0.0f)};
}
} // namespace

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // A bad axis is refused and the old direction kept, because scaledSize uses it as an array
    // index.
    if (axis < 0 || axis > 2) {
        Log::get("physics")->warn("capsule on '{}': direction {} is not an axis (0, 1 or 2)", gameObject().name, axis);
        return;
    }
    direction_ = axis;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(const Vector3& scale) const {
    CapsuleSize c = scaledSize(radius_, height_, direction_, scale);
    switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(c.radius, c.cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(c.radius, c.cylinder);
    // Bullet's plain capsule runs along y, which is axis 1.
    default: return std::make_unique<btCapsuleShape>(c.radius, c.cylinder);
    }
}

float CapsuleCollider::innerRadius(const Vector3& scale) const {
    return scaledSize(radius_, height_, direction_, scale).radius;
}

} // namespace engine
