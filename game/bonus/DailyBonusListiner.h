#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuPanel.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The daily-bonus panel: four coin gifts taken one after the other ("DAILYBONUS" counts the
// gifts taken, 0 to 3). The next gift breathes, the ones taken are tinted green. The last gift
// stays open once reached and pays each time.
class DailyBonusListiner : public engine::Behaviour, public MenuPanel {
public:
    engine::Text* mycoins = nullptr;
    // Row r is gift r + 1; each holds three pictures (GiftPulse, Image), the third being the
    // claim button named after its gift number.
    std::vector<engine::GameObject*> rows;

    // The coins gift g pays; 0 for a number that is no gift.
    static int32_t coinsOf(int g);

    void refresh() override;
    void btn_claim(engine::GameObject& button);
};
