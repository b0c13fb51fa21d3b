/*
 * Plays the part of an ad network without any server, calling the listener directly from inside
 * load, show, close, advance and showBanner. A full-screen ad goes from loaded_ to showing_ in
 * show, gathers time in advance and leaves through close. One full-screen ad can show at a time,
 * while banners are tracked separately. State is changed before the listener hears of it, so a
 * callback sees the new state and may call back in. The overlay is created by the first ad shown
 * and then told to redraw after changes.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/services/LocalAdOverlay.h"
#include "engine/services/ServiceConfig.h"

#include <algorithm>

namespace engine {

namespace {
auto& log() {
    static auto logger = Log::get("services");
    return logger;
}

constexpr int kNoFill = 204; // the error code a network gives when it has no ad to serve
// The banner entry follows the formats in the fill arrays; all three banner slots share it.
constexpr size_t kBannerFill = kAdFormatCount;

// The keys must stay in AdFormat order, with the banner last, because the enum value is the index.
const char* fillKey(size_t slot) {
    static constexpr const char* keys[] = {"adFillStatic",   "adFillInterstitial",
                                           "adFillRewarded", "adFillRewardedInterstitial",
                                           "adFillAppOpen",  "adFillBanner"};
    return keys[slot];
}
} // namespace

const char* adFormatName(AdFormat f) {
    switch (f) {
    case AdFormat::Static: return "static";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
    case AdFormat::AppOpen: return "app_open";
    }
    return "?";
}

LocalAdNetwork::~LocalAdNetwork() {
    // The overlay is a game object with a life of its own, so it must forget this network; it
    // checks the pointer before use.
    if (overlay_) overlay_->network_ = nullptr;
}

bool LocalAdNetwork::fills(const std::string& key, size_t slot) {
    const std::string text = ServiceConfig::get(key);
    // The setting is read on each request but parsed only when its text differs from the last one
    // seen.
    if (text != fillText_[slot]) {
        fillText_[slot] = text;
        fill_[slot] = AdFill::parse(key, text);
    }
    return fill_[slot].fills(requests_[slot]);
}

void LocalAdNetwork::load(AdFormat format) {
    const size_t i = index(format);
    // An ad still waiting is reported again without asking the fill rule, so repeated loads use up
    // no request.
    if (loaded_[i]) {
        if (listener_) listener_->onAdLoaded(format);
        return;
    }
    if (!fills(fillKey(i), i)) {
        log()->info("-------- {} ad failed to load (no fill) --------", adFormatName(format));
        if (listener_) listener_->onAdLoadFailed(format, kNoFill);
        return;
    }
    loaded_[i] = true;
    log()->info("-------- {} ad loaded --------", adFormatName(format));
    if (listener_) listener_->onAdLoaded(format);
}

void LocalAdNetwork::show(AdFormat format) {
    const size_t i = index(format);
    // If another ad is on screen, the refused one stays loaded and can be shown later.
    if (!loaded_[i] || showing_) {
        log()->warn("-------- {} ad failed to display --------", adFormatName(format));
        if (listener_) listener_->onAdDisplayFailed(format);
        return;
    }
    // A loaded ad is good for one showing; the next needs a new load. Clock and reward flag
    // restart here, so rewardGranted keeps its answer after close until then.
    loaded_[i] = false;
    showing_ = format;
    elapsed_ = 0.0f;
    granted_ = false;
    if (!overlay_) overlay_ = LocalAdOverlay::create(*this);
    redraw();
    log()->info("-------- {} ad displayed --------", adFormatName(format));
    if (listener_) listener_->onAdDisplayed(format);
}

bool LocalAdNetwork::closeOffered() const {
    if (!showing_) return false;
    // Rewarded ads can be closed from the first moment, others once 3 seconds have run.
    return rewarded(*showing_) || elapsed_ >= kCloseAfterSeconds;
}

void LocalAdNetwork::close() {
    if (!closeOffered()) return;
    const AdFormat format = *showing_;
    // Cleared before onAdHidden, so the listener can show the next ad from within that callback.
    showing_.reset();
    redraw();
    log()->info("-------- {} ad hidden --------", adFormatName(format));
    if (listener_) listener_->onAdHidden(format);
}

void LocalAdNetwork::advance(float seconds) {
    if (!showing_) return;
    elapsed_ += seconds;
    // granted_ makes the reward come once, on the first frame at or past 5 seconds. The ad stays
    // up until close.
    if (rewarded(*showing_) && !granted_ && elapsed_ >= kVideoSeconds) {
        granted_ = true;
        log()->info("-------- {} ad granted its reward --------", adFormatName(*showing_));
        if (listener_) listener_->onRewardGranted(*showing_);
    }
    // Runs each frame of a showing ad, since the countdown text depends on elapsed_.
    redraw();
}

float LocalAdNetwork::secondsLeft() const {
    if (!showing_) return 0.0f;
    const float length = rewarded(*showing_) ? kVideoSeconds : kCloseAfterSeconds;
    // At 1.2 seconds a rewarded ad has 3.8 left and an interstitial 1.8; a long frame past the end
    // gives 0.
    return std::max(0.0f, length - elapsed_);
}

void LocalAdNetwork::showBanner(BannerSlot slot) {
    const auto s = static_cast<size_t>(slot);
    // A banner already up stays as it is, with no fill check and no second callback.
    if (banners_[s]) return;
    if (!fills(fillKey(kBannerFill), kBannerFill)) {
        if (listener_) listener_->onBannerLoadFailed(slot);
        return;
    }
    banners_[s] = true;
    if (!overlay_) overlay_ = LocalAdOverlay::create(*this);
    redraw();
    if (listener_) listener_->onBannerLoaded(slot);
}

void LocalAdNetwork::hideBanner(BannerSlot slot) {
    banners_[static_cast<size_t>(slot)] = false;
    redraw();
}

void LocalAdNetwork::showRatePrompt() { log()->info("-------- rate prompt requested --------"); }

void LocalAdNetwork::redraw() {
    if (overlay_) overlay_->redraw();
}

} // namespace engine
