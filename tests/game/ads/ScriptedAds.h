#pragma once
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A network whose videos end when the test says, with or without their reward.
class ScriptedAds : public engine::AdNetwork {
public:
    using AdNetwork::hideBanner;
    using AdNetwork::showBanner;
    bool fill = true;
    std::optional<engine::AdFormat> shown;
    int shows = 0;

    bool isOnline() const override { return false; }
    void setListener(engine::AdListener* l) override { listener_ = l; }
    void initialise(std::function<void()> ready) override { ready(); }
    void load(engine::AdFormat) override {}
    bool isReady(engine::AdFormat) const override { return fill; }
    void show(engine::AdFormat f) override {
        shown = f;
        ++shows;
        listener_->onAdDisplayed(f);
    }
    void showBanner(engine::BannerSlot) override {}
    void hideBanner(engine::BannerSlot) override {}
    void showRatePrompt() override {}
    void finish(bool granted) {
        ASSERT_TRUE(shown.has_value());
        const engine::AdFormat f = *shown;
        shown.reset();
        if (granted) listener_->onRewardGranted(f);
        listener_->onAdHidden(f);
    }
    // Closes whatever full-screen ad the screens asked for on their own (the game-over interstitial).
    void closeAny() {
        if (shown) finish(false);
    }

private:
    engine::AdListener* listener_ = nullptr;
};
