#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Keeps pace with `target` along the pitch: each frame its z follows the target's z, while x and
// y drift by their offsets (zero offsets hold them), so a camera walks backwards before walkers.
class MoveWithMe : public engine::Behaviour {
public:
    engine::GameObject* target = nullptr;
    float offset_x = 0, offset_y = 0, offset_z = 0;

    void Update() override;
};
