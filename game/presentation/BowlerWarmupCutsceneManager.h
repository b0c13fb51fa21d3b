#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// Picks the bowler's warm-up: the first one a fifth of the time, the second otherwise. The
// players stand still until the scene's "PlayCutScene" event sets them moving.
class BowlerWarmupCutsceneManager : public engine::Behaviour {
public:
    engine::GameObject *cutScene1 = nullptr, *cutScene2 = nullptr;
    engine::Animator* Players = nullptr;

    // Lifecycle
    void Awake() override;
    void OnEnable() override;

    void PlayCutScene();
};
