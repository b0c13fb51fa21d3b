#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/MenuManger.h"

#include <map>
#include <string>

// The reward router: when a rewarded video closes after its reward was granted, pays what the
// game state's REWARDSTATE names, once, and hands back to the screen that asked. It also opens
// the no-video dialog and the rate dialog the ad controller asks for.
class PluginCallBacksManager : public engine::Behaviour {
public:
    static inline PluginCallBacksManager* instance = nullptr;

    std::string noVideoDialog = "ui/no_video.json"; // the dialog's layout
    int32_t val = 20;

    // Rewards paid in this run, by route ("COIN50": 2, ...), for the state line.
    static inline std::map<std::string, int> paidByRoute;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GaveReward();
    void NoRewardedVideo();
    void promptReviewDialog();
    // The last chance resumes the match once the umpire has signalled the no-ball.
    void GaveRewardFinal();

private:
    bool pay(MenuManger& mm, MenuManger::REWARD reward);
    void lastChance(MenuManger& mm);
    void allBats(MenuManger& mm);
    int gave_ = 0, none_ = 0, review_ = 0;
};
