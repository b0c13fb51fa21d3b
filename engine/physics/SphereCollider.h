#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) const override;
    float innerRadius(const Vector3& scale) const override;
    float radius_ = 0.5f;
};

} // namespace engine
