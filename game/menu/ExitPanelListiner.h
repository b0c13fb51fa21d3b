#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

// The leave-match question over the match. Opening it holds the match: the start lights stop
// and the clock freezes; "no" picks the ball up again from the first light.
class ExitPanelListiner : public engine::Behaviour {
public:
    // The match's bowler runs the start lights: it is found by this name and answers
    // "stopco" (stop them) and "startco" (start them from the beginning).
    static constexpr const char* bowlerName = "Bowler";
    // The HUD's start-lights bar, found by this name under the HUD panel.
    static constexpr const char* timingBarName = "bar";

    void Awake() override;

    void refesh();
    void yes();
    void no();

    static engine::GameObject* timingBar();

private:
    static void tellBowler(const char* message);
};
