#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
}
class MenuManger;

// Which warm-up task is on, in which order, and the jump to the real match once all five are
// done. Tasks 0 to 4 are scene objects shown one at a time; object 5 is the start-the-match card.
class ActivityManager : public engine::Behaviour {
public:
    // The task on show, -1 before the first. It outlives reloads of the scene, so a miss that
    // reloads it comes back on the same task; the level map sets it to -1 before loading.
    static inline int activityCount = -1;
    static constexpr int kTasks = 5; // 0..4; the card is index kTasks

    engine::GameObject* levelNumber = nullptr; // its name is the level to play afterwards
    std::vector<engine::GameObject*> allActivities; // six: the tasks, then the card
    bool isRealMatchStart = false;
    MenuManger* obj = nullptr;

    // Lifecycle: the scene's start runs the first (or the repeated) task.
    void Awake() override;
    void Start() override;

    void NextActivity();
    void RestartActivity();
    void StartRealMatch(); // the card's button

    // When the task on show started (or restarted), game time.
    double taskStartedAt() const { return taskStartedAt_; }

private:
    engine::GameObject* activity(int index) const;
    double taskStartedAt_ = 0.0;
};
