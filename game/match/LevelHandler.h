#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

// Scrolls the level map's horizontal list towards the player's current level when it is shown,
// then leaves the list to the finger.
class LevelHandler : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> Level;
    float ScrolValue = 0.0f;
    bool Scroll = true;
    engine::ScrollRect* scrolRect = nullptr;

    void OnEnable() override;
    void Update() override;

    // Where the list should come to rest for the stored current level.
    void initalValues();
};
