/*
 * Trades a rewarded video for coins and ties an ad beside the offer to the time the component is
 * enabled. WatchAd records the reward wanted before it starts the ad change; the coins come only
 * through GaveRewardToUser.
 */
#include "game/customisation/WatchAdToGetFreeCoins.h"

#include "game/ads/AdController.h"
#include "game/core/GameConstants.h"
#include "game/core/MenuManger.h"

void WatchAdToGetFreeCoins::Awake() {
    exposeMessage("WatchAd", [this] { WatchAd(); });
}

void WatchAdToGetFreeCoins::OnEnable() {
    if (AdController* ads = AdController::instance) ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE, false);
}

void WatchAdToGetFreeCoins::OnDisable() {
    if (AdController* ads = AdController::instance) ads->HideMRec();
}

void WatchAdToGetFreeCoins::WatchAd() {
    if (MenuManger* mm = MenuManger::instancee) mm->REWARDSTATE = MenuManger::REWARD::FREECOINS;
    AdConstants::currentState = AdConstants::States::OnRewarded;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

// Keeps no count, so each call pays kCoins again.
void WatchAdToGetFreeCoins::GaveRewardToUser() { GameConstants::saveCoin(kCoins); }
