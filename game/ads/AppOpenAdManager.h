#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// App-open ads: loaded from one of three units by tier (the next tier after a failure), shown on
// the main menu's request and when the game returns from the background, never when the
// background was one of the controller's own full-screen ads.
class AppOpenAdManager : public engine::Behaviour {
public:
    static inline AppOpenAdManager* instance = nullptr;
    static inline bool ConfigOpenApp = true;
    static inline bool ConfigResumeApp = true;
    static inline bool ResumeFromAds = false; // set while a full-screen ad of the controller shows

    static constexpr double kMaxAgeSeconds = 4.0 * 3600.0;

    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3; // from the service settings
    bool ad = false; // an ad is loaded
    double loadTime = 0.0; // unscaled game clock
    bool isShowingAd = false;
    bool showFirstOpen = true;
    bool hasDisplayedFirstAd = false;
    int tierIndex = 1; // the unit tried next, 1 to 3

    void Awake() override;
    void OnDestroy() override;

    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();
    // The application came back from the background.
    void OnApplicationResume();

    // From the ad controller, which hears the network
    void onLoaded();
    void onLoadFailed();
    void onShown();
    void onClosed();

private:
    bool loading_ = false;
};
