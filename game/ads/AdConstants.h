#pragma once
#include <cstdint>
#include <string>

// Process-wide ad settings and flags. The per-format switches and adDelay are plain values that
// the device tiers and remote configuration write; the ad controller reads them at each request.
struct AdConstants {
    enum class States {
        OnGameOver = 0,
        OnPlaying,
        OnBecomeActive,
        OnPause,
        OnMainMenu,
        OnMoreGames,
        OnHalfSummaryMenu,
        Default,
        OnRewarded,
        OnRewardedInterstitial
    };
    enum class RewardedAdsShowState { None = 0, Rewarded, RewardedInterstitial };

    static inline States currentState = States::OnGameOver;
    static inline std::string packageName; // from the service settings
    static inline bool isInternetAvaialble = false;
    static inline bool shouldShowRateMenu = false, isfirstTime = false;
    static inline bool isLowEndDevice = false, limitAds = false;

    // Per-format switches
    static inline bool showBannerAd = true, showAdaptiveBannerAd = true, showNativeBannerAd = true, showStaticAd = true,
                       showInterstitialAd = true, showRewardedAd = true, showRewardedInterstitialAd = true,
                       showApplovinAppOpen = true, showAdmobAppOpen = true;
    // Seconds after a full-screen ad's close before that format shows again.
    static inline int32_t adDelay = 1;

    static inline bool sawRewarded = false; // the running video's reward was granted
    static inline bool sawCompleteRewardedAd = false, isRewardedAdClosed = false, isInternetWorking = false,
                       isInternetBeingChecked = false, isUiOverNgui = false;
    static inline int32_t curTryForInternet = 0, maxTryForInternet = 3;
    static inline bool IsAdWasShowing = false; // a full-screen ad was shown since the last check
    static inline bool showAppOpenAfterAd = false;
    static inline int32_t firstAppOpenSession = 0;

    static const char* name(States s);
    // Start values, for a new run of the game in the same process (tests).
    static void reset();
};
