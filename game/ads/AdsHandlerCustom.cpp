/*
 * Asks the controller, if there is one, to hide the medium rectangle.
 */
#include "game/ads/AdsHandlerCustom.h"

#include "game/ads/AdController.h"

void AdsHandlerCustom::OnDisable() {
    if (AdController* ads = AdController::instance) ads->HideMRec();
}
