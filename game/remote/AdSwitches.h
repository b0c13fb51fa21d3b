#pragma once

// The ad switches that remote values and the device tier decide, under the names the ad placement
// reads them by. They hold from the device tier's decision at start for the rest of the run.
struct AdSwitches {
    static inline bool showBannerAd = true;
    static inline bool showAdaptiveBannerAd = true;
    static inline bool showNativeBannerAd = true;
    static inline bool showStaticAd = true;
    static inline bool showInterstitialAd = true;
    static inline bool showRewardedAd = true;
    static inline bool showRewardedInterstitialAd = true;
    static inline bool showApplovinAppOpen = true;
    static inline bool showAdmobAppOpen = true;
    static inline bool showAppOpenAfterAd = false;
    static inline int adDelay = 30; // seconds between two full-screen ads
    static inline int firstAppOpenSession = 2;
    // Device tier flags: once set they stay set.
    static inline bool isLowEndDevice = false;
    static inline bool limitAds = false;

    // Back to the start values (tests, a fresh run).
    static void reset();
};
