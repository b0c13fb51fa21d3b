/*
 * Moves a slider back and forth between two limits while the match takes a press. Update and ahead
 * both go through advance, so a prediction follows the same path as the real sweep, while
 * matchAccepts gates Update and sweeping.
 */
#include "game/effects/ArrowMovemenet.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/core/MenuManger.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/HudManager.h"

#include <algorithm>

float ArrowMovemenet::advance(float value, bool& up, float low, float high) {
    if (up) {
        value += step;
        // The overshoot is cut off: rising from 6.9 gives 7.05, which becomes 7 and turns the
        // arrow, so the next move gives 6.85.
        if (value >= high) value = high, up = false;
    } else {
        value -= step;
        if (value <= low) value = low, up = true;
    }
    return value;
}

bool ArrowMovemenet::matchAccepts() const {
    if (accepting) return accepting();
    // The swipe reader belongs to the match scene: looked up again after each scene load.
    if (engine::SceneManager::loadCount() != sceneSeen_) {
        // sceneSeen_ starts at UINT64_MAX so that the first call does the lookup; a null result is
        // also kept until the next load.
        sceneSeen_ = engine::SceneManager::loadCount();
        engine::GameObject* o = engine::GameObject::FindWithTag(MatchTags::Swipe);
        swipes_ = o ? o->GetComponent<SwipeManager>() : nullptr;
    }
    return swipes_ && swipes_->canSwipe;
}

bool ArrowMovemenet::sweeping() const { return slider && isActiveAndEnabled() && matchAccepts(); }

void ArrowMovemenet::Update() {
    if (!slider || !matchAccepts()) return;
    slider->setValue(advance(std::clamp(slider->value(), minimum, maximum), increassing, minimum, maximum));
}

float ArrowMovemenet::ahead(int frames) const {
    if (!slider) return 0.0f;
    float v = std::clamp(slider->value(), minimum, maximum);
    // Works on a copy of the direction, since advance flips its argument and the real sweep must
    // not turn.
    bool up = increassing;
    for (int i = 0; i < frames; ++i) v = advance(v, up, minimum, maximum);
    return v;
}

nlohmann::json ArrowMovemenet::stateLine() {
    HudManager* hud = HudManager::instance;
    engine::GameObject* o = hud ? hud->bowlingSlider : nullptr;
    auto* arrow = o ? o->GetComponent<ArrowMovemenet>() : nullptr;
    const MenuManger* mm = MenuManger::instancee;
    if (!arrow || !arrow->slider || !mm ||
        (mm->mode != MenuManger::GAMEMODE::BOWLING && mm->mode != MenuManger::GAMEMODE::LEVELS_BALL))
        return nullptr;
    return {{"value", arrow->slider->value()}, {"shown", o->activeInHierarchy()}, {"sweeping", arrow->sweeping()}};
}
