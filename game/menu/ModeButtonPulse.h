#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

// The breathing of the mode button a new player should press first: the button swells and
// settles about the scale it had when the pulse was switched on. Switching it off leaves the
// button at that scale.
class ModeButtonPulse : public engine::Behaviour {
public:
    float amplitude = 0.06f; // fraction of the resting scale
    float period = 1.2f; // seconds of real time per breath

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vector3 rest_{1, 1, 1};
    double startedAt_ = 0;
};
