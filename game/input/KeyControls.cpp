/*
 * Translates key presses into calls on the swipe reader and the bowling slider. Each frame it
 * finds the reader, then takes one of two paths: in a bowling mode the keys work the slider and
 * the delivery, otherwise Space sends a complete swipe built from the arrows held at that moment.
 */
#include "game/input/KeyControls.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/match/GameManager.h"
#include "game/match/MatchTags.h"
#include "game/match/SwipeManager.h"
#include "game/presentation/HudManager.h"

using engine::Input;
using engine::KeyCode;

namespace {
// Long enough to read as a swipe, short of the long flat swipe of the hook.
constexpr float kSwipeLength = 400.0f;
constexpr engine::Vector2 kCentre{960.0f, 540.0f};

// Opposite keys held together cancel to 0.
int axis(KeyCode negative, KeyCode positive) {
    return (Input::GetKey(positive) ? 1 : 0) - (Input::GetKey(negative) ? 1 : 0);
}
} // namespace

KeyControls::Swipe KeyControls::swipeFor(int dx, int dy) {
    // Right and up together run from (960, 540) to (1360, 940); with no arrow held, both ends are
    // the centre.
    const engine::Vector2 to{kCentre.x + static_cast<float>(dx) * kSwipeLength,
                             kCentre.y + static_cast<float>(dy) * kSwipeLength};
    return {kCentre, to};
}

SwipeManager* KeyControls::swipe() {
    if (const GameManager* gm = GameManager::instance; gm && gm->swipeManager) return gm->swipeManager;
    engine::GameObject* o = engine::GameObject::FindWithTag(MatchTags::Swipe);
    return o ? o->GetComponent<SwipeManager>() : nullptr;
}

void KeyControls::Update() {
    SwipeManager* reader = swipe();
    if (!reader) return;
    if (GameManager::bowlingMode()) {
        HudManager* hud = HudManager::instance;
        engine::GameObject* sliderObject = hud ? hud->bowlingSlider : nullptr;
        auto* slider =
            sliderObject && sliderObject->activeInHierarchy() ? sliderObject->GetComponent<engine::Slider>() : nullptr;
        if (slider) {
            // The step scales with the slider's range: a range of 2 moves by 0.2 a press.
            const float step = sliderStep * (slider->maxValue - slider->minValue);
            if (Input::GetKeyDown(KeyCode::LeftArrow)) slider->setValue(slider->value() - step);
            if (Input::GetKeyDown(KeyCode::RightArrow)) slider->setValue(slider->value() + step);
        }
        if (Input::GetKeyDown(KeyCode::Space) && slider) reader->onBowllerClick();
        // Leaving here keeps the same press of Space from also swinging the bat.
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Space)) return;
    const Swipe s = swipeFor(axis(KeyCode::LeftArrow, KeyCode::RightArrow), axis(KeyCode::DownArrow, KeyCode::UpArrow));
    reader->swipeStart(s.from);
    reader->endStart(s.to);
}
