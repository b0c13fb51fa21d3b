#pragma once
#include "engine/core/Behaviour.h"

// The free-coins offer of the not-enough-coins panel: a video for 50 coins, with the medium
// rectangle beside it while the offer shows.
class WatchAdToGetFreeCoins : public engine::Behaviour {
public:
    static constexpr int kCoins = 50;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void WatchAd();
    void GaveRewardToUser();
};
