/*
 * Converts touch positions into a stick direction that others poll. A press sets the centre, drags
 * measure the offset from it, and a release or disabling returns the direction to zero.
 */
#include "game/activity/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SwipeArea.h"

#include <cmath>

void Joystick::Awake() {
    auto* area = gameObject().GetComponent<engine::SwipeArea>();
    // Uses the object's own touch area if it has one, otherwise adds one.
    if (!area) area = gameObject().AddComponent<engine::SwipeArea>();
    area->onPointerDown.push_back([this](engine::Vector2 at) { press(at); });
    area->onDrag.push_back([this](engine::Vector2 at) { drag(at); });
    area->onPointerUp.push_back([this](engine::Vector2) { release(); });
    if (stickBase) stickBase->SetActive(false);
}

// A stick hidden under the thumb may get no pointer-up, so the old direction is cleared here.
void Joystick::OnDisable() { release(); }

void Joystick::press(engine::Vector2 at) {
    centre_ = at;
    direction_ = {};
    if (!stickBase) return;
    const engine::UiFrame area = engine::RectTransform::frameOf(gameObject());
    const engine::Rect r = area.worldRect();
    // Subtracting the area's corner makes the press relative to it: x 250 in an area starting at
    // 100 gives 150.
    engine::RectTransform::of(*stickBase).anchoredPosition = {at.x - r.x, at.y - r.y};
    stickBase->SetActive(true);
    if (knob) engine::RectTransform::of(*knob).anchoredPosition = {};
}

void Joystick::drag(engine::Vector2 at) {
    engine::Vector2 d{at.x - centre_.x, at.y - centre_.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // With radius 110, a drag of (300, 400) has length 500 and shrinks to (66, 88), a direction of
    // (0.6, 0.8).
    if (length > radius) d = {d.x * radius / length, d.y * radius / length};
    direction_ = {d.x / radius, d.y / radius};
    if (knob) engine::RectTransform::of(*knob).anchoredPosition = d;
}

void Joystick::release() {
    direction_ = {};
    if (stickBase) stickBase->SetActive(false);
}
