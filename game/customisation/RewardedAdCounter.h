#pragma once
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// A counter of watched videos towards one unlock-all reward (all stadiums, all levels or all
// kits): each granted video adds one to a stored count and the reward comes when it reaches the
// required number. The counter's object hides once its reward was given.
class RewardedAdCounter : public engine::Behaviour {
public:
    bool isKitsUnlock = false, isStadiumsUnlock = false, isLevelUnlock = false;
    std::string prefName; // stored counts are prefName + index
    std::vector<int32_t> rewardsIndex; // videos required, by counter index
    std::vector<engine::Text*> counterTxt; // "count/required", by counter index
    std::vector<int32_t> rewardsAmount;
    int32_t index_ = 0; // the counter this one advances

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void WatchRewardedAd();
    void GaveRewardToUser1(); // all stadiums
    void GaveRewardToUser3(); // all kits
    void ShowValues();

    // The first live counter whose object is active; the router pays kit rewards to it.
    static RewardedAdCounter* firstActive();

private:
    int32_t count(size_t i) const;
    // Counts one video; true when this one completed the requirement.
    bool countVideo();
    static inline std::vector<RewardedAdCounter*> live_;
};
