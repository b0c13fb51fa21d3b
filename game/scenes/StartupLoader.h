#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// The start-up scene's loader: brings up the menu in the background as soon as the scene runs.
class StartupLoader : public engine::Behaviour {
public:
    std::string sceneName = "MainMenu";
    void Start() override;
};
