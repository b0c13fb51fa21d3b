#pragma once
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// A view onto content larger than itself: dragging moves the content (without running past its
// ends), presses that start on a button inside turn into a scroll once the finger travels, and
// code can scroll a child into view. What lies outside the view is neither drawn nor pressed.
// Normalised position: x 0 shows the left end, 1 the right; y 0 the bottom, 1 the top.
class ScrollRect : public PointerTarget {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // none: the scroll rect itself
    bool horizontal = true;
    bool vertical = true;

    Rect viewRect() const;
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 n);
    // Scrolls so that `child` (anywhere under the content) is centred in the view as far as the
    // content allows.
    void snapTo(const RectTransform& child);

    // Routing
    void pointerPressed(const PointerEvent& e) override;
    void pointerDragged(const PointerEvent& e) override;
    bool draggable() const override { return true; }

private:
    // Moves the content by `delta` reference pixels, kept inside its scroll range.
    void moveContent(Vector2 delta);

    Vector2 dragStart_;
    Vector2 contentStart_;
};

} // namespace engine
