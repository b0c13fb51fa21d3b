#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

// The count of flags taken, out of three, with the flag's little animation at each one.
class FlagCounter : public engine::Behaviour {
public:
    int flagNumber = 0;
    engine::Text* counterText = nullptr;
    engine::Animator* flagAnimation = nullptr; // restarted at each flag

    void Start() override { show(); }
    void updateFlagCounter();

private:
    void show();
};
