#pragma once
#include "engine/core/Behaviour.h"

// Hides its own object `timeToDisable` seconds (game time) after each showing.
class DisableIt : public engine::Behaviour {
public:
    float timeToDisable = 1.0f;

    void OnEnable() override;
    void disable();
};
