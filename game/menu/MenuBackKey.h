#pragma once
#include "engine/core/Behaviour.h"

// The device back key on the menu screens does what their back buttons do. It sits on the canvas
// after MenuManger, which quits from the main menu itself; in other scenes (the match) and while
// loading or on the first screen the key is left to them.
class MenuBackKey : public engine::Behaviour {
public:
    void Update() override;
};
