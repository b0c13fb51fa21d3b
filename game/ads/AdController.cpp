/*
 * Decides when full-screen ads and banners may appear and turns the network's answers into game
 * events. A request goes through ShowAd to show, which checks the unit id, the switch, SDK state,
 * network readiness and the time since the last close before it hands the format over. The on...
 * callbacks then restore the sound, stamp the close time, raise the reward events and load the
 * next ad. A failed load is parked as a time in retryAt_, which Update polls. App-open events
 * arrive here too and go on to AppOpenAdManager. Awake must come before StartAdController, because
 * it reads the unit ids and registers the listener.
 */
#include "game/ads/AdController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceConfig.h"
#include "engine/services/Services.h"
#include "game/ads/AdSoundPause.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/remote/DeviceSettingsManager.h"

#include <algorithm>
#include <cmath>

using engine::AdFormat;
using engine::BannerSlot;

namespace {
auto& log() {
    static auto logger = engine::Log::get("ads");
    return logger;
}

// Unscaled, so a pause that sets the time scale to zero does not stop adDelay or the retry waits.
double now() { return engine::Time::unscaledTime; }

bool rewardedFormat(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

// AppOpen is left out because AppOpenAdManager loads it and handles its failures by tier. The
// loops over this list therefore never touch it.
constexpr AdFormat kControllerFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                                           AdFormat::Static};
} // namespace

// Handlers are dropped without being called. AdEvent::clear keeps the id counter running, so an
// old object that later removes its stale id cannot hit a handler added after the reset.
void AdController::resetForNewRun() {
    instance = nullptr;
    for (AdEvent<>* e : {&gaveRewardMethod, &noRewardedVideoMethod, &reviewDialogMethod, &cancelRewardedAdMethod,
                         &rewardedAdLoadMethod, &rewardedAdLoadFailedMethod})
        e->clear();
    updateGameSoundMethod.clear();
    AdConstants::reset();
    AppOpenAdManager::instance = nullptr;
    AppOpenAdManager::ResumeFromAds = false;
    PluginCallBacksManager::instance = nullptr;
    PluginCallBacksManager::paidByRoute.clear();
}

