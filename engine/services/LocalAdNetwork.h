#pragma once
#include "engine/services/AdFill.h"
#include "engine/services/AdNetwork.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

class LocalAdOverlay;

// House ads served on the device: banners and the medium rectangle as cards in their screen
// places, full-screen formats as an overlay whose close button appears after a short countdown,
// rewarded formats as a card that counts down to its reward and may be closed early (no reward).
// Whether a load finds an ad follows the service settings "adFill<Format>" (see AdFill), read
// at every load so a remote value takes effect at once.
class LocalAdNetwork : public AdNetwork {
public:
    using AdNetwork::hideBanner;
    using AdNetwork::showBanner;

    static constexpr float kCloseAfterSeconds = 3.0f; // static, interstitial, app-open
    static constexpr float kVideoSeconds = 5.0f; // rewarded formats, to the reward

    LocalAdNetwork() = default;
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    bool isOnline() const override { return online; }
    void setListener(AdListener* listener) override { listener_ = listener; }
    void initialise(std::function<void()> ready) override { ready(); }
    void load(AdFormat format) override;
    bool isReady(AdFormat format) const override { return loaded_[index(format)]; }
    void show(AdFormat format) override;
    void showBanner(BannerSlot slot) override;
    void hideBanner(BannerSlot slot) override;
    void showRatePrompt() override;

    // The player's side of the showing ad: the overlay's button, the driver and the bot use it.
    std::optional<AdFormat> showing() const { return showing_; }
    bool closeOffered() const; // the close button is up
    // Closes the showing ad; a rewarded one closed before its reward pays nothing.
    void close();
    // Seconds of the ad's clock, run by the overlay once a frame on unscaled time.
    void advance(float seconds);
    float secondsLeft() const; // of the countdown on show
    bool rewardGranted() const { return granted_; }
    bool bannerShown(BannerSlot slot) const { return banners_[static_cast<size_t>(slot)]; }

    bool online = false;

private:
    friend class LocalAdOverlay;
    static size_t index(AdFormat f) { return static_cast<size_t>(f); }
    static bool rewarded(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }
    bool fills(const std::string& key, size_t slot);
    void redraw();

    AdListener* listener_ = nullptr;
    std::array<bool, kAdFormatCount> loaded_{};
    // Fill rules by format, then the banner; re-read when their setting changes.
    std::array<int, kAdFormatCount + 1> requests_{};
    std::array<std::string, kAdFormatCount + 1> fillText_{};
    std::array<AdFill, kAdFormatCount + 1> fill_{};
    std::array<bool, 3> banners_{};
    std::optional<AdFormat> showing_;
    float elapsed_ = 0.0f;
    bool granted_ = false;
    LocalAdOverlay* overlay_ = nullptr; // built when an ad first needs the screen
};

} // namespace engine
