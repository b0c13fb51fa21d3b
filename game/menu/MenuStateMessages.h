#pragma once
#include "engine/core/Behaviour.h"

// Lets authored buttons reach the menu state machine by message ("changeState" with a state
// number, "changeState_2" with a key, "btn_back", "btn_rate", "btn_moreGame"). It sits on the
// canvas next to MenuManger and forwards to the live game state.
class MenuStateMessages : public engine::Behaviour {
public:
    void Awake() override;
};
