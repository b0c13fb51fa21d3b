/*
 * Holds at most one app-open ad and decides when it may show. LoadAd asks the network, and the
 * answer comes back through AdController to onLoaded or onLoadFailed. Showing uses the ad up, and
 * isShowingAd blocks another until onClosed.
 */
#include "game/ads/AppOpenAdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"

void AppOpenAdManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    ID_TIER_1 = engine::ServiceConfig::get("appOpenTier1");
    ID_TIER_2 = engine::ServiceConfig::get("appOpenTier2");
    ID_TIER_3 = engine::ServiceConfig::get("appOpenTier3");
}

void AppOpenAdManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AppOpenAdManager::LoadAd() {
    const std::string& unit = tierIndex == 1 ? ID_TIER_1 : tierIndex == 2 ? ID_TIER_2 : ID_TIER_3;
    if (unit.empty() || loading_) return;
    loading_ = true;
    engine::Services::ads().load(engine::AdFormat::AppOpen);
}

// An ad loaded 4 x 3600 = 14400 s ago or earlier counts as missing.
bool AppOpenAdManager::IsAdAvailable() const { return ad && engine::Time::unscaledTime - loadTime < kMaxAgeSeconds; }

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isShowingAd) return;
    if (!IsAdAvailable()) {
        ad = false; // too old to show: a fresh one is asked for instead
        LoadAd();
        return;
    }
    engine::Services::analytics().logEvent("firebase", "ad_app_open", {});
    ad = false;
    isShowingAd = true;
    engine::Services::ads().show(engine::AdFormat::AppOpen);
}

void AppOpenAdManager::OnApplicationResume() {
    if (ConfigResumeApp && !ResumeFromAds) ShowAdIfAvailable();
    // Cleared on each return, so one controller ad suppresses one resume only.
    ResumeFromAds = false;
}

void AppOpenAdManager::onLoaded() {
    loading_ = false;
    tierIndex = 1;
    ad = true;
    loadTime = engine::Time::unscaledTime;
    if (!hasDisplayedFirstAd && ConfigOpenApp && showFirstOpen) {
        // Set before showing, so later loads wait for a request.
        hasDisplayedFirstAd = true;
        ShowAdIfAvailable();
    }
}

void AppOpenAdManager::onLoadFailed() {
    // Must be cleared first, or LoadAd below would refuse. Failures move the tier 1, 2, 3; the
    // third resets it to 1 and stops.
    loading_ = false;
    ++tierIndex;
    if (tierIndex > 3) {
        tierIndex = 1; // every tier failed: wait for the next request
        return;
    }
    LoadAd();
}

void AppOpenAdManager::onShown() { engine::Log::get("ads")->info("-------- app-open ad shown --------"); }

void AppOpenAdManager::onClosed() { isShowingAd = false; }
