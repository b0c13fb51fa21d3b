#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// Loads a scene by name a set time after its own scene has started.
class LoadSceneManager : public engine::Behaviour {
public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";
    void Start() override;
    // Loads at once (the splash's tap-to-skip).
    void loadNow();

private:
    bool loading_ = false;
};
