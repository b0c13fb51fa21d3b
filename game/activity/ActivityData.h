#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// One warm-up task: where its player starts and what it asks. Shown, it puts the player at the
// start and brings up the controls the task is played with: the joystick, or the panel with the
// timing bar and its button.
class ActivityData : public engine::Behaviour {
public:
    engine::Transform* position = nullptr; // start point: position and rotation
    engine::GameObject* player = nullptr;
    bool isJoystick = false;
    std::string objective;
    engine::GameObject* targetForCamera = nullptr; // what a camera would frame; the play ignores it

    // Lifecycle
    void OnEnable() override;

    void placePlayer();
};
