/*
 * Finds the manager on its own object and requests the first ad once the network is initialised.
 */
#include "game/ads/AppOpenAdLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/ads/AppOpenAdManager.h"

void AppOpenAdLauncher::Start() {
    AppOpenAdManager* manager = gameObject().GetComponent<AppOpenAdManager>();
    if (!manager) return;
    engine::Services::ads().initialise([manager] { manager->LoadAd(); });
}
