#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The camera of the lone-fielder cut-scene: keeps its height and closes half the ground distance
// to the target every physics step.
class FakeFielderCamp : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;

    void FixedUpdate() override;
};
