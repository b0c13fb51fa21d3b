#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}

// The simple fielding side: one selected fielder chases the match ball (GameManager's BallScript)
// at a speed that grows while the stroke was not a bad one.
class FielderManager : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> fielders; // every object tagged "fielder"
    engine::GameObject* selected = nullptr; // the chasing fielder, or none
    float accelerationValue = 3.5f;
    float currentAcceleration = 0.0f;
    float Speed = 1.9f;

    // Lifecycle
    void Start() override; // collects the fielders; 0.2 s later nobody is selected
    void FixedUpdate() override;

    // Selects the fielder nearest the ball (the first one when there is no ball).
    void activeNearPlayer();

private:
    void clearSelected();
};
