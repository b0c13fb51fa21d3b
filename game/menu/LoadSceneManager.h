#pragma once
#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
}

// Loads a scene by name a set time after its own scene has started, showing its loading
// indicator (when it has one) from the moment the load begins until the new scene replaces it.
class LoadSceneManager : public engine::Behaviour {
public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";
    engine::GameObject* indicator = nullptr;
    // When the indicator comes up if the load has not begun by then (negative: with the load).
    float indicatorDelay = -1.0f;
    void Start() override;
    // Loads at once (the splash's tap-to-skip).
    void loadNow();
    void showIndicator();

private:
    bool loading_ = false;
};
