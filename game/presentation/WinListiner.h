#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class Text;
}

// The win panel (and the knock-out trophy panel, which carries one too): pays the win, moves the
// mode's progress on and leads to the mode's next screen.
class WinListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text* score = nullptr;
    engine::Text* balls = nullptr;
    engine::Text* margin = nullptr; // "WON BY 4 WICKETS"
    engine::Text* coinText = nullptr; // the balance after the win's coins

    static constexpr int winCoins = 20;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Entry of menu states WIN and IPLTROPHY.
    void load() override;
    void next();
    void onRestart();
    void onHome();
    void gomain();
    void WatchAd();
    // The double-reward video was watched.
    void GaveRewardToUser();

private:
    void levelProgress();
    void tournamentProgress();
    void adOnGameOver();
    void hideBanner();
    void showCoins();
};
