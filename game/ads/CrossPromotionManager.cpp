/*
 * Opens the given store page, then logs the event with a placement fixed to OnMainMenu.
 */
#include "game/ads/CrossPromotionManager.h"

#include "engine/services/Services.h"

void CrossPromotionManager::OpenGameOnPlayStore(const std::string& appLink) {
    engine::Services::store().openStorePage(appLink);
    engine::Services::analytics().logEvent("firebase", "cross_promotion", {{"placement", "OnMainMenu"}});
}
