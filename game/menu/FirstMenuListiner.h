#pragma once
#include "engine/core/Behaviour.h"

// The first screen: its play button opens the main menu.
class FirstMenuListiner : public engine::Behaviour {
public:
    void Awake() override;
    void playbtn();
};
