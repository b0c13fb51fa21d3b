#pragma once
#include "engine/core/Behaviour.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdConstants.h"
#include "game/ads/AdEvent.h"

#include <array>
#include <string>

// The one ad controller of the run: screens set AdConstants::currentState and call ChangeState(),
// or ask for a banner; the controller paces the full-screen formats (adDelay after each close),
// reloads with a bounded back-off and raises the events the reward router listens to.
class AdController : public engine::Behaviour, public engine::AdListener {
public:
    enum class AdType { STATIC = 0, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, NO_AD, OPEN_AD };
    enum class BannerAdTypes { BANNER = 0, ADAPTIVE, NATIVE };

    static inline AdController* instance = nullptr;

    // Events
    static inline AdEvent<> gaveRewardMethod; // a rewarded format closed after its reward was granted
    static inline AdEvent<> noRewardedVideoMethod; // a rewarded format was not ready or failed to display
    static inline AdEvent<> reviewDialogMethod;
    static inline AdEvent<> cancelRewardedAdMethod; // a rewarded format closed without its reward
    static inline AdEvent<bool> updateGameSoundMethod; // false before a full-screen ad, true after it
    static inline AdEvent<> rewardedAdLoadMethod, rewardedAdLoadFailedMethod;

    // Unit ids from the service settings; an empty id switches its format off.
    std::string MaxSdkKey, StaticAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, RewardedInterstitialAdUnitId,
        BannerAdUnitId, AdaptiveBannerAdUnitId, MRECBannerAdUnityId;
    bool isSmartBanner = true;
    bool showAdsOnBecomeActive = false;
    bool showBannerOnInitialization = false;
    bool dontDestroyOnLoad = true;
    bool isSdkInitialized = false;
    bool isInstanced = true;
    int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0, rewardedInterstitialRetryAttempt = 0;
    int staticAdCount = 0; // OnPause requests of the run
    // Close times on the game's unscaled clock, seconds
    double currentTime_Static = 0, currentTime_Interstitial = 0, currentTime_Rewarded = 0,
           currentTime_RewardedInterstitial = 0, currentTime_AppOpenAd = 0;
    bool isBannerAdShowing = false, isAdaptiveBannerAdShowing = false, isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false, isAdaptiveBannerAdisbeingLoaded = false, isMRECBannerAdisbeingLoaded = false;

    // The last full-screen format shown ("static", "rewarded", ...), empty before the first.
    std::string lastShown;

    // Start state of every static of the ad side, for a new run in the same process (tests).
    static void resetForNewRun();

    // Lifecycle
    void Awake() override;
    void Start() override { StartAdController(); }
    void Update() override;
    void OnDestroy() override;
    // Once, when the controller starts.
    void StartAdController();

    // Requests
    void ChangeState();
    void ShowAd(AdType type);
    void LoadAd(AdType type);
    bool IsStaticAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    bool IsRewardedAdAvailable() const;
    bool IsRewardedInterstitialAdAvailable() const;
    void ShowRewardedAd();
    void ShowBannerAd() { ShowBannerAd(BannerAdTypes::BANNER, false); }
    void HideBannerAd() { HideBannerAd(BannerAdTypes::BANNER); }
    void ShowBannerAd(BannerAdTypes type, bool IsFirstCall);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
    void showNativeBannerAd() { ShowBannerAd(BannerAdTypes::NATIVE, false); }
    void hideNativeBannerAd() { HideBannerAd(BannerAdTypes::NATIVE); }
    void ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE, false); }
    void HideAdaptiveBannerAd() {} // the adaptive banner stays until the plain banner is hidden
    void HideMRec() { hideNativeBannerAd(); }
    void PromptRateMenu(bool ratePopUp);

    // Whether a full-screen ad of the controller is on the screen now.
    bool isShowing() const { return showing_; }

    // The network's events
    void onAdLoaded(engine::AdFormat f) override;
    void onAdLoadFailed(engine::AdFormat f, int errorCode) override;
    void onAdDisplayed(engine::AdFormat f) override;
    void onAdDisplayFailed(engine::AdFormat f) override;
    void onRewardGranted(engine::AdFormat f) override;
    void onAdHidden(engine::AdFormat f) override;
    void onBannerLoaded(engine::BannerSlot s) override;
    void onBannerLoadFailed(engine::BannerSlot s) override;

private:
    static size_t slot(engine::AdFormat f) { return static_cast<size_t>(f); }
    const std::string& unitOf(engine::AdFormat f) const;
    bool switchOf(engine::AdFormat f) const;
    double& closeTimeOf(engine::AdFormat f);
    bool available(engine::AdFormat f) const;
    bool readyToLoad(engine::AdFormat f) const;
    void load(engine::AdFormat f);
    void show(engine::AdFormat f);
    void retryLater(engine::AdFormat f);
    int& retryCounter(engine::AdFormat f);

    std::array<double, engine::kAdFormatCount> retryAt_{}; // 0: none pending
    bool showing_ = false;
    int soundHandler_ = 0;
};
