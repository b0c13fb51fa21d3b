#pragma once
#include <functional>

namespace engine {

// Full-screen formats of the ad network.
enum class AdFormat { Static = 0, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdFormatCount = 5;
// Banner places: the bottom strip, its adaptive twin and the medium rectangle.
enum class BannerSlot { Banner = 0, Adaptive, MediumRect };

const char* adFormatName(AdFormat f); // "static", "interstitial", "rewarded", ...

// What the network tells the game, always on the main thread, in this order for one ad:
// loaded (or load failed), displayed (or display failed), reward granted (rewarded formats),
// hidden. A real mediation service maps its own callbacks onto these.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdLoaded(AdFormat) {}
    virtual void onAdLoadFailed(AdFormat, int /*errorCode*/) {}
    virtual void onAdDisplayed(AdFormat) {}
    virtual void onAdDisplayFailed(AdFormat) {}
    virtual void onRewardGranted(AdFormat) {}
    virtual void onAdHidden(AdFormat) {}
    virtual void onBannerLoaded(BannerSlot) {}
    virtual void onBannerLoadFailed(BannerSlot) {}
};

// The advertising side as the game sees it. Screens never call it: the game's ad controller
// does, and it is the only listener.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool isOnline() const = 0;
    virtual void setListener(AdListener* listener) = 0;
    // `ready` runs once the network can load ads.
    virtual void initialise(std::function<void()> ready) = 0;
    virtual void load(AdFormat format) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    virtual void show(AdFormat format) = 0;
    virtual void showBanner(BannerSlot slot) = 0;
    virtual void hideBanner(BannerSlot slot) = 0;
    virtual void showRatePrompt() = 0;

    // The places screens name most
    void showBanner() { showBanner(BannerSlot::Banner); }
    void hideBanner() { hideBanner(BannerSlot::Banner); }
    void hideNativeBanner() { hideBanner(BannerSlot::MediumRect); }
};

} // namespace engine
