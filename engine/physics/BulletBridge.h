#pragma once
// Private to engine/physics: conversions between the engine's maths and Bullet's, and the tags
// that tell which component a Bullet collision object belongs to. Bullet's maths does not care
// about handedness, so x, y, z and quaternions copy straight across.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <LinearMath/btTransform.h>

namespace engine::bullet {

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(const Vector3& p, const Quaternion& q) { return btTransform(toBt(q), toBt(p)); }

// btCollisionObject::getUserIndex() of the objects we create; the user pointer is the component.
enum ObjectTag : int { colliderObject = 1, bodyObject = 2 };

// Exact comparison (Vector3's == has a tolerance): a pose that differs by any bit has been moved
// by game code.
inline bool exactlyEqual(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
inline bool exactlyEqual(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace engine::bullet
