/*
 * Gathers the ad state into JSON from the live controller, menu and reward counts. A missing
 * controller or menu yields null or false, so the keys stay the same.
 */
#include "game/ads/AdStateLine.h"

#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/core/MenuManger.h"

namespace AdStateLine {

nlohmann::json ads() {
    nlohmann::json j;
    const AdController* c = AdController::instance;
    j["lastFullScreen"] = c && !c->lastShown.empty() ? nlohmann::json(c->lastShown) : nlohmann::json(nullptr);
    j["showing"] = c && c->isShowing();
    j["REWARDSTATE"] = MenuManger::instancee ? nlohmann::json(MenuManger::name(MenuManger::instancee->REWARDSTATE))
                                             : nlohmann::json(nullptr);
    // Created first, so that it is an empty object, not null, before any reward is paid.
    j["paid"] = nlohmann::json::object();
    for (const auto& [route, n] : PluginCallBacksManager::paidByRoute) j["paid"][route] = n;
    return j;
}

} // namespace AdStateLine
