#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Picks one of the batsmen's two celebrations each time the scene shows, an even chance each.
class BatsmanCelebrationCutsceneManager : public engine::Behaviour {
public:
    engine::GameObject *cutScene1 = nullptr, *cutScene2 = nullptr;

    void OnEnable() override;
};
