#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

// The main camera's view of a struck ball: it turns to the ball once the ball, shifted by
// `cameraOffeset`, is far enough up the z axis.
class CameraLookAt : public engine::Behaviour {
public:
    // The ball's z plus the offset's z must pass this before the camera turns.
    static constexpr float startZ = 20.0f;

    engine::Vector3 cameraOffeset;

    void OnEnable() override; // widens the lens for the struck ball
    void Update() override;

private:
    // The match's ball, else the object tagged "ball".
    engine::GameObject* ball();
    engine::GameObject* ball_ = nullptr;
};
