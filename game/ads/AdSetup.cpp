#include "game/ads/AdSetup.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdController.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/PluginCallBacksManager.h"

namespace AdSetup {

void ensure() {
    if (AdController::instance) return;
    engine::GameObject* obj = engine::GameObject::Create("AdController");
    AdController* ads = obj->AddComponent<AdController>();
    obj->AddComponent<PluginCallBacksManager>();
    obj->AddComponent<AppOpenAdManager>();
    obj->AddComponent<AppOpenAdLauncher>();
    ads->StartAdController();
}

} // namespace AdSetup
