/*
 * Shows a banner ad while the dialog is enabled and cleans up when it is disabled. Closing only
 * deactivates the object; OnDisable then hides the ad and destroys it, so any other way of
 * deactivating it removes it too.
 */
#include "game/customisation/NoAvailableAd.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdController.h"

void NoAvailableAd::Awake() {
    exposeMessage("close", [this] { close(); });
}

void NoAvailableAd::OnEnable() {
    shown = this;
    if (AdController* ads = AdController::instance) ads->ShowBannerAd(AdController::BannerAdTypes::NATIVE, false);
}

void NoAvailableAd::OnDisable() {
    if (shown == this) shown = nullptr;
    if (AdController* ads = AdController::instance) ads->HideMRec();
    engine::GameObject::Destroy(&gameObject());
}

void NoAvailableAd::OnDestroy() {
    if (shown == this) shown = nullptr;
}

void NoAvailableAd::close() { gameObject().SetActive(false); }