void AdController::Awake() {
    if (!isInstanced) return;
    // The first controller wins. A second one destroys its whole object before it registers
    // anything, so the listener and the sound handler stay those of the first.
    if (instance && instance != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    if (dontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(&gameObject());
    MaxSdkKey = engine::ServiceConfig::get("adSdkKey");
    StaticAdUnitId = engine::ServiceConfig::get("adUnitStatic");
    InterstitialAdUnitId = engine::ServiceConfig::get("adUnitInterstitial");
    RewardedAdUnitId = engine::ServiceConfig::get("adUnitRewarded");
    RewardedInterstitialAdUnitId = engine::ServiceConfig::get("adUnitRewardedInterstitial");
    BannerAdUnitId = engine::ServiceConfig::get("adUnitBanner");
    AdaptiveBannerAdUnitId = engine::ServiceConfig::get("adUnitAdaptiveBanner");
    MRECBannerAdUnityId = engine::ServiceConfig::get("adUnitMediumRect");
    AdConstants::packageName = engine::ServiceConfig::get("storePackageId");
    // The event is static and outlives this object, so the id is kept for OnDestroy. A handler
    // left behind would run beside the next controller's.
    soundHandler_ = updateGameSoundMethod.add(&AdSoundPause::gameSound);
    engine::Services::ads().setListener(this);
}

void AdController::OnDestroy() {
    // A duplicate that Awake turned away also ends here. Without this test its destruction would
    // unhook the live controller from the network.
    if (instance != this) return;
    instance = nullptr;
    updateGameSoundMethod.remove(soundHandler_);
    engine::Services::ads().setListener(nullptr);
}

void AdController::StartAdController() {
    // The device tier decides the format switches and adDelay before the first load.
    if (DeviceSettingsManager* device = DeviceSettingsManager::instance) device->ApplyDeviceSettings();
    engine::Services::ads().initialise([this] {
        // Has to be set before the loop, since readyToLoad tests it and would otherwise refuse
        // each format.
        isSdkInitialized = true;
        for (AdFormat f : kControllerFormats) {
            if (!readyToLoad(f)) continue;
            closeTimeOf(f) = now(); // none shows in the first adDelay seconds
            load(f);
        }
        if (showBannerOnInitialization) ShowBannerAd();
    });
}

void AdController::Update() {
    for (AdFormat f : kControllerFormats) {
        double& at = retryAt_[slot(f)];
        if (at > 0.0 && now() >= at) {
            // Cleared before load, which returns early when the format has been switched off
            // meanwhile. A time left in place would come due again on each frame.
            at = 0.0;
            load(f);
        }
    }
}

// Requests

void AdController::ChangeState() {
    using S = AdConstants::States;
    // The state is read, not consumed, so calling again with the same state makes the same request
    // again.
    switch (AdConstants::currentState) {
    case S::OnGameOver: ShowAd(AdType::INTERSTITIAL); break;
    case S::OnPlaying:
    case S::OnHalfSummaryMenu: ShowAd(AdType::STATIC); break;
    case S::OnBecomeActive:
        if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
        break;
    case S::OnPause:
        // Alternates by request: count 0 asks for an interstitial, 1 for a static ad, 2 for an
        // interstitial again. The count rises even if no ad was ready.
        ShowAd(staticAdCount % 2 == 0 ? AdType::INTERSTITIAL : AdType::STATIC);
        ++staticAdCount;
        break;
    case S::OnMainMenu:
        // App-open ads follow their own manager's rules; adDelay and the controller's switches
        // play no part.
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->ShowAdIfAvailable();
        break;
    case S::OnRewarded: ShowRewardedAd(); break;
    case S::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); break;
    case S::OnMoreGames:
    case S::Default: break;
    }
}

// The fallbacks depend on the unit id alone. A static ad that has an id but is not loaded is not
// replaced by an interstitial; show asks for a new load instead.
void AdController::ShowAd(AdType type) {
    switch (type) {
    case AdType::STATIC:
        if (!StaticAdUnitId.empty())
            show(AdFormat::Static);
        else if (!InterstitialAdUnitId.empty())
            show(AdFormat::Interstitial);
        break;
    case AdType::INTERSTITIAL: show(AdFormat::Interstitial); break;
    case AdType::REWARDED_INTERSTITIAL:
        if (!RewardedInterstitialAdUnitId.empty())
            show(AdFormat::RewardedInterstitial);
        else if (!RewardedAdUnitId.empty())
            show(AdFormat::Rewarded);
        break;
    case AdType::REWARDED: show(AdFormat::Rewarded); break;
    case AdType::NO_AD:
    case AdType::OPEN_AD: break;
    }
}

// Chooses the format by the same fallback as ShowAd, so what is loaded is what a later ShowAd of
// that type will want. If both ids are empty, load returns without a request.
void AdController::LoadAd(AdType type) {
    switch (type) {
    case AdType::STATIC: load(!StaticAdUnitId.empty() ? AdFormat::Static : AdFormat::Interstitial); break;
    case AdType::INTERSTITIAL: load(AdFormat::Interstitial); break;
    case AdType::REWARDED_INTERSTITIAL:
        load(!RewardedInterstitialAdUnitId.empty() ? AdFormat::RewardedInterstitial : AdFormat::Rewarded);
        break;
    case AdType::REWARDED: load(AdFormat::Rewarded); break;
    case AdType::NO_AD:
    case AdType::OPEN_AD: break;
    }
}

// These answers include adDelay, so a loaded ad still counts as unavailable shortly after the last
// one of its format closed.
bool AdController::IsStaticAdAvailable() const { return available(AdFormat::Static); }
bool AdController::IsInterstitialAdAvailable() const { return available(AdFormat::Interstitial); }
bool AdController::IsRewardedAdAvailable() const { return available(AdFormat::Rewarded); }
bool AdController::IsRewardedInterstitialAdAvailable() const { return available(AdFormat::RewardedInterstitial); }

void AdController::ShowRewardedAd() { show(AdFormat::Rewarded); }

// Asking only marks the banner as loading; onBannerLoaded turns the showing flag on and
// onBannerLoadFailed clears both. With an empty id or the switch off, the flags stay as they were.
void AdController::ShowBannerAd(BannerAdTypes type, bool /*IsFirstCall*/) {
    auto& ads = engine::Services::ads();
    switch (type) {
    case BannerAdTypes::BANNER:
        if (BannerAdUnitId.empty() || !AdConstants::showBannerAd) return;
        isBannerAdisbeingLoaded = true;
        isBannerAdShowing = false;
        ads.showBanner(BannerSlot::Banner);
        break;
    case BannerAdTypes::ADAPTIVE:
        if (AdaptiveBannerAdUnitId.empty() || !AdConstants::showAdaptiveBannerAd) return;
        isAdaptiveBannerAdisbeingLoaded = true;
        isAdaptiveBannerAdShowing = false;
        ads.showBanner(BannerSlot::Adaptive);
        break;
    case BannerAdTypes::NATIVE:
        if (MRECBannerAdUnityId.empty() || !AdConstants::showNativeBannerAd) return;
        isMRECBannerAdisbeingLoaded = true;
        isMRECBannerAdShowing = false;
        ads.showBanner(BannerSlot::MediumRect);
        break;
    }
}

void AdController::HideBannerAd(BannerAdTypes type) {
    auto& ads = engine::Services::ads();
    if (type == BannerAdTypes::NATIVE) {
        isMRECBannerAdShowing = false;
        ads.hideBanner(BannerSlot::MediumRect);
        return;
    }
    // Every type except NATIVE ends here, so hiding the plain banner takes the adaptive one away
    // too.
    isBannerAdShowing = isAdaptiveBannerAdShowing = false;
    ads.hideBanner(BannerSlot::Banner);
    ads.hideBanner(BannerSlot::Adaptive);
}

void AdController::PromptRateMenu(bool ratePopUp) {
    // A missing key reads as 1, so the question is put until another value is stored.
    if (engine::PlayerPrefs::GetInt("RATE_KEY", 1) != 1) return;
    HideMRec();
    // A subscribed handler replaces the time hold; ratePopUp counts only when nobody listens.
    if (!reviewDialogMethod.empty())
        reviewDialogMethod();
    else if (ratePopUp)
        engine::TimeScale::hold(engine::TimeHold::Pause, 0.0f); // the rate question stops play behind it
}

// Pacing and loading

const std::string& AdController::unitOf(AdFormat f) const {
    // Static because the function returns a reference, which would dangle if it named a local.
    // App-open gets this empty id, so readyToLoad refuses it.
    static const std::string none;
    switch (f) {
    case AdFormat::Static: return StaticAdUnitId;
    case AdFormat::Interstitial: return InterstitialAdUnitId;
    case AdFormat::Rewarded: return RewardedAdUnitId;
    case AdFormat::RewardedInterstitial: return RewardedInterstitialAdUnitId;
    case AdFormat::AppOpen: return none;
    }
    return none;
}

bool AdController::switchOf(AdFormat f) const {
    switch (f) {
    case AdFormat::Static: return AdConstants::showStaticAd;
    case AdFormat::Interstitial: return AdConstants::showInterstitialAd;
    case AdFormat::Rewarded: return AdConstants::showRewardedAd;
    case AdFormat::RewardedInterstitial: return AdConstants::showRewardedInterstitialAd;
    case AdFormat::AppOpen: return true;
    }
    return false;
}

// Returns a reference so that callers can stamp the time as well as read it. Each format has its
// own close time, and closing one does not delay the others.
double& AdController::closeTimeOf(AdFormat f) {
    switch (f) {
    case AdFormat::Static: return currentTime_Static;
    case AdFormat::Interstitial: return currentTime_Interstitial;
    case AdFormat::Rewarded: return currentTime_Rewarded;
    case AdFormat::RewardedInterstitial: return currentTime_RewardedInterstitial;
    case AdFormat::AppOpen: return currentTime_AppOpenAd;
    }
    return currentTime_AppOpenAd;
}

bool AdController::readyToLoad(AdFormat f) const { return !unitOf(f).empty() && switchOf(f) && isSdkInitialized; }

// The cast is needed because closeTimeOf hands out a writable reference; the value is only read
// here. With a close at 100 s and an adDelay of 30, the answer stays false until 130 s.
bool AdController::available(AdFormat f) const {
    const double closed = const_cast<AdController*>(this)->closeTimeOf(f);
    return readyToLoad(f) && engine::Services::ads().isReady(f) && now() >= closed + AdConstants::adDelay;
}

int& AdController::retryCounter(AdFormat f) {
    switch (f) {
    case AdFormat::Rewarded: return rewardedRetryAttempt;
    case AdFormat::RewardedInterstitial: return rewardedInterstitialRetryAttempt;
    // A successful load of either format therefore also sets back the other's wait.
    default: return interstitialRetryAttempt; // static and interstitial share one
    }
}

// Dropping the pending retry keeps Update from asking a second time for what is requested here.
void AdController::load(AdFormat f) {
    if (!readyToLoad(f)) return;
    retryAt_[slot(f)] = 0.0;
    engine::Services::ads().load(f);
}

// The wait doubles with each failure in a row: 2 s after the first, 4 s after the second, 64 s
// after the sixth. min holds it at 64 s from then on, while the counter climbs until onAdLoaded
// sets it to 0.
void AdController::retryLater(AdFormat f) {
    int& n = retryCounter(f);
    ++n;
    const double wait = std::pow(2.0, std::min(6, n));
    retryAt_[slot(f)] = now() + wait;
    log()->info("-------- {} ad retries in {} s --------", engine::adFormatName(f), wait);
}

void AdController::show(AdFormat f) {
    if (showing_) return; // one full-screen ad at a time
    if (!available(f)) {
        log()->info("-------- no {} ad ready (ready {}, initialised {}, {} s since the last close) --------",
                    engine::adFormatName(f), engine::Services::ads().isReady(f), isSdkInitialized,
                    now() - closeTimeOf(f));
        // The player asked for this video, so listeners hear that none is coming. The load that
        // follows starts at once and does not wait for a pending back-off.
        if (rewardedFormat(f)) noRewardedVideoMethod();
        load(f);
        return;
    }
    engine::Services::analytics().logEvent("firebase", std::string("ad_") + engine::adFormatName(f), {});
    updateGameSoundMethod(false);
    // Tells AppOpenAdManager that the next return to the foreground comes from this ad, so no
    // app-open ad follows it.
    AppOpenAdManager::ResumeFromAds = true;
    // Set before the network is called. If it answers from inside show, the callback's reset of
    // showing_ is then not overwritten.
    showing_ = true;
    lastShown = engine::adFormatName(f);
    engine::Services::ads().show(f);
}

// The network's events

void AdController::onAdLoaded(AdFormat f) {
    // App-open ads have no retry counter here, so they leave before retryCounter, whose default
    // would touch the interstitial count.
    if (f == AdFormat::AppOpen) {
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->onLoaded();
        return;
    }
    retryCounter(f) = 0;
    // A screen waiting on a loading overlay hears of its video here.
    if (f == AdFormat::Rewarded) rewardedAdLoadMethod();
}

void AdController::onAdLoadFailed(AdFormat f, int errorCode) {
    log()->info("-------- {} ad failed to load, code {} --------", engine::adFormatName(f), errorCode);
    if (f == AdFormat::AppOpen) {
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->onLoadFailed();
        return;
    }
    // Raised for Rewarded alone; a failed rewarded interstitial is retried without notice.
    if (f == AdFormat::Rewarded) rewardedAdLoadFailedMethod();
    retryLater(f);
}

void AdController::onAdDisplayed(AdFormat f) {
    // The app-open manager calls the network itself and bypasses show, so the sound, showing_ and
    // lastShown are set here instead.
    if (f == AdFormat::AppOpen) {
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->onShown();
        lastShown = engine::adFormatName(f);
        showing_ = true;
        updateGameSoundMethod(false);
        return;
    }
    AdConstants::IsAdWasShowing = true;
}

// No close time is stamped, so a failed display does not start a new adDelay.
void AdController::onAdDisplayFailed(AdFormat f) {
    showing_ = false;
    updateGameSoundMethod(true);
    if (f == AdFormat::AppOpen) {
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->onClosed();
        return;
    }
    if (rewardedFormat(f)) noRewardedVideoMethod();
    load(f);
}

// Only notes the grant. The payout waits for onAdHidden, when the ad has closed and the sound is
// back on.
void AdController::onRewardGranted(AdFormat) { AdConstants::sawRewarded = true; }

void AdController::onAdHidden(AdFormat f) {
    // Released before any event is raised, so a handler may ask for another ad from inside its
    // call.
    showing_ = false;
    closeTimeOf(f) = now();
    updateGameSoundMethod(true);
    if (f == AdFormat::AppOpen) {
        if (AppOpenAdManager::instance) AppOpenAdManager::instance->onClosed();
        return;
    }
    AdConstants::IsAdWasShowing = true;
    if (rewardedFormat(f)) {
        const bool paid = AdConstants::sawRewarded;
        // Cleared before the handlers run, so one ad's grant cannot count for the next.
        AdConstants::sawRewarded = false;
        if (paid)
            gaveRewardMethod();
        else
            cancelRewardedAdMethod();
    }
    load(f);
}

void AdController::onBannerLoaded(BannerSlot s) {
    switch (s) {
    case BannerSlot::Banner:
        isBannerAdisbeingLoaded = false;
        isBannerAdShowing = true;
        engine::Services::analytics().logEvent("firebase", "ad_banner", {});
        break;
    case BannerSlot::Adaptive:
        isAdaptiveBannerAdisbeingLoaded = false;
        isAdaptiveBannerAdShowing = true;
        break;
    case BannerSlot::MediumRect:
        isMRECBannerAdisbeingLoaded = false;
        isMRECBannerAdShowing = true;
        break;
    }
}

// Nothing is scheduled after a failure; the controller asks again at the next ShowBannerAd for
// that slot.
void AdController::onBannerLoadFailed(BannerSlot s) {
    switch (s) {
    case BannerSlot::Banner: isBannerAdisbeingLoaded = isBannerAdShowing = false; break;
    case BannerSlot::Adaptive: isAdaptiveBannerAdisbeingLoaded = isAdaptiveBannerAdShowing = false; break;
    case BannerSlot::MediumRect: isMRECBannerAdisbeingLoaded = isMRECBannerAdShowing = false; break;
    }
}
