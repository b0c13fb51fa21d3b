#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// Picks one of the bowler's three celebrations each time the scene shows: the first about a
// quarter of the time, the second about two in five, the third the rest.
class BowlerCelebrationCutsceneManager : public engine::Behaviour {
public:
    engine::GameObject *cutScene1 = nullptr, *cutScene2 = nullptr, *cutScene3 = nullptr;

    void OnEnable() override;
};
