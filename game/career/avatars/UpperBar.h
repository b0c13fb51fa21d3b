#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
class Texture;
} // namespace engine

// The menu's top bar: the player's avatar (a press opens the avatar panel), name and coins.
class UpperBar : public engine::Behaviour {
public:
    static inline UpperBar* instance = nullptr;

    std::vector<std::shared_ptr<engine::Texture>> allAvatars;
    engine::Text* totalCoins = nullptr;
    engine::Text* userName = nullptr;
    engine::Image* avatarPic = nullptr; // its first child shows the avatar
    std::shared_ptr<engine::Texture> avatarSprite;
    engine::GameObject* avatarPanel = nullptr;
    engine::InputField* mainInputField = nullptr;

    // Lifecycle: the first bar is the instance; opening creates the avatar and name keys.
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void ShowPanel();
    void SetAvatar();
    void EnterName();
};
