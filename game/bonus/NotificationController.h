#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The rank pop-up: the player's name, best score and leaderboard rank under a word of praise.
class NotificationController : public engine::Behaviour {
public:
    engine::GameObject* messagePopup = nullptr;
    engine::Text *message = nullptr, *name = nullptr, *score = nullptr, *rank = nullptr;
    std::vector<std::string> messages; // one is picked at random for each showing

    static inline NotificationController* instance = nullptr;
    static constexpr float delay = 0.3f;

    void Awake() override;
    void OnDestroy() override;

    // Shows the pop-up a moment later.
    void CheckNotification();
    void ShowkNotification();
    void CrossButtonPresssed();
};
