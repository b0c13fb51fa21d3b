#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// The coin count in a career screen's top bar: the balance as stored, kept up to date while the
// screen is up, so a purchase or a reward shows at once.
class CoinBalance : public engine::Behaviour {
public:
    engine::Text* coins = nullptr;

    void OnEnable() override;
    void Update() override;

    // Puts a balance on the screen's "TopBar/CoinBox/coins".
    static void addTo(engine::GameObject& panel);
};
