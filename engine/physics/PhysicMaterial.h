#pragma once

namespace engine {

// How a collider bounces and grips. Two touching colliders use the average of their values, so a
// 0.6 ball on a 0.6 floor leaves the ground at about 0.6 of the speed it hit it with.
struct PhysicMaterial {
    float bounciness = 0.0f; // 0: no bounce, 1: leaves at the impact speed
    float friction = 0.6f; // sliding friction coefficient
    float rollingFriction = 0.0f; // resists rolling, so a ball on grass comes to rest
};

} // namespace engine
