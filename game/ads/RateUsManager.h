#pragma once
#include "engine/core/Behaviour.h"

// On the rate dialog: once it shows, the boundary count towards the next ad starts again.
class RateUsManager : public engine::Behaviour {
public:
    void OnEnable() override;
};
