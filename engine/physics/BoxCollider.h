#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's frame.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size);

private:
    std::unique_ptr<btCollisionShape> createShape(const Vector3& scale) const override;
    float innerRadius(const Vector3& scale) const override;
    Vector3 size_ = Vector3::one();
};

} // namespace engine
