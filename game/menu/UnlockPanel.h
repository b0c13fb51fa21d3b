#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

// Buys the next challenge for 20 coins.
class UnlockPanel : public engine::Behaviour {
public:
    static constexpr int price = 20;
    static constexpr int lastChallenge = 9;

    engine::Text* coinText = nullptr; // the balance, shown whenever the panel opens

    void Awake() override;
    void OnEnable() override;

    void minu();
};
