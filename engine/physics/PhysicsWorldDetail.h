#pragma once
// Private to the physics world's source files: what more than one of them needs.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"

#include <LinearMath/btTransform.h>

namespace engine::physics {

inline btTransform colliderTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                                     const Vector3& center) {
    return bullet::toBt(position + rotation * Vector3::Scale(scale, center), rotation);
}

inline int layerBit(int layer) { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }

} // namespace engine::physics

namespace engine {

// Continuous bodies' poses at the start of the step, for the trigger sweep afterwards.
struct PhysicsWorld::Sweep {
    Rigidbody* body;
    btTransform from;
};

} // namespace engine
