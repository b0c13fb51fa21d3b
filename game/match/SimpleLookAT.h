#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// Turns its object to face `target` every frame.
class SimpleLookAT : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;

    void Update() override;
};
