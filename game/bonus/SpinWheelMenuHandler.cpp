/*
 * Opens the spin wheel on demand: a click loads the layout under this object, and wire then adds
 * the face, the rim lights and the controller and connects the buttons. The parts are collected
 * first and the handlers added last, so by the time a click can arrive the controller has its
 * references. One handler is kept as the shared instance.
 */
#include "game/bonus/SpinWheelMenuHandler.h"

#include "engine/core/Log.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/bonus/RimLights.h"
#include "game/bonus/SpinningWheelController.h"
#include "game/bonus/WheelFace.h"
#include "game/scenes/PanelLookup.h"

using engine::GameObject;
using PanelLookup::at;
using PanelLookup::get;

namespace SpinWheel {

void MenuHandler::Awake() {
    // A second handler destroys itself and leaves the first in place.
    if (instance && instance != this) {
        GameObject::Destroy(this);
        return;
    }
    instance = this;
}

void MenuHandler::OnDestroy() {
    // Only the registered handler clears the pointer, so a duplicate's end does not affect it.
    if (instance == this) instance = nullptr;
}

void MenuHandler::OpenSpinWheel_Listner() {
    // While a wheel controller is registered, another click does nothing, so wheels do not stack
    // up.
    if (SpinningWheelController::instance) return;
    // An exception from the load or from the wiring ends as a log line and does not escape into
    // the button's click handling.
    try {
        GameObject* wheel = engine::UiLayout::load(SpinWheelPrefab, &gameObject());
        wire(*wheel);
    } catch (const std::exception& e) {
        engine::Log::get("bonus")->error("the wheel cannot open: {}", e.what());
    }
}

void MenuHandler::wire(GameObject& w) {
    auto* face = at(w, "Card/spinningWheel").AddComponent<WheelFace>();
    // The face and its image sit on the same object, the one the controller also gets as
    // spinningWheel.
    face->image = get<engine::Image>(w, "Card/spinningWheel");
    auto* lights = at(w, "Card/Rim").AddComponent<RimLights>();
    // Child order decides the pattern: RimLights lights even and odd positions in turn, so
    // neighbours on the rim must be neighbours here. Every child needs an Image, because the
    // lights write to these pointers without checking.
    for (engine::Transform* bulb : at(w, "Card/Rim").transform().children())
        lights->bulbs.push_back(bulb->gameObject().GetComponent<engine::Image>());

    auto* c = w.AddComponent<SpinningWheelController>();
    c->spinningWheel = &at(w, "Card/spinningWheel");
    c->spinBtn = get<engine::Button>(w, "Card/spinBtn");
    c->dialogueBox = &at(w, "Card/dialogueBox");
    // The three "reward/" pictures are painted by RewardArt, so its generator has to be registered
    // before a wheel opens.
    c->rewardImages = {engine::Texture::named("icon/coin"), engine::Texture::named("reward/key"),
                       engine::Texture::named("reward/plane"), engine::Texture::named("reward/hoverboard")};
    c->rewardImage = get<engine::Image>(w, "Card/dialogueBox/Card/rewardImage");
    c->rewardText = get<engine::Text>(w, "Card/dialogueBox/Card/rewardText");
    // The controller gets the same lights component that was filled above, not a second one.
    c->Bulbanimation = lights;
    c->backBtn = get<engine::Button>(w, "Card/backBtn");
    c->watchAdbtn = get<engine::Button>(w, "Card/watchAdbtn");
    c->adLable = &at(w, "Card/adLable");
    c->RemaininSpins = get<engine::Text>(w, "Card/RemainingSpins/RemaininSpins");
    c->RemainingSpins = &at(w, "Card/RemainingSpins");
    c->timerText = get<engine::Text>(w, "Card/timerText");

    // The handlers copy the raw controller pointer; it sits on the wheel's root, above the buttons
    // that use it.
    c->spinBtn->onClick.push_back([c] { c->Spin(); });
    c->watchAdbtn->onClick.push_back([c] { c->WatchVideoAdsClicked(); });
    c->backBtn->onClick.push_back([c] { c->BackBtn(); });
    get<engine::Button>(w, "Card/dialogueBox/Card/OkButton")->onClick.push_back([c] { c->CloseDialogueBox(); });
}

} // namespace SpinWheel
