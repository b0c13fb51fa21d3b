#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class RectTransform;

// A resolved UI coordinate frame: where an object's pivot lands on the reference screen, how
// many reference pixels one of its local units is, and its size in local units.
struct UiFrame {
    Vector2 origin; // the pivot, reference pixels
    Vector2 scale{1, 1}; // reference pixels per local unit (the product of the local scales)
    Vector2 size; // local units
    Vector2 pivot{0.5f, 0.5f};

    // The whole reference screen, the frame of every root canvas.
    static UiFrame screen();
    // The rectangle relative to the pivot, local units.
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Rect worldRect() const;
    Vector2 toWorld(Vector2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
    // The frame of a child placed by `rt` (nullptr: stretched over this one) and scaled by `localScale`.
    UiFrame child(const RectTransform* rt, Vector2 localScale) const;
};

// Places a UI object inside its parent's rectangle, in reference pixels:
//   the anchors are fractions of the parent's rectangle; when they differ the object stretches
//   with the parent, sizeDelta being what it adds to the span between them;
//   anchoredPosition moves the pivot from its point between the anchors;
//   the object's Transform localScale (x, y) scales it about its pivot, children included.
// Position and rotation of the Transform are not used. An object without a RectTransform covers
// its parent, as does one with the defaults here; a root canvas always covers the screen.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0, 0};
    Vector2 anchorMax{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{0, 0};

    // Sets both anchors and the pivot to one point, for a box of fixed size.
    void setAnchor(Vector2 anchor) { anchorMin = anchorMax = pivot = anchor; }

    // The rectangle relative to the pivot, before any scale (its width and height are the size).
    Rect rect() const;
    // On the reference screen (x right, y up, (0,0) bottom-left), through the parent chain.
    Rect worldRect() const;
    UiFrame frame() const;

    // Resolved frame of any object, with or without a RectTransform.
    static UiFrame frameOf(const GameObject& obj);
    // The object's RectTransform, added when it has none.
    static RectTransform& of(GameObject& obj);
};

} // namespace engine
