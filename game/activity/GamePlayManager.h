#pragma once
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Rigidbody;
class Text;
} // namespace engine
class ActivityManager;
class MovingBarManager;

// The warm-up scene's shared pieces: the joystick and the other control panel, the cheer and
// warning banners, the objective panel, the stumps that break, and the pause, restart and home
// buttons.
class GamePlayManager : public engine::Behaviour {
public:
    static inline GamePlayManager* instance = nullptr;

    engine::GameObject* joystick = nullptr;
    engine::GameObject* otherPanel = nullptr;
    engine::GameObject* joystickPlayer = nullptr; // the runner, with an animator
    engine::GameObject* mainCamera = nullptr; // with the follow camera
    std::vector<engine::Rigidbody*> wickets; // the three stumps, then the two bails
    engine::GameObject* throwingFielder = nullptr;
    engine::GameObject* catchingFielder = nullptr;
    engine::GameObject* currentLevel = nullptr; // the task on show
    engine::GameObject* loading = nullptr;
    engine::GameObject* cheerBG = nullptr; // banners whose first child carries the text
    engine::GameObject* warnBG = nullptr;
    std::vector<std::string> cheerText; // the last entry is never drawn
    engine::GameObject* completedActivitiesStartMatchText = nullptr;
    engine::GameObject* activityPanel = nullptr;
    engine::Text* activityText = nullptr;
    ActivityManager* activityManager = nullptr;
    MovingBarManager* movingBarManager = nullptr;
    engine::GameObject* activePlayer = nullptr;
    // The pause panel (resume, restart, home) and the card's start button and coin balance.
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* startMatchButton = nullptr;
    engine::Text* coinsText = nullptr;
    float bannerSeconds = 2.0f; // how long a cheer or a warning stays up

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

    void WicketsBreak();
    void CheerBG();
    void WarnBG(const std::string& text);
    void SetActivityText(const std::string& text);
    void RestartGame(); // a miss: the same task again, from a reload of the scene
    void Restart(); // from the first task
    void Home();
    void PauseButton();
    void Resume();
    void ActivityFail() {}
    // The card after the last task: the start button and the player's coins.
    void showResult();
    // A miss was seen: the scene reloads on the same task shortly.
    bool missed() const { return IsInvoking(&GamePlayManager::reloadScene); }

private:
    void reloadScene();
    void hideBanners();
};
