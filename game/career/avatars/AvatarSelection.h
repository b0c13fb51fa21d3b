#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
} // namespace engine

// The avatar panel: a large picture of the avatar on show, a row of avatar buttons (child 1 a
// caption, child 2 the selection mark), and SELECT for an owned one or BUY / video for a locked
// one. Buying does not put an avatar in use; only SELECT does.
class AvatarSelection : public engine::Behaviour {
public:
    engine::Image* showAvatarPic = nullptr;
    engine::GameObject* lockImage = nullptr;
    std::vector<std::shared_ptr<engine::Texture>> allAvatars;
    std::vector<engine::Button*> allButtons;
    engine::GameObject *selectButton = nullptr, *buyButton = nullptr, *watchAdButton = nullptr;
    engine::Text* buyButtonText = nullptr;
    std::vector<int32_t> prices;
    int32_t index_ = 0;
    engine::GameObject* NotEnoughCoinsPanel = nullptr;

    // Lifecycle: binds the avatar, buy and select buttons; opening settles the stored keys.
    void Awake() override;
    void OnEnable() override;

    void ShowPic(int index);
    void BuyButtonPressed();
    void SelectButtonPressed();
    void SetInitialValues();
    void SelectedBaseImage();
    // The panel opens over the menu from the top bar; these close it and its coin notice.
    void Close();
    void CloseCoins();
};
