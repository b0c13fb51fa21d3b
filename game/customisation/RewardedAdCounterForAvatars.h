#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace engine {
class Text;
}

// Per-avatar video counters: an avatar needs rewardsIndex[a] granted videos, counted in
// "RewardForAvatars<a>", and unlocks ("Avatar<a>") on the last one.
class RewardedAdCounterForAvatars : public engine::Behaviour {
public:
    static inline RewardedAdCounterForAvatars* instance = nullptr;

    std::vector<int32_t> rewardsIndex; // videos required, by avatar
    std::vector<engine::Text*> counterTxt; // "count/required", by avatar
    std::vector<int32_t> rewardsAmount;
    int32_t index_ = 0; // the avatar the running video is for
    int32_t avatarOnShow = 0; // set by the avatar panel as the player pages through

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void WatchRewardedAd();
    void GaveRewardToUser();
    void ShowValues();
};
