#include "game/remote/AdSwitches.h"

void AdSwitches::reset() {
    showBannerAd = showAdaptiveBannerAd = showNativeBannerAd = showStaticAd = showInterstitialAd = true;
    showRewardedAd = showRewardedInterstitialAd = showApplovinAppOpen = showAdmobAppOpen = true;
    showAppOpenAfterAd = false;
    adDelay = 30;
    firstAppOpenSession = 2;
    isLowEndDevice = limitAds = false;
}
