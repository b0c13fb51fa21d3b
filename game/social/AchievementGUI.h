#pragma once
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>

// The game's one achievement (a new best score in Beat Your Best), unlocked through the social
// service under the id of the service settings; `mStatus` says how the last unlock went.
class AchievementGUI : public engine::Behaviour {
public:
    static inline AchievementGUI* instance = nullptr;

    std::string mStatus;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

    void DoAchievementRevealFinalCall();

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
