#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
}
class Bowler;

// The leave-match question over the match. Opening it holds the match: the start lights stop
// and the clock freezes; "no" picks the ball up again from the first light.
class ExitPanelListiner : public engine::Behaviour, public MenuPanel {
public:
    // The HUD's start-lights bar, found by this name under the HUD panel.
    static constexpr const char* timingBarName = "bar";

    void Awake() override;

    void refesh();
    void refresh() override { refesh(); }
    void yes();
    void no();

    static engine::GameObject* timingBar();

private:
    static Bowler* bowler();
};
