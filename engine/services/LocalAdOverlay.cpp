/*
 * Turns the local ad network's state into visible cards and drives its clock. create builds a
 * persistent canvas, loads the layout and looks up the parts that redraw switches and fills with
 * text. Update passes frame time to the network, which calls redraw in return, while the closeAd
 * message goes to the network's close. Overlay and network point at each other, and whichever goes
 * first clears the other's pointer. Parts missing from the layout stay null and are skipped.
 */
#include "engine/services/LocalAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
// Over every panel of the game, the pause and loading screens included.
constexpr int kOverlayOrder = 1000;

// A missing object is logged by path and returned as null, so one wrong name in the layout costs
// that part and not the whole overlay.
GameObject* child(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    if (!t) Log::get("services")->error("ui/ad_overlay.json: no object '{}'; that part of the ads is not drawn", path);
    return t ? &t->gameObject() : nullptr;
}

Text* text(GameObject& root, const char* path) {
    GameObject* o = child(root, path);
    return o ? o->GetComponent<Text>() : nullptr;
}

// redraw runs every frame during an ad, so SetActive is called only on a real change.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

const char* titleOf(AdFormat f) {
    switch (f) {
    case AdFormat::Static: return "FINGER STRIKE TENNIS";
    case AdFormat::Interstitial: return "PLAY FINGER STRIKE TENNIS";
    case AdFormat::Rewarded: return "WATCH TO EARN YOUR REWARD";
    case AdFormat::RewardedInterstitial: return "A REWARD FOR WATCHING";
    case AdFormat::AppOpen: return "WELCOME BACK";
    }
    return "";
}
} // namespace

LocalAdOverlay* LocalAdOverlay::create(LocalAdNetwork& network) {
    GameObject* root = GameObject::Create("AdOverlay");
    // The network keeps a plain pointer to the overlay across scenes, and banners may stay up
    // through a scene change.
    GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    auto* overlay = root->AddComponent<LocalAdOverlay>();
    overlay->network_ = &network;
    // The network may be gone by the time the button is pressed, hence the check inside the
    // handler.
    overlay->exposeMessage("closeAd", [overlay] {
        if (overlay->network_) overlay->network_->close();
    });
    try {
        GameObject* card = UiLayout::load("ui/ad_overlay.json", root);
        overlay->banner_ = child(*card, "Banner");
        overlay->mediumRect_ = child(*card, "MediumRect");
        overlay->fullScreen_ = child(*card, "FullScreen");
        overlay->closeButton_ = child(*card, "FullScreen/CloseButton");
        overlay->title_ = text(*card, "FullScreen/Card/Title");
        overlay->body_ = text(*card, "FullScreen/Card/Body");
        overlay->countdown_ = text(*card, "FullScreen/Card/Countdown");
    } catch (const std::exception& e) {
        // Ads still load, show and pay; the player just sees nothing of them.
        Log::get("services")->error("ads are not drawn: {}", e.what());
    }
    // Returned even when the layout failed, because Update must still run the clock that leads to
    // rewards and the close button. The caller stores the pointer and then calls redraw; nothing
    // is drawn from here.
    return overlay;
}

void LocalAdOverlay::Update() {
    // Unscaled time keeps the countdown moving while the game is paused with a time scale of zero.
    if (network_) network_->advance(Time::unscaledDeltaTime);
}

void LocalAdOverlay::OnDestroy() {
    // With its pointer cleared, the network builds a new overlay for the next ad. The comparison
    // leaves a different overlay's registration alone.
    if (network_ && network_->overlay_ == this) network_->overlay_ = nullptr;
}

void LocalAdOverlay::redraw() {
    if (!network_) return;
    // Both strip banners share one card, so hiding one leaves it up while the other is still on.
    show(banner_, network_->bannerShown(BannerSlot::Banner) || network_->bannerShown(BannerSlot::Adaptive));
    show(mediumRect_, network_->bannerShown(BannerSlot::MediumRect));
    const std::optional<AdFormat> on = network_->showing();
    show(fullScreen_, on.has_value());
    // The texts lie inside the full-screen card, now hidden, so they can keep their old content.
    if (!on) return;
    show(closeButton_, network_->closeOffered());
    const bool video = *on == AdFormat::Rewarded || *on == AdFormat::RewardedInterstitial;
    // Rounded up so the count does not reach 0 early: 2.1 seconds left reads as 3, and 0.4 as 1.
    const int left = static_cast<int>(std::ceil(network_->secondsLeft()));
    if (title_) title_->text = titleOf(*on);
    if (body_) body_->text = video ? "Close early and the reward is lost." : "Serve, smash and volley with one finger.";
    if (countdown_) {
        // A rewarded ad counts down to its reward, then says it was earned. The others count down
        // to the close button and go blank once it is offered.
        if (video)
            countdown_->text =
                network_->rewardGranted() ? "Reward earned! Close to collect it." : "Reward in " + std::to_string(left);
        else
            countdown_->text = network_->closeOffered() ? "" : "Close in " + std::to_string(left);
    }
}

} // namespace engine
