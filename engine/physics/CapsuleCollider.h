#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one axis of the object (0 = x, 1 = y, 2 = z). The height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

private:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) const override;
    float innerRadius(const Vector3& scale) const override;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
