#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// The lone fielder of the two-runs cut-scene: he runs in with the ball for 2 s, then throws it.
class FakeFielder : public engine::Behaviour {
public:
    engine::GameObject* fakeball1 = nullptr; // in his hand before the throw
    engine::GameObject* fakeball2 = nullptr; // on its way after it
    bool throww = false;
    bool run = false;

    // Lifecycle
    void Awake() override;
    void FixedUpdate() override;

    // The scene starts again: running, ball in hand (called by the cut-scene director).
    void refresh();
    void shootball();

private:
    engine::Animator* animator = nullptr;
};
