#pragma once
#include "engine/core/Behaviour.h"

// The breathing of the next gift's pictures on the daily-bonus panel: switched on, the object
// swells and shrinks a little; switched off, it is still at its authored size.
class GiftPulse : public engine::Behaviour {
public:
    static constexpr float period = 0.9f, swell = 0.08f;

    void Update() override;
    void OnDisable() override;

private:
    float clock_ = 0.0f;
};
