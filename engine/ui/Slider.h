#pragma once
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill
// stretches from the start to the value and the handle sits at it (their anchors are moved);
// presses are measured along the handle's parent (else the fill's parent, else the slider).
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    std::vector<std::function<void(float)>> onValueChanged;

    // Clamped to the range, rounded when wholeNumbers is set.
    float value() const { return constrain(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    // Where on the screen (reference pixels) the value `v` lies, and back.
    Rect dragArea() const;
    Vector2 pointForValue(float v) const;
    float valueAtPoint(Vector2 p) const;

    // Lifecycle
    void OnEnable() override;
    // Keeps fill and handle in step with fields game code sets directly (range, direction).
    void LateUpdate() override;

    // Routing
    void pointerPressed(const PointerEvent& e) override;
    void pointerDragged(const PointerEvent& e) override;
    bool draggable() const override { return true; }

private:
    float constrain(float v) const;
    void updateVisuals();
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }

    float value_ = 0.0f;
};

} // namespace engine
