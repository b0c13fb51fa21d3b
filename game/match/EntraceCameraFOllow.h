#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// The entrance cut-scene's camera: keeps the walking batsman in the middle of the picture.
class EntraceCameraFOllow : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;

    void Update() override;
};
