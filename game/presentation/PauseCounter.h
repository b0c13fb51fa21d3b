#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// The resume countdown on its text: "3", "2", "1", "Start", a second on each in game time, then
// it hides itself with the clock running.
class PauseCounter : public engine::Behaviour {
public:
    int time_ = 3;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine countdown();
    void showCount();
    engine::Text* text_ = nullptr;
};
