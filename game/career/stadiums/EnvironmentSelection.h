#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

// The stadium list: the ground the match is played in ("LastSelectedEnv"). Stadium 0 is owned
// from the start; the others are bought with coins (buying does not pick them) or all at once
// with videos. Child 3 of a stadium button is its selection mark.
class EnvironmentSelection : public engine::Behaviour {
public:
    std::vector<engine::Button*> allButtons;
    std::vector<engine::GameObject*> buyButton;
    std::vector<engine::GameObject*> watchAdButton;
    std::vector<int32_t> price;
    engine::GameObject* unlockALLStadium = nullptr;

    // Lifecycle: binds the stadium and buy buttons; opening the list settles the stored keys.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SelectedImage(int index);
    void BuyButtonPressed(int index);
    void CheckIslocked(int index);
    void SetValues();
    // What opening the list does; run again when a reward has changed what is owned.
    void start();
};
