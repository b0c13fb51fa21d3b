#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

namespace engine {
class Text;
}

// Not enough coins: back to the screen that asked, or a video for 50 coins.
class NotEnoughCoinListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text* coinText = nullptr; // the balance, shown whenever the panel opens

    void Awake() override;
    void OnEnable() override;

    void refresh() override {}
    void back();
    void watchAd();
};
