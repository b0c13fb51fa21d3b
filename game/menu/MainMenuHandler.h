#pragma once
#include "engine/core/Behaviour.h"

// Picks the first screen each time the menu scene starts: the challenges after a scripted batting
// level, the main menu otherwise, and leaves the first screen alone while it is up. The menu
// music takes over from whatever the last scene played.
class MainMenuHandler : public engine::Behaviour {
public:
    void Start() override;
};
