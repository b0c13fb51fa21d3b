#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
}

// The pause panel over a match: the clock stands while it is up; resume, restart or go home.
class PauseMenuListiner : public engine::Behaviour, public MenuPanel {
public:
    // The resume countdown shown over the match once play resumes (it lives outside the panels,
    // so switching to the HUD does not hide it).
    engine::GameObject* resumeCounter = nullptr;

    void Awake() override;
    void OnEnable() override;

    // Entry of menu state PAUSED: the effects hold and the clock freezes.
    void load() override;
    void OnResume();
    void onRestart();
    void onHome();
};
