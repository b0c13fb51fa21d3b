#include "game/presentation/PanelAds.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace {
auto logger() { return engine::Log::get("ads"); }
} // namespace

void PanelAds::adState(const char* state) {
    logger()->info("-------- ad state {} requested (no ad controller) --------", state);
}

void PanelAds::showNativeBanner() { logger()->info("-------- native banner requested --------"); }

void PanelAds::hideNativeBanner() { engine::Services::ads().hideNativeBanner(); }

void PanelAds::rewarded(MenuManger::REWARD reward) {
    if (MenuManger* mm = MenuManger::instancee) mm->REWARDSTATE = reward;
    engine::Services::ads().requestRewarded(MenuManger::name(reward));
}

bool PanelAds::rewardedAvailable() { return engine::Services::ads().isOnline(); }
