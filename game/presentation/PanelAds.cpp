/*
 * Each request goes through the ad controller's static instance and is dropped when there is none.
 */
#include "game/presentation/PanelAds.h"

#include "game/ads/AdController.h"

void PanelAds::adState(AdConstants::States state) {
    // The state is stored before the controller is told, and stored even without one.
    AdConstants::currentState = state;
    if (AdController* ads = AdController::instance) ads->ChangeState();
}

void PanelAds::showNativeBanner() {
    if (AdController* ads = AdController::instance) ads->showNativeBannerAd();
}

void PanelAds::hideNativeBanner() {
    if (AdController* ads = AdController::instance) ads->hideNativeBannerAd();
}

void PanelAds::rewarded(MenuManger::REWARD reward) {
    // The reward is recorded first because adState may start the video at once.
    if (MenuManger* mm = MenuManger::instancee) mm->REWARDSTATE = reward;
    adState(AdConstants::States::OnRewarded);
}

bool PanelAds::rewardedAvailable() { return AdController::instance && AdController::instance->IsRewardedAdAvailable(); }
