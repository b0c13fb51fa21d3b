#pragma once
#include "engine/core/Behaviour.h"

// On a panel that shows the medium rectangle: takes it away when the panel hides.
class AdsHandlerCustom : public engine::Behaviour {
public:
    void OnDisable() override;
};
