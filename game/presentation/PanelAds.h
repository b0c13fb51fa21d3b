#pragma once
#include "game/core/MenuManger.h"

// The ad requests of the match panels. Banners and rewarded videos go to the ad network of
// engine/services; the ad states (interstitial after a match, app-open on the menu) belong to an
// ad controller this build does not have yet, so they are logged and play goes on.
struct PanelAds {
    // "OnGameOver", "OnMainMenu", ...
    static void adState(const char* state);
    static void showNativeBanner();
    static void hideNativeBanner();
    // Records which reward the video pays, then asks the network for it.
    static void rewarded(MenuManger::REWARD reward);
    // Whether a rewarded video could play now: the network is reachable.
    static bool rewardedAvailable();
};
