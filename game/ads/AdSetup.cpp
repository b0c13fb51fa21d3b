/*
 * Builds the ad object on the first call and returns at once while a controller exists.
 * AppOpenAdLauncher looks for AppOpenAdManager on its own object, so both have to be added to the
 * same one.
 */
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
    obj->AddComponent<AdController>(); // starts the network when it starts
    obj->AddComponent<PluginCallBacksManager>();
    obj->AddComponent<AppOpenAdManager>();
    obj->AddComponent<AppOpenAdLauncher>();
}

} // namespace AdSetup
