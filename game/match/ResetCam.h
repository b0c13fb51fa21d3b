#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// Puts the main camera behind the bowler's arm at every delivery and hands over to the follow
// behaviour a moment later; in net practice the camera takes the closer net pose and stays there.
class ResetCam : public engine::Behaviour {
public:
    static constexpr float handOverDelay = 0.01f;

    engine::Transform* netcam = nullptr;

    void reset();
    // Follow on, reset off.
    void go();
};
