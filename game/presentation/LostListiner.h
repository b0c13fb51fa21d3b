#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The loss panel: counts the loss, records the level's winner and the tournament's result; no
// coins. Restart plays the same match again unless the world cup has just ended.
class LostListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text* score = nullptr;
    engine::Text* balls = nullptr;
    engine::Text* margin = nullptr; // "LOST BY 12 RUNS"
    engine::Text* coinText = nullptr; // the balance, unchanged by a loss
    engine::GameObject* restart = nullptr;
    engine::GameObject* quitCupButton = nullptr; // disqualification, offered in the tournament only

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Entry of menu state LOST.
    void load() override;
    void onRestart();
    void onHome();
    // Tournament disqualification: the cup starts again from the menu.
    void disq();

private:
    void levelProgress();
    void tournamentProgress();
};
