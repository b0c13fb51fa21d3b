#pragma once
#include "game/ads/AdConstants.h"
#include "game/core/MenuManger.h"

// The ad requests of the panels and watch buttons, passed to the ad controller (none in a
// scene built without one: nothing is shown or paid).
struct PanelAds {
    static void adState(AdConstants::States state);
    static void showNativeBanner();
    static void hideNativeBanner();
    // Records which reward the video pays, then asks for the video.
    static void rewarded(MenuManger::REWARD reward);
    // Whether a rewarded video could play now.
    static bool rewardedAvailable();
};
