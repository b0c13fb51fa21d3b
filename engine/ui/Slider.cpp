/*
 * Keeps a number within a range and moves the anchors of the fill and handle to show it. Presses
 * and drags turn a screen point into a value with valueAtPoint and pass it to setValue, which
 * stores it, updates the visuals and then calls the listeners. The range fields can change at any
 * time, so the stored value is constrained again whenever it is read through value().
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCallbacks.h"

#include <cmath>

namespace engine {

float Slider::constrain(float v) const {
    // The range may be given backwards: with minValue 10 and maxValue 0 the limits are still 0 and
    // 10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    // Read through value(), so a range that has since shrunk is no change by itself: with 5 stored
    // and maxValue now 3, setting 4 gives 3 and calls nobody.
    const float before = value();
    setValueWithoutNotify(v);
    if (value_ != before) callListeners(onValueChanged, *this, value_);
}

float Slider::normalizedValue() const {
    return minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::setNormalizedValue(float n) { setValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n))); }

Rect Slider::dragArea() const {
    // Anchors are fractions of the parent, so measuring along that same parent makes a press and
    // the handle agree.
    if (handleRect && handleRect->transform().parent())
        return RectTransform::frameOf(handleRect->transform().parent()->gameObject()).worldRect();
    if (fillRect && fillRect->transform().parent())
        return RectTransform::frameOf(fillRect->transform().parent()->gameObject()).worldRect();
    return RectTransform::frameOf(gameObject()).worldRect();
}

Vector2 Slider::pointForValue(float v) const {
    const Rect area = dragArea();
    float n = minValue == maxValue ? 0.0f : Mathf::InverseLerp(minValue, maxValue, constrain(v));
    if (reversed()) n = 1.0f - n;
    const Vector2 c = area.center();
    return vertical() ? Vector2{c.x, area.y + n * area.height} : Vector2{area.x + n * area.width, c.y};
}

float Slider::valueAtPoint(Vector2 p) const {
    const Rect area = dragArea();
    const float length = vertical() ? area.height : area.width;
    float n = length <= 0 ? 0.0f : Mathf::Clamp01(vertical() ? (p.y - area.y) / length : (p.x - area.x) / length);
    if (reversed()) n = 1.0f - n;
    return constrain(Mathf::LerpUnclamped(minValue, maxValue, n));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    updateVisuals();
}

void Slider::pointerPressed(const PointerEvent& e) {
    Selectable::pointerPressed(e);
    if (IsInteractable()) setValue(valueAtPoint(e.position));
}

void Slider::pointerDragged(const PointerEvent& e) {
    if (isPressed() && IsInteractable()) setValue(valueAtPoint(e.position));
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    auto set = [axis](Vector2& v, float x) { (axis ? v.y : v.x) = x; };
    // A value of 3 in 0 to 10 fills anchors 0 to 0.3, or 0.7 to 1 when reversed.
    if (fillRect) {
        set(fillRect->anchorMin, reversed() ? 1.0f - n : 0.0f);
        set(fillRect->anchorMax, reversed() ? 1.0f : n);
    }
    if (handleRect) {
        float at = reversed() ? 1.0f - n : n;
        set(handleRect->anchorMin, at);
        set(handleRect->anchorMax, at);
    }
}

} // namespace engine
