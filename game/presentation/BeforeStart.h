#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// A loading button: hides its loading picture at creation; pressed, it shows it and loads the
// scene "Start" in the background.
class BeforeStart : public engine::Behaviour {
public:
    static constexpr const char* sceneName = "Start";

    engine::GameObject* loading = nullptr;

    void Awake() override;
    void shift();
};
