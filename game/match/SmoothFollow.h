#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// A camera that eases towards `target` + `offset` each physics step, closing the fraction
// `smoothSpeed` of the gap, and keeps looking at the target.
class SmoothFollow : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    float smoothSpeed = 0.125f;
    engine::Vector3 offset;

    void FixedUpdate() override;
};
