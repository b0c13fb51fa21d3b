#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

// The main camera's run-up view: it rides along the pitch with the ball at a fixed height and
// line, keeping its orientation. It stands still while a cut-scene plays.
class CameraFollow : public engine::Behaviour {
public:
    // The camera's line and base height; `offset` is added to them.
    static constexpr float lineX = 0.6835732f, baseY = 1.044452f;

    engine::Transform* target = nullptr; // the ball
    engine::Vector3 offset;

    void Update() override;
};
