#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

// The umpire at the bowler's end. He signals out, wide, four, six and no-ball; the end of each
// signal clip ("reset") hands the ball's result, read from the splash code, to the scoring.
class Umpire : public engine::Behaviour {
public:
    enum class AnimState { idle = 0, outt = 1, wide = 2, four = 3, six = 4, noball = 5 };

    AnimState state = AnimState::idle;

    // Lifecycle
    void Awake() override; // finds the animator; answers the clip events "reset", "StartGameAgain"

    // Signals `target` (an AnimState value) with its banner and sound. Asked for the signal he
    // is already giving, he starts it again.
    void playAnimation(int target);
    // End of a signal: the banner goes, the HUD's buttons return and, when the umpire camera is
    // up, the result goes on to the score (splash codes 0 out, 3 wide, 4 and 6 boundaries).
    void reset();
    // End of the no-ball signal of a taken last chance: the match resumes.
    void StartGameAgain();

private:
    void idleAnimation();
    void action(float blend);

    engine::Animator* animator = nullptr;
};
