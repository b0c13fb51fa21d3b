/*
 * Gives the ad states printable names and returns the process-wide ad flags to their start values.
 */
#include "game/ads/AdConstants.h"

// The switch has no default, so compilers can warn of an unhandled state; a value outside the enum
// yields "?".
const char* AdConstants::name(States s) {
    switch (s) {
    case States::OnGameOver: return "OnGameOver";
    case States::OnPlaying: return "OnPlaying";
    case States::OnBecomeActive: return "OnBecomeActive";
    case States::OnPause: return "OnPause";
    case States::OnMainMenu: return "OnMainMenu";
    case States::OnMoreGames: return "OnMoreGames";
    case States::OnHalfSummaryMenu: return "OnHalfSummaryMenu";
    case States::Default: return "Default";
    case States::OnRewarded: return "OnRewarded";
    case States::OnRewardedInterstitial: return "OnRewardedInterstitial";
    }
    return "?";
}

// Repeats the initialisers in the header, so a field added or changed there needs the same here,
// or a new run keeps the old run's value.
void AdConstants::reset() {
    currentState = States::OnGameOver;
    packageName.clear();
    isInternetAvaialble = shouldShowRateMenu = isfirstTime = isLowEndDevice = limitAds = false;
    showBannerAd = showAdaptiveBannerAd = showNativeBannerAd = showStaticAd = showInterstitialAd = showRewardedAd =
        showRewardedInterstitialAd = showApplovinAppOpen = showAdmobAppOpen = true;
    adDelay = 1;
    sawRewarded = sawCompleteRewardedAd = isRewardedAdClosed = isInternetWorking = isInternetBeingChecked =
        isUiOverNgui = false;
    curTryForInternet = 0;
    maxTryForInternet = 3;
    IsAdWasShowing = showAppOpenAfterAd = false;
    firstAppOpenSession = 0;
}
